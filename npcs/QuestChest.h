#pragma once

#include "framework/core/HandleOf.h"
#include "npcs/QuestItem.h"

namespace Game {

class ObjectEditor;

// A treasure chest for goal 11, dry or standing in water; a water chest bobs
// and has a reflection.
class QuestChest : public QuestItem {
public:
    static constexpr int32_t kGoal = 11;
    static constexpr float kBobAmplitude = 1.5f;
    static constexpr float kBobRate = 2.0f;

    explicit QuestChest(ObjectEditor* type);
    ~QuestChest() override;

    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void DrawReflection(Renderer* renderer) override;
    void Earn(Handle task) override;

    // Where the chest is drawn this frame: a dry chest's bob time stays -1,
    // so it sits 1.5·sin(-2) off its place, not on it.
    FloatPoint BobbedPosition() const;

    // -1 for a dry chest; from 0, the seconds a water chest has bobbed.
    float bobTime = -1.0f;
    HandleOf<Animation> reflection;
};

} // namespace Game

#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;
class ParticlesObject;

// Coloured flowers, or magic dust that druids dig, that an Indian asks for
// (goal 51). They sparkle, dim and refuse work while something covers them,
// and wait for the Indian's talk unless they start active.
class QuestFlowers : public MapObject {
public:
    static constexpr int32_t kGoal = 51;

    explicit QuestFlowers(ObjectEditor* type);
    ~QuestFlowers() override;

    // Whether the variant has pictures: the factory makes nothing else.
    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Dust for the druids with "dig"; flowers for workers with "action" and
    // a carry home; neither idles.
    void DoAction() override;
    bool TooltipIgnoresReach() const override { return true; }

    void OnWorkStarted(Handle task);
    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    HandleOf<Animation> dustBase;
    HandleOf<Animation> flowers;
    HandleOf<ParticlesObject> sparks;
    // 0.5 while covered (the level's link pass sets both), up to 1.0.
    float visibility = 1.0f;
    float progress = 0.0f;
    bool active = false;
    bool uncovered = true;
};

bool IsQuestFlowers(const Handle& object);

// The treasure sparkle bound to the descriptor, owned (not self-registering).
Handle NewTreasureSparkParticles(GameObjectEditor* descriptor);

} // namespace Game

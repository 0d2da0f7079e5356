#pragma once

#include "framework/core/HandleOf.h"
#include "npcs/QuestItem.h"

namespace Game {

// A crate box for goal 64, optionally under snow: unworkable until the goals
// its goal depends on are complete.
class QuestCrateBox : public QuestItem {
public:
    static constexpr int32_t kGoal = 64;

    QuestCrateBox();
    ~QuestCrateBox() override;

    void Init();
    // Only the goal's prerequisites gate it, not the goal itself.
    void Update(float dt) override;
    // The snow cover over the box when the placement asks for snow.
    void Draw(Renderer* renderer) override;
    void Earn(Handle task) override;

    HandleOf<Animation> snowOverlay;
};

} // namespace Game

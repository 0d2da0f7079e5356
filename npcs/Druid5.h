#pragma once

#include "npcs/NPC.h"

namespace Game {

// A druid whose talk opens a house-upgrade goal: after his own goal's step,
// goal 45 starts again from the houses that already qualify.
class Druid5 : public NPC {
public:
    static constexpr int32_t kHouseGoal = 45;

    Druid5();

    void Init();
    void FinishTalk() override;
};

} // namespace Game

#pragma once

#include "npcs/NPC.h"

#include <cstdint>

namespace Game {

// The burned Indian with something to tell: his talk advances his goal.
class BurnedQuestIndian : public NPC {
public:
    static constexpr int32_t kSpeakGoal = 110;

    BurnedQuestIndian();

    void Init();
    void FinishTalk() override;
};

} // namespace Game

#pragma once

#include "npcs/NPC.h"

#include <cstdint>

namespace Game {

// The talking trader of the ninth level: a character bound to the level's
// trader goal, which his talk advances.
class Trader9 : public NPC {
public:
    static constexpr int32_t kGoal = 81;

    Trader9();

    void Init();
    void FinishTalk() override;
};

} // namespace Game

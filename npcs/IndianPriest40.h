#pragma once

#include "npcs/NPC.h"

namespace Game {

// The Indian priest: the levers explain that their quest is not passed
// until he has been talked to; his talk starts the alchemy's first stage.
class IndianPriest40 : public NPC {
public:
    static constexpr int32_t kGoal = 118;
    // The talk moves the alchemy on by one stage, from waiting to the boiler.
    static constexpr int32_t kAlchemyStep = 1;

    IndianPriest40();

    void Init();
    void LockObjects() override;
    void FinishTalk() override;
};

} // namespace Game

#pragma once

#include "npcs/NPC.h"

namespace Game {

// The preacher: waits from the start, and his talk advances his goal.
class Preacher : public NPC {
public:
    static constexpr int32_t kGoal = 80;

    Preacher();

    void Init();
    void FinishTalk() override;
};

} // namespace Game

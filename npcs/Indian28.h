#pragma once

#include "npcs/NPC.h"

namespace Game {

// The Indian chief: he keeps the food fields shut until the first talk, and
// asks to be paid (his own row) for the second.
class Indian28 : public NPC {
public:
    static constexpr int32_t kGoal = 115;
    static constexpr int32_t kPayGoal = 120;

    Indian28();

    void Init();
    void LockObjects() override;
    void FinishTalk() override;
};

} // namespace Game

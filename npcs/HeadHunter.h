#pragma once

#include "npcs/NPC.h"

namespace Game {

// The head hunter who holds settlers prisoner. His first talk, through a
// dialog of his own, unlocks the golden veins and sends the player for gold;
// once the gold goal is done his second talk frees the prisoners.
class HeadHunter : public NPC {
public:
    static constexpr int32_t kGoldGoal = 96;
    static constexpr int32_t kTalkGoal = 99;
    static constexpr int32_t kReturnGoal = 100;
    static constexpr int32_t kFreeGoal = 101;

    HeadHunter();

    void Init();
    // Interactive again once the gold is gathered.
    void Update(float dt) override;
    // The second talk frees the prisoners whether or not a clip plays.
    void Talk() override;
    // The choice dialog for the first talk.
    void OpenDialog() override;
    void FinishTalk() override;

private:
    void FreeVictims();
};

} // namespace Game

#pragma once

#include "framework/core/HandleOf.h"
#include "npcs/NPC.h"

namespace Game {

// The Indian who sends the player to find flowers: his talk lets every
// flower bed that nobody has touched yet be found. The boiler later sends
// the player back to him for a second talk. The class is final: the other
// Indian characters are not him, and the boiler re-arms only him.
class Indian final : public NPC {
public:
    static constexpr int32_t kGoal = 85;
    static constexpr int32_t kReturnGoal = 94;
    static constexpr int32_t kReturnSpeech = 10;

    Indian();

    void Init();
    void FinishTalk() override;
    // A new task: back to him for the return goal, with his next speech.
    void Rearm();
};

// The southern Indian's figure, drawn there and back again.
HandleOf<Animation> NewIndianFigure(const char* path, bool mirrored);

} // namespace Game

#pragma once

#include "npcs/NPC.h"

namespace Game {

// The narrator of the cocoon level: never seen, never clicked; he speaks
// when the cocoon opens his dialog, and once more when the spiders' nest is
// gone. Whichever comes first, he ends at his last speech.
class Indian38 : public NPC {
public:
    static constexpr int32_t kNestGoal = 71;
    static constexpr int32_t kLastSpeech = 3;
    static constexpr const char* kNestClip = "npc_indian_38_speech_1.anm2";

    Indian38();

    void Init();
    void Update(float dt) override;
    void FinishTalk() override;

private:
    bool NestGoalDone() const;
};

} // namespace Game

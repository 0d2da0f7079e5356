#pragma once

#include "framework/core/HandleOf.h"
#include "npcs/NPC.h"

namespace Game {

class Animation;

// The lovers: a settler and an Indian girl, hidden until the secret boat
// shows them, then fading in over a second and clickable only once fully
// there.
class Indian17 : public NPC {
public:
    static constexpr int32_t kGoal = 89;

    Indian17();
    ~Indian17() override;

    void Init();
    void Update(float dt) override;
    // Both figures at the appearance's opacity.
    void Draw(Renderer* renderer) override;
    void FinishTalk() override;

    bool shown = false;
    float appearance = 0.0f;
    HandleOf<Animation> girl;
};

} // namespace Game

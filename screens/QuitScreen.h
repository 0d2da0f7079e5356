#pragma once

#include "flow/GameScreen.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The closing picture with the copyright line: six seconds or a click, a
// one-second fade, then the program ends.
class QuitScreen : public GameScreen {
public:
    QuitScreen();

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> background;
    // Cleared when the fade-out starts.
    bool visible = true;
    float alpha = 1.0f;
    // Seconds since the screen was made.
    float elapsed = 0.0f;

private:
    void Init();
};

} // namespace Game

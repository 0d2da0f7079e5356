#pragma once

#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// The two side margins of a wide screen, flashed red when a click lands
// outside the 1024-point playfield. Its rectangle stays empty, so no touch
// ever hits it.
class LevelScreenRedStrip : public GameObject {
public:
    LevelScreenRedStrip();

    // Two more blinks, rising again from the current strength.
    void Blink();
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    int32_t blinksLeft = -1;
    bool rising = true;
    float strength = 0.0f;
};

} // namespace Game

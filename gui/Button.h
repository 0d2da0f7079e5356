// STAND-IN until buttons are built: the states the Escape key clears.
#pragma once

#include "gui/Control.h"

#include <cstdint>

namespace Game {

// A push or toggle button.
class Button : public Control {
public:
    // 1 while a touch holds the button down (and while a toggle is down).
    int32_t pressed = 0;
    // The toggled state of a toggle button.
    bool down = false;
};

} // namespace Game

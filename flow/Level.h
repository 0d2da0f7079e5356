// STAND-IN until the level screen is built: the level number, the HUD and the
// end-of-level state that the controller and the screen base read.
#pragma once

#include "flow/GameScreen.h"

#include <cstdint>

namespace Game {

// The gameplay screen of one level.
class Level : public GameScreen {
public:
    explicit Level(int32_t number) : levelIndex(number), levelNumber(number) {}

    // Turns the level number into the row index and makes the HUD.
    void Load();

    // The level number until Load, then the 0-based row index.
    int32_t levelIndex;
    int32_t levelNumber;
    Handle hud;
    Handle completedManager;
    // All goals are done.
    bool completed = false;
};

} // namespace Game

// STAND-IN until the level-end sequence is built: the flag the Escape key reads.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The end-of-level sequence of a level.
class LevelCompletedManager : public GameObject {
public:
    // Start has run.
    bool started = false;
};

} // namespace Game

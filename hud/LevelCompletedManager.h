// STAND-IN until the level-end sequence is built: its start and the flag the
// Escape key reads.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The end-of-level sequence of a level.
class LevelCompletedManager : public GameObject {
public:
    LevelCompletedManager() = default;
    explicit LevelCompletedManager(bool) {}

    void Start() { started = true; }

    // Start has run.
    bool started = false;
};

} // namespace Game

// STAND-IN until the plague scenario is built: its start.
#pragma once

#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// The plague quest of a level.
class LevelScenarioPlague : public GameObject {
public:
    void Start() { started = true; }
    void CheckPlagueStopped() {}

    bool started = false;
    // Rats on their way to a house.
    int32_t runningRats = 0;
};

} // namespace Game

// STAND-IN until the plague scenario is built: its start, the count of
// infected houses and the check that the plague is over.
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
    int32_t infectedHouses = 0;
    // Rats on their way to a house.
    int32_t runningRats = 0;
};

} // namespace Game

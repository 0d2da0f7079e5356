// STAND-IN until the plague scenario is built: its start.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The plague quest of a level.
class LevelScenarioPlague : public GameObject {
public:
    void Start() { started = true; }

    bool started = false;
};

} // namespace Game

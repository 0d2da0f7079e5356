// STAND-IN until the alchemy scenario is built: its start.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The alchemy quest of a level.
class LevelScenarioAlchemy : public GameObject {
public:
    void Start() { started = true; }

    bool started = false;
};

} // namespace Game

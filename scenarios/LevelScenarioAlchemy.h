// STAND-IN until the alchemy scenario is built: its start and the stage
// that the Indian priest starts.
#pragma once

#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// The alchemy quest of a level.
class LevelScenarioAlchemy : public GameObject {
public:
    void Start() { started = true; }
    void StartStage(int32_t number) { stage = number; }

    bool started = false;
    int32_t stage = 0;
};

} // namespace Game

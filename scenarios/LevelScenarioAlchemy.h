// STAND-IN until the alchemy scenario is built: its start and the stage
// that the Indian priest starts.
#pragma once

#include "scenarios/LevelScenarioManager.h"

#include <cstdint>

namespace Game {

// The alchemy quest of a level.
class LevelScenarioAlchemy : public LevelScenarioManager {
public:
    void Start() override { started = true; }
    void StartStage(int32_t number) { stage = number; }

    bool started = false;
    int32_t stage = 0;
};

} // namespace Game

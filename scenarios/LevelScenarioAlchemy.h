// STAND-IN until the alchemy scenario is built: its start, the stage that
// the Indian priest and the alchemy tools start, and the tools' busy flag.
#pragma once

#include "scenarios/LevelScenarioManager.h"

#include <cstdint>

namespace Game {

// The alchemy quest of a level.
class LevelScenarioAlchemy : public LevelScenarioManager {
public:
    void Start() override { started = true; }
    // Moves the stage by delta; past the last stage nothing happens.
    void StartStage(int32_t delta)
    {
        const int32_t next = stage + delta;
        if (next >= -1 && next <= 3) {
            stage = next;
        }
    }

    bool started = false;
    int32_t stage = 0;
    bool toolBusy = false;
};

} // namespace Game

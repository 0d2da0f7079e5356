// STAND-IN until the rat nests are built: what the plague manager calls and
// reads of a nest.
#pragma once

#include "flow/Level.h"
#include "objects/MapObject.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"

namespace Game {

// A hidden nest that sends rats to the plague houses.
class PlagueRatNest : public MapObject {
public:
    void Unlock() { unlocked = true; }
    // One rat to a healthy house; none without one.
    void SpawnRat()
    {
        Level* level = Level::Current();
        auto* plague = ObjectAs<LevelScenarioPlague>(level->scenario);
        for (const Handle& object : level->objects) {
            const auto* house = ObjectAs<PlagueHouse>(object);
            if (house != nullptr && !house->infected && plague != nullptr) {
                ++plague->runningRats;
                return;
            }
        }
    }

    // 1 while it stands untouched.
    float alpha = 1.0f;
    bool unlocked = false;
};

} // namespace Game

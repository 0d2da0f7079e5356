// STAND-IN until birds are built: the manager a level makes, with its timer.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// Flies the level's birds.
class BirdsManager : public GameObject {
public:
    void Update(float dt) override
    {
        if (enabled) {
            timer += dt;
        }
    }

    bool enabled = true;
    float timer = 0.0f;
};

} // namespace Game

// STAND-IN until dynamic obstacles are built: the manager a level makes and
// the flag that lets it spawn.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// Spawns obstacles during a level while active.
class DynamicObstaclesManager : public GameObject {
public:
    bool active = true;
};

} // namespace Game

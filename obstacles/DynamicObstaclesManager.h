// STAND-IN until dynamic obstacles are built: the manager a level makes.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// Spawns obstacles during a level.
class DynamicObstaclesManager : public GameObject {};

} // namespace Game

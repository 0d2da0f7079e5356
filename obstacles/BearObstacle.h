// STAND-IN until animals on the road are built: the class the pop-ups test.
#pragma once

#include "obstacles/RoadObstacle.h"

namespace Game {

// A bear that blocks a road.
class BearObstacle : public RoadObstacle {};

} // namespace Game

// STAND-IN until road obstacles are built: the availability and fade that the
// link passes set.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// Something that blocks a road until workers clear it.
class RoadObstacle : public MapObject {
public:
    bool available = true;
    float fade = 1.0f;
};

} // namespace Game

// STAND-IN until growing obstacles are built: the growth stage, the variant
// and the grow timer that the tooltips read.
#pragma once

#include "obstacles/RoadObstacle.h"

namespace Game {

// Snow, stones or a puddle that grows on a road.
class SuperRoadSnow : public RoadObstacle {
public:
    // 0, 1 or 2.
    int32_t growthStage = 0;
    bool stoneVariant = false;
    bool puddleVariant = false;
    // Seconds.
    float growTimer = 0.0f;
};

} // namespace Game

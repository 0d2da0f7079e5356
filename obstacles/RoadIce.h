#pragma once

#include "obstacles/RoadObstacle.h"

namespace Game {

// Ice on a road, hacked away with "pick".
class RoadIce : public RoadObstacle {
public:
    RoadIce();

    // Picture, row and text.
    void Init();
    void DoAction() override;
};

} // namespace Game

#pragma once

#include "obstacles/ShadowedRoadObstacle.h"

namespace Game {

// A thorn bush grown over a road, cut down with "axe"; its shadow fades
// with the work. It may cover quest flowers.
class RoadThorns : public ShadowedRoadObstacle {
public:
    explicit RoadThorns(const Handle& screen);

    // Picture, row, text and the shadow on the screen.
    void Init(const Handle& screen);
    void DoAction() override;
};

} // namespace Game

// STAND-IN until the route preview is built: the trail's route, its end and
// the fade-out request that actions and refusals make.
#pragma once

#include "framework/core/Array.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"
#include "units/navigation/RoutePoint.h"

namespace Game {

// A trail of dots that shows the way units would walk.
class PathObject : public GameObject {
public:
    PathObject(const Array<RoutePoint>& way, const FloatPoint& end) : route(way), endPoint(end) {}

    Array<RoutePoint> route;
    FloatPoint endPoint;
    // 1 makes the trail fade away.
    float fadeOut = 0.0f;
};

} // namespace Game

#pragma once

#include <cstdint>

// One point of a route, in walking order. splineRef: -1 walks straight from
// the previous point, n walks level spline n from its first point towards its
// last, n + kBackward walks it the other way.
struct RoutePoint {
    static constexpr int32_t kBackward = 10000;

    int32_t x = 0;
    int32_t y = 0;
    // The terrain kind of the cell the point lies in.
    int32_t kind = 0;
    int32_t splineRef = -1;

    bool operator==(const RoutePoint&) const = default;
};

namespace Game {
using ::RoutePoint;
} // namespace Game

#pragma once

#include <cstdint>

namespace Game {

// One point of a unit's route. spline: -1 none, n spline n walked forward,
// n + 10000 spline n walked backward.
struct RoutePoint {
    static constexpr int32_t kBackward = 10000;

    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    int32_t spline = -1;

    bool operator==(const RoutePoint&) const = default;
};

} // namespace Game

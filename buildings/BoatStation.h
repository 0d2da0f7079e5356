// STAND-IN until boat stations are built: the class the route preview tests
// and the indicator it places and starts.
#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/New.h"
#include "objects/MapObject.h"

#include <array>

namespace Game {

// The sign over a boat station that points the player at it.
class BoatStationIndicator : public GameObject {
public:
    void Start()
    {
        running = true;
        timers = {};
    }

    bool running = false;
    std::array<float, 3> timers{};
};

// A landing where a boat carries units.
class BoatStation : public MapObject {
public:
    BoatStation() : indicator(New<BoatStationIndicator>()) {}

    HandleOf<BoatStationIndicator> indicator;
};

} // namespace Game

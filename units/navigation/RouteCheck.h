#pragma once

#include "framework/core/Handle.h"

#include <vector>

namespace Game {

class Level;

// Who must keep a way when something new may close a road: each caller
// chooses. Busy objects (a job queued or under way) must stay reachable,
// each druid with a home must reach its hut's door and each worker the main
// building's (the first enter point of their descriptors).
struct RouteSelection {
    std::vector<Handle> busy;
    std::vector<Handle> druids;
    std::vector<Handle> workers;
};

// The walk grid refreshed as the level now stands, without planning the
// units' routes again; then busy objects, druids and workers checked in that
// order, stopping at the first that has lost its way. A home without enter
// points is entered at its position; without a main building no worker is
// checked, which is logged once (homeLogged is set then).
bool RoutesStayOpen(Level& level, const RouteSelection& who, bool& homeLogged);

} // namespace Game

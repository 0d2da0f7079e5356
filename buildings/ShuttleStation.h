// STAND-IN until the ferry stations are built: the two path names, the
// passenger claim and the repair progress that the route planner reads.
#pragma once

#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "objects/MapObject.h"

namespace Game {

// A ferry that takes one unit at a time over water along its two paths.
class ShuttleStation : public MapObject {
public:
    // Refused while a unit holds the ferry; else the unit becomes the
    // passenger, both paths are reserved for it and opened, and the walk
    // grid is refreshed.
    bool TryBoard(const Handle& unit);

    String forwardPathName;
    String backPathName;
    Handle passenger;
    // Exactly 0 before the repair.
    float repairProgress = 0.0f;
};

} // namespace Game

// STAND-IN until jobs are built: the target, the units wanted and the paid
// amounts that cancelling gives back.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "objects/ObjectInfo.h"

#include <cstdint>

namespace Game {

// A queued job of a task manager.
class GlobalTask : public __BaseClass__ {
public:
    Handle target;
    int32_t unitsNeeded = 0;
    // The paid amounts, in the four profit fields.
    ObjectInfo cost;
};

} // namespace Game

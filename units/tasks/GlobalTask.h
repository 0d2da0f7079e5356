#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "objects/ObjectInfo.h"

#include <cstdint>

namespace Game {

// One order of the player at one object, paid when made: the units it
// still needs, the amounts a cancel gives back, and per unit a plan that
// walks it to a work point and a plan that does the work.
class GlobalTask : public __BaseClass__ {
public:
    // Lets every assigned unit's held approach step end.
    void ReleaseUnits();

    Handle target;
    uint8_t needsUnits = 1;
    uint8_t forDruids = 0;
    int32_t unitsNeeded = 0;
    int32_t unitsAssigned = 0;
    // The paid amounts, in the four profit fields.
    ObjectInfo cost;
    // Consumed from the front, one per unit assigned.
    Array<Handle> approachPlans;
    // Index i for the i-th assigned unit.
    Array<Handle> workPlans;
    Array<Handle> units;
};

// A new job in the object table.
Handle NewGlobalTask();

} // namespace Game

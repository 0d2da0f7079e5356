// STAND-IN until the main building is built: the class the level registers
// and the list of the settlement's workers.
#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"

namespace Game {

// The settlement's main building.
class MainBuilding : public BuildingObject {
public:
    // The workers, in order.
    Array<Handle> workers;
};

} // namespace Game

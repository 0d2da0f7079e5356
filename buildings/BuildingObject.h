// STAND-IN until buildings are built: the build place the walk grid reads.
#pragma once

#include "framework/core/Handle.h"
#include "objects/MapObject.h"

namespace Game {

// Base of the buildings.
class BuildingObject : public MapObject {
public:
    // Empty for a building on no build place.
    Handle buildPlace;
};

} // namespace Game

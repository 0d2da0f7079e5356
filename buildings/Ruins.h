// STAND-IN until buildings are built: the ruins' class, which map objects test.
#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// What is left of a building.
class Ruins : public BuildingObject {};

} // namespace Game

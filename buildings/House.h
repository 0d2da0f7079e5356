// STAND-IN until buildings are built: a house's class, which map objects test.
#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// A settler's house.
class House : public BuildingObject {};

} // namespace Game

// STAND-IN until the main building is built: the class the level registers.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// The settlement's main building.
class MainBuilding : public MapObject {};

} // namespace Game

// STAND-IN until houses are built: a house's class, which map objects test,
// set up on the building base with the first kind's looks.
#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// A settler's house.
class House : public BuildingObject {
public:
    House();
};

} // namespace Game

// STAND-IN until doors and levers are built: the class the free-people test
// finds among job targets.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A lever that a settler holds to keep a door open.
class DoorLever : public MapObject {};

} // namespace Game

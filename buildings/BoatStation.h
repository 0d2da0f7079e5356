// STAND-IN until boat stations are built: the class the route preview tests.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A landing where a boat carries units.
class BoatStation : public MapObject {};

} // namespace Game

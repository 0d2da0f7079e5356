// STAND-IN until experience is built: the record the controller makes.
#pragma once

#include "framework/core/BaseClass.h"

namespace Game {

// The points table and the experience counters.
class ExpirienceManager : public __BaseClass__ {};

} // namespace Game

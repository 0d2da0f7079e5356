// STAND-IN until workers are built: the class the main building lists.
#pragma once

#include "units/people/Human.h"

namespace Game {

// A settler of the main building.
class Worker : public Human {};

} // namespace Game

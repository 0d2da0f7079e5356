// STAND-IN until workers are built: the class the main building lists.
#pragma once

#include "units/people/Human.h"

namespace Game {

// A settler of the main building.
class Worker : public Human {
public:
    // Holds a door lever open; the level does not count it as free.
    bool atLever = false;
};

} // namespace Game

// STAND-IN until lumber mills and stone pits are built: the improved stone pit's set-up
// on the factory base, so that build places can hold one.
#pragma once

#include "buildings/Factory.h"

namespace Game {

// The improved stone pit.
class StoneFactory2 : public Factory {
public:
    StoneFactory2();
};

} // namespace Game

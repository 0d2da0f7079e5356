// STAND-IN until lumber mills and stone pits are built: the lumber mill's set-up
// on the factory base, so that build places can hold one.
#pragma once

#include "buildings/Factory.h"

namespace Game {

// The lumber mill.
class WoodFactory : public Factory {
public:
    WoodFactory();
};

} // namespace Game

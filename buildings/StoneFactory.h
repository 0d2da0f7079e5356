// STAND-IN until lumber mills and stone pits are built: the stone pit's set-up
// on the factory base, so that build places can hold one.
#pragma once

#include "buildings/Factory.h"

namespace Game {

// The stone pit.
class StoneFactory : public Factory {
public:
    StoneFactory();
};

} // namespace Game

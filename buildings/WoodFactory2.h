// STAND-IN until lumber mills and stone pits are built: the improved lumber mill's set-up
// on the factory base, so that build places can hold one.
#pragma once

#include "buildings/Factory.h"

#include <cstdint>
namespace Game {

// The improved lumber mill.
class WoodFactory2 : public Factory {
public:
    explicit WoodFactory2(uint8_t flag = 0);

    // Kept for the improved lumber mill's own set-up.
    uint8_t flag = 0;
};

} // namespace Game

// STAND-IN until the player profile records are built: the one field the
// controller writes.
#pragma once

#include "framework/core/BaseClass.h"

namespace Game {

// One player profile.
class Player : public __BaseClass__ {
public:
    bool FullScreen = true;
};

} // namespace Game

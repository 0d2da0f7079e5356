#pragma once

#include "buildings/ShadowedFoodSource.h"
#include "framework/core/Handle.h"

namespace Game {

// A berry bush: a food source with a shadow and snow.
class Bush : public ShadowedFoodSource {
public:
    // The shadow joins the screen at once.
    explicit Bush(Handle screen);
};

} // namespace Game

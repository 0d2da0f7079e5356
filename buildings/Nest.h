#pragma once

#include "buildings/ShadowedFoodSource.h"
#include "framework/core/Handle.h"

namespace Game {

// A bird's nest: a food source with a shadow that starts empty and fills for
// the first time after a random half to one and a half of its period.
class Nest : public ShadowedFoodSource {
public:
    // The shadow joins the screen at once.
    explicit Nest(Handle screen);

    void Init(const Handle& screen);
};

} // namespace Game

// STAND-IN until the spline effects are built: the lost star arrives on its
// first update and draws nothing.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/SplineEffect.h"
#include "objects/Animation.h"

namespace Game {

// The small star that falls away from a time-bar marker whose star is lost.
class StarLostEffect : public SplineEffect {
public:
    explicit StarLostEffect(Handle marker);

    HandleOf<Animation> image;
    bool visible = false;
    float scale = 0.0f;
    // Points per second squared.
    float acceleration = 0.0f;
};

} // namespace Game

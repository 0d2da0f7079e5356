// STAND-IN until map objects are built: the radial sweep of a progress over
// an animation's frame, drawn whole once the progress is complete.
#pragma once

#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"

class Renderer;

namespace Game {

class Animation;

// The animation's current frame at the point, revealed as far as progress
// (0..1) goes.
void DrawRadialProgress(Renderer* renderer, Animation& animation, const FloatPoint& point,
                        float progress, Color colour);

} // namespace Game

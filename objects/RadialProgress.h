#pragma once

#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"

class Renderer;

namespace Game {

class Animation;

// The current frame of the animation as a clockwise pie from twelve o'clock
// whose sweep eases in and out with the fraction: nothing at 0 or less, the
// whole frame at 1 or more.
void DrawRadialProgress(Animation& image, Color colour, Renderer* renderer,
                        const FloatPoint& position, float fraction);

} // namespace Game

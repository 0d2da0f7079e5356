#pragma once

#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"

class Renderer;

namespace Game {

class Animation;

// Draws the picture at the point moved down by drop, cut off below the foot
// (a height of the same space): what sinks below the foot is hidden, as the
// ground and the wall in front of a sinking door hide it.
void DrawSinking(Renderer& renderer, Animation& picture, FloatPoint at, float drop, float foot,
                 Color colour);

} // namespace Game

// STAND-IN until map objects are built.
#include "objects/RadialProgress.h"

#include "objects/Animation.h"

namespace Game {

void DrawRadialProgress(Renderer* renderer, Animation& animation, const FloatPoint& point,
                        float progress, Color colour)
{
    if (progress >= 1.0f) {
        animation.Draw(renderer, point, colour);
    }
}

} // namespace Game

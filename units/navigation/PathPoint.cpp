/*
 * Loads both pictures up front, so that a change of isRed takes effect at the next draw, and
 * shifts the chosen one by half its size to centre it.
 */
#include "units/navigation/PathPoint.h"

#include "objects/Animation.h"

namespace Game {

PathPoint::PathPoint(const FloatPoint& point, int32_t dotLayer)
    : greenImage(NewAnimation("data\\images\\objects\\path\\green")),
      redImage(NewAnimation("data\\images\\objects\\path\\red"))
{
    x = point.x;
    y = point.y;
    layer = dotLayer;
    readyToDraw = true;
}

void PathPoint::Draw(Renderer* renderer)
{
    Animation& image = isRed != 0 ? *redImage : *greenImage;
    image.Draw(renderer, {x - image.GetWidth() / 2.0f, y - image.GetHeight() / 2.0f}, colour);
}

} // namespace Game

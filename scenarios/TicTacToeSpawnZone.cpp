/*
 * Makes spawn zones ignore touch and hover, and sizes them through PlaceSquare, which puts the
 * corner, not the centre, at the placement.
 */
#include "scenarios/TicTacToeSpawnZone.h"

namespace Game {

TicTacToeSpawnZone::TicTacToeSpawnZone()
{
    acceptsTouch = hoverHighlight = selectable = false;
}

void TicTacToeSpawnZone::UpdateBounds()
{
    PlaceSquare(*this, kSize);
}

void PlaceSquare(GameObject& object, float size)
{
    const FloatPoint at = object.PlacedPosition();
    object.x = at.x;
    object.y = at.y;
    object.w = object.h = size;
}

} // namespace Game

/*
 * Registers the object as its level's mapPoint when it is added and withdraws it on removal.
 */
#include "flow/LevelMapPoint.h"

#include "flow/Level.h"

namespace Game {

void LevelMapPoint::OnAdd(Handle screen)
{
    if (auto* level = ObjectAs<Level>(screen)) {
        level->mapPoint = Handle(ownIndex);
    }
}

void LevelMapPoint::OnRemove(Handle screen)
{
    auto* level = ObjectAs<Level>(screen);
    // A point added later may hold the slot by now, and removing this one must leave that entry
    // alone.
    if (level != nullptr && level->mapPoint == Handle(ownIndex)) {
        level->mapPoint.Release();
    }
}

void LevelMapPoint::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    x = at.x;
    y = at.y;
}

} // namespace Game

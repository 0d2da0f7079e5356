/*
 * Sets up a spectator's place as a square that takes no input and, until its fan arrives, blocks
 * no path.
 */
#include "scenarios/FanZone.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "scenarios/Fan.h"
#include "scenarios/TicTacToeSpawnZone.h"

namespace Game {

bool FanZone::HasVariant(int32_t variant)
{
    return Fan::HasVariant(variant);
}

FanZone::FanZone(const ObjectEditor* type)
{
    Init(type);
}

void FanZone::Init(const ObjectEditor* type)
{
    occupied = false;
    // Without a type the zone falls back to variant 0, a kelvor.
    variant = type != nullptr ? type->Variant : 0;
    acceptsTouch = hoverHighlight = selectable = false;
    outlineIndex = 0;
    w = h = kSize;
    // Refreshed once the footprint is 0.
    RefreshLevelWalkGrid();
}

void FanZone::UpdateBounds()
{
    PlaceSquare(*this, kSize);
}

} // namespace Game

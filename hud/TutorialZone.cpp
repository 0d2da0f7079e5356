// STAND-IN until the tutorial is built.
#include "hud/TutorialZone.h"

#include "descriptors/GameObjectEditor.h"

namespace Game {

namespace {

constexpr float kTutorialZoneSize = 20.0f;

} // namespace

TutorialZone::TutorialZone(ObjectEditor*, GameObjectEditor* placed)
{
    zoneId = placed->Order;
    x = static_cast<float>(placed->X);
    y = static_cast<float>(placed->Y);
    w = h = kTutorialZoneSize;
    acceptsTouch = false;
    hoverHighlight = false;
    layer = 1000;
}

void TutorialZone::UpdateBounds()
{
    SetPosition(PlacedPosition());
}

} // namespace Game

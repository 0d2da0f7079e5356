// STAND-IN until burning map objects and the route preview are built: a map
// object never catches fire, draws no light, and an unreachable one shows
// only its "no path" pop-up.
#include "gui/PopUpWindow.h"
#include "objects/MapObject.h"

namespace Game {

bool MapObject::IsOnFire() const
{
    return canBurn && (burning || burnLevel > 0.0f);
}

void MapObject::Ignite() {}

void MapObject::UpdateFire(float) {}

void MapObject::DrawLight(Renderer*) {}

float MapObject::GetFireIntensity()
{
    return 0.0f;
}

float MapObject::GetGlow()
{
    return 0.0f;
}

void MapObject::UpdateRoutePreview()
{
    if (!noPathPopUp) {
        ShowNoPath();
    }
    noPathPopUp->open = true;
}

} // namespace Game

// STAND-IN until the map-object tutorial step is built.
#include "hud/MapObjectTutorial.h"

#include "objects/MapObject.h"

namespace Game {

MapObjectTutorial::MapObjectTutorial(const MetadataNative::TutorialTipFields& record, Handle object,
                                     bool wait)
{
    target = object;
    waitForObject = wait;
    // A step without a map object keeps an empty tip.
    if (ObjectAs<MapObject>(target) != nullptr) {
        SetTip(record);
        arrowAlpha = 0.0f;
    }
}

} // namespace Game

// STAND-IN until the map-object tutorial step is built: its construction;
// it loads no pictures, never shows and draws nothing.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

// The tutorial pointer at a map object: an arrow and a circle of light.
class MapObjectTutorial : public TutorialItem {
public:
    // Without a target, a tip whose zone is still empty waits for its object.
    MapObjectTutorial(const MetadataNative::TutorialTipFields& record, Handle object, bool wait);

    bool IsTargetReady() override { return false; }
    HandleOf<Animation> arrow;
    HandleOf<Animation> lightCircle;
    HandleOf<Animation> lightShadow;
    // Made without target because the tip waits for its object.
    bool waitForObject = false;
    float arrowAlpha = 0.0f;
};

} // namespace Game

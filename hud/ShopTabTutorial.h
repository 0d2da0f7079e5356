// STAND-IN until the shop tutorial steps are built: the construction; the
// step finds no tab, loads no pictures and never shows.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The tutorial step that points at a tab of the build shop.
class ShopTabTutorial : public TutorialItem {
public:
    // The tab number is the tip's zone.
    ShopTabTutorial(const MetadataNative::TutorialTipFields& record, int32_t tab);

    // Laid under the target tab.
    HandleOf<Animation> tabShadow;
    HandleOf<Animation> arrow;
    bool IsTargetReady() override { return false; }
    // The rectangle the tip window is laid out against.
    Handle anchor;
};

} // namespace Game

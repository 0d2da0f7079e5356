// STAND-IN until the shop tutorial steps are built: the construction; the
// step finds no button, loads no pictures and never shows.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The tutorial step that points at an item button on the shop's current tab.
class ShopItemTutorial : public TutorialItem {
public:
    // The item number is the tip's zone.
    ShopItemTutorial(const MetadataNative::TutorialTipFields& record, int32_t item);
    // The step, or none (logged) when the page on view has no such item.
    static Handle Make(const MetadataNative::TutorialTipFields& record, int32_t item);

    // One corner and one side of the frame drawn around the target.
    HandleOf<Animation> corner;
    HandleOf<Animation> arrow;
    bool IsTargetReady() override { return false; }
    HandleOf<Animation> border;
    // The rectangle the tip window is laid out against.
    Handle anchor;
};

} // namespace Game

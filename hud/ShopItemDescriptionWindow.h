// STAND-IN until the shop's description window is built: its fields; it
// loads no pictures and draws nothing.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/ShopInfoWindow.h"
#include "objects/Animation.h"

namespace Game {

// The help text of the shop item under the pointer.
class ShopItemDescriptionWindow : public ShopInfoWindow {
public:
    ShopItemDescriptionWindow() { layer = 513; }

    HandleOf<Animation> arrowImage;
    HandleOf<Animation> backgroundImage;
    HandleOf<Animation> borderImage;
    HandleOf<Animation> cornerImage;
    // A FormattedText.
    Handle text;
};

} // namespace Game

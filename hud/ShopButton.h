// STAND-IN until the shop button is built: its fields; it loads no pictures
// and keeps the plain button's look.
#pragma once

#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// A tile of the build shop: one building kind, locked until its level.
class ShopButton : public Button {
public:
    ShopButton() = default;

    HandleOf<Animation> cornerInactive;
    HandleOf<Animation> backgroundInactive;
    HandleOf<Animation> lockImage;
    HandleOf<Animation> cornerNormal;
    HandleOf<Animation> backgroundNormal;
    HandleOf<Animation> cornerSelected;
    HandleOf<Animation> backgroundSelected;
    HandleOf<Animation> frameSelected;
    HandleOf<Animation> druidTextBack;
    // The tile's y as the shop placed it.
    float baseY = 0.0f;
    // The tile moves up while unlocked.
    bool raised = false;
    // The level from which the kind can be bought.
    int32_t availableLevel = 0;
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
};

} // namespace Game

#pragma once

// What the two shop tutorial steps share: the shop they point into, the tab
// control a touch lands on, the rectangle their window is laid out against
// and the arrow that points up at their highlight.

#include "framework/core/Handle.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"

#include <cstdint>

class Renderer;

namespace Game {

class Animation;
class ShopDialog;
class TabControl;

// The steps' tip windows, above their dimming and the shop.
constexpr int32_t kShopStepWindowLayer = 516;

// The current level's shop; null without one.
ShopDialog* LevelShop();
// The steps are ready while the shop is shown.
bool LevelShopShown();

// A touch on the shop: the shop, its tab control when that is the shop's
// child under the point (else null), and the point in shop coordinates.
struct ShopTouch {
    ShopDialog* shop = nullptr;
    TabControl* tabs = nullptr;
    FloatPoint local;
};
ShopTouch TouchOnShop(const FloatPoint& point);

// A plain object, 5 points high, that a tip window is laid out against.
Handle NewShopAnchor(float x, float y, float width);

// The arrow turned to point up at the hole from 10 points below it, bobbing
// down by 10 x bob.
void DrawArrowBelow(Renderer* renderer, Animation& arrow, const FloatRect& hole, float bob,
                    float opacity);

} // namespace Game

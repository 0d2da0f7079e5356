/*
 * Gives the shop tutorial steps their common lookups and drawing. LevelShop goes through the
 * current level's GUI on each call and may return null, which the touch and shown helpers built on
 * it allow for.
 */
#include "hud/ShopStepParts.h"

#include "framework/core/New.h"
#include "framework/render/Math.h"
#include "gui/GUI.h"
#include "gui/TabControl.h"
#include "gui/WidgetStyle.h"
#include "hud/ShopDialog.h"
#include "objects/Animation.h"

namespace Game {

namespace {

constexpr float kShopAnchorHeight = 5.0f;
constexpr float kShopArrowGap = 10.0f;
constexpr float kShopArrowBob = 10.0f;

} // namespace

ShopDialog* LevelShop()
{
    const GUI* gui = GUI::OfCurrentLevel();
    return gui != nullptr ? gui->shopDialog.Get() : nullptr;
}

bool LevelShopShown()
{
    const ShopDialog* shop = LevelShop();
    return shop != nullptr && shop->shown;
}

ShopTouch TouchOnShop(const FloatPoint& point)
{
    ShopTouch touch;
    touch.shop = LevelShop();
    if (touch.shop != nullptr) {
        touch.tabs = ObjectAs<TabControl>(touch.shop->GetChildAt(point));
        // The tabs work in shop coordinates: with the shop at (100, 50), a touch at (130, 90)
        // becomes (30, 40).
        touch.local = {point.x - touch.shop->x, point.y - touch.shop->y};
    }
    return touch;
}

Handle NewShopAnchor(float x, float y, float width)
{
    const HandleOf<GameObject> anchor = New<GameObject>();
    anchor->x = x;
    anchor->y = y;
    anchor->w = width;
    anchor->h = kShopAnchorHeight;
    return anchor;
}

void DrawArrowBelow(Renderer* renderer, Animation& arrow, const FloatRect& hole, float bob,
                    float opacity)
{
    if (!arrow.sprite) {
        return;
    }
    const float aw = arrow.GetWidth();
    const float ah = arrow.GetHeight();
    // A hole ending at y 200 puts the arrow's top at 210 with a bob of 0 and at 220 with a bob of
    // 1. The half turn about the centre leaves this rectangle in place.
    const FloatRect place{hole.x + hole.width / 2.0f - aw / 2.0f,
                          hole.y + hole.height + kShopArrowGap + kShopArrowBob * bob, aw, ah};
    arrow.DrawStretched(renderer, place, Math::Pi, {0.5f, 0.5f}, WhiteAlpha(opacity));
}

} // namespace Game

/*
 * Runs a tutorial step that highlights one item button on the shop's selected page. Make checks
 * that the button exists before building the step; the constructor then takes it as the target and
 * fixes the anchor for the tip window. Update drives opening and finishing, while Draw works out
 * the highlight from the current shop and button positions. Presses and releases are passed to the
 * shop only where OnTarget finds the target under them.
 */
#include "hud/ShopItemTutorial.h"

#include "engine/config/Log.h"
#include "framework/core/New.h"
#include "framework/render/Math.h"
#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "gui/WidgetStyle.h"
#include "hud/ShopButton.h"
#include "hud/ShopDialog.h"
#include "hud/ShopStepParts.h"

namespace Game {

ShopItemTutorial::ShopItemTutorial(const MetadataNative::TutorialTipFields& record, int32_t item)
{
    InitHudStep(record, PageButton(item));
    corner = NewAnimation("data\\images\\gui\\tutorial\\shop_item_tutorial_corner");
    border = NewAnimation("data\\images\\gui\\tutorial\\shop_item_tutorial_border");
    arrow = NewAnimation("data\\images\\gui\\tutorial\\arrow");
    const GameObject* button = ObjectOf(target);
    const ShopDialog* shop = LevelShop();
    // Button coordinates are relative to the shop. Two button heights below its top put the anchor
    // one height under its bottom edge: shop y 100, button y 50 and height 40 give 230, with the
    // bottom edge at 190.
    anchor =
        button != nullptr && shop != nullptr
            ? NewShopAnchor(shop->x + button->x, shop->y + button->y + 2.0f * button->h, button->w)
            : NewShopAnchor(0.0f, 0.0f, 0.0f);
}

Handle ShopItemTutorial::PageButton(int32_t item)
{
    const ShopDialog* shop = LevelShop();
    const TabItem* page =
        shop != nullptr && shop->tabControl ? shop->tabControl->selected.Get() : nullptr;
    // Numbers count from 1, so a page of six buttons takes 1 to 6, and 6 reads index 5. A missing
    // shop, tab control or selected page gives a null handle too.
    if (page == nullptr || item < 1 || item > page->children.items.Count()) {
        return Handle();
    }
    return page->children.items.At(item - 1);
}

Handle ShopItemTutorial::Make(const MetadataNative::TutorialTipFields& record, int32_t item)
{
    // A data error: the tip is skipped rather than shown pointing at nothing.
    if (PageButton(item).IsNull()) {
        LogPrintf("Tutorial: tip \"%s\" names shop item %d, which the page on view does not "
                  "have; skipped",
                  record.Text.Chars(), item);
        return Handle();
    }
    return New<ShopItemTutorial>(record, item);
}

bool ShopItemTutorial::IsTargetReady()
{
    return LevelShopShown();
}

// The lookup goes through the selected page's children, so the target is not found while another
// page is selected. A true result implies that the shop exists, which is why the touch handlers
// use LevelShop() without a check.
bool ShopItemTutorial::OnTarget(const FloatPoint& point) const
{
    const ShopTouch touch = TouchOnShop(point);
    const TabItem* page = touch.tabs != nullptr ? touch.tabs->selected.Get() : nullptr;
    return page != nullptr && !target.IsNull() && page->GetChildAt(touch.local) == target;
}

void ShopItemTutorial::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (OnTarget(point)) {
        LevelShop()->OnTouchDown(point, id);
    }
}

void ShopItemTutorial::OnTouchUp(const FloatPoint& point, int32_t id)
{
    // Only the release point is tested, so a press begun elsewhere and released on the button ends
    // the step as well. The shop gets the release before the step closes.
    if (OnTarget(point)) {
        LevelShop()->OnTouchUp(point, id);
        Close();
    }
}

void ShopItemTutorial::Update(float dt)
{
    const auto* button = ObjectAs<ShopButton>(target);
    const ShopDialog* shop = LevelShop();
    // Without the button or the shop nothing advances, not even the finishing of a step that is
    // over.
    if (button == nullptr || shop == nullptr) {
        return;
    }
    if (IsOver()) {
        FinishNow();
        return;
    }
    if (OpeningDue()) {
        PlayOpenSoundAt(button->x, button->y);
    }
    UpdateWithEarlyWindow(dt, open && shop->shown, open);
}

void ShopItemTutorial::PlaceWindow(float dt)
{
    if (!target.IsNull()) {
        PlaceWindowOnLayer(anchor, kShopStepWindowLayer, dt);
    }
}

void ShopItemTutorial::Draw(Renderer* renderer)
{
    const GameObject* button = ObjectAs<ShopButton>(target);
    const ShopDialog* shop = LevelShop();
    if (button == nullptr || shop == nullptr) {
        return;
    }
    const FloatRect box{shop->x + button->x, shop->y + button->y, button->w, button->h};
    DrawFrame(renderer, box);
    DrawDimming(renderer, box);
    DrawArrowBelow(renderer, *arrow, box, Bob(), fade);
}

void ShopItemTutorial::DrawFrame(Renderer* renderer, const FloatRect& box)
{
    if (!corner->sprite || !border->sprite) {
        return;
    }
    const float cw = corner->GetWidth();
    const float ch = corner->GetHeight();
    const float bh = border->GetHeight();
    const float x = box.x;
    const float y = box.y;
    const float w = box.width;
    const float h = box.height;
    constexpr FloatPoint kCentre{0.5f, 0.5f};
    // For a box 100 wide and 80 high at the origin, with corners 10 high and a border 4 thick, the
    // right side starts at (100, 10) and covers x 96 to 100 and y 10 to 70. The corners turn about
    // their centre instead, which keeps them within their rectangles only if the picture is
    // square.
    constexpr FloatPoint kTopLeft{0.0f, 0.0f};
    struct Piece {
        Animation* image;
        FloatRect rect;
        float angle;
        FloatPoint pivot;
    };
    // Sides turned about their top left run from that corner along the turn.
    const Piece pieces[] = {
        {corner.Get(), {x, y, cw, ch}, 0.0f, kCentre},
        {corner.Get(), {x + w - cw, y, cw, ch}, Math::HalfPi, kCentre},
        {corner.Get(), {x, y + h - ch, cw, ch}, -Math::HalfPi, kCentre},
        {corner.Get(), {x + w - cw, y + h - ch, cw, ch}, Math::Pi, kCentre},
        {border.Get(), {x + cw, y, w - 2.0f * cw, bh}, 0.0f, kTopLeft},
        {border.Get(), {x + cw, y + h - bh, w - 2.0f * cw, bh}, Math::Pi, kCentre},
        {border.Get(), {x + w, y + ch, h - 2.0f * ch, bh}, Math::HalfPi, kTopLeft},
        {border.Get(), {x, y + h - ch, h - 2.0f * ch, bh}, -Math::HalfPi, kTopLeft},
    };
    const Color colour = WhiteAlpha(fade);
    for (const Piece& piece : pieces) {
        piece.image->DrawStretched(renderer, SnappedRect(piece.rect), piece.angle, piece.pivot,
                                   colour);
    }
}

} // namespace Game

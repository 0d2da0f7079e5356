/*
 * Runs a tutorial step that highlights a tab header in the shop. The constructor turns the tab
 * number into the target and places the tip window's anchor once. Update selects the tab's page
 * when the opening is due and holds the step back until the shop has faded in, while Draw follows
 * the shop's current position. A press or release on the header goes to the shop first and then
 * closes the step.
 */
#include "hud/ShopTabTutorial.h"

#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "hud/ShopDialog.h"
#include "hud/ShopStepParts.h"

namespace Game {

namespace {

// The window's anchor lies this far below the arrow under the tab.
constexpr float kTabAnchorDrop = 20.0f;

Handle TabNumbered(const ShopDialog& shop, int32_t tab)
{
    switch (tab) {
    case 2:
        return shop.resourcesTab;
    case 3:
        return shop.druidTab;
    default:
        return shop.housesTab;
    }
}

} // namespace

ShopTabTutorial::ShopTabTutorial(const MetadataNative::TutorialTipFields& record, int32_t tab)
{
    const ShopDialog* shop = LevelShop();
    InitHudStep(record, shop != nullptr ? TabNumbered(*shop, tab) : Handle());
    tabShadow = NewAnimation("data\\images\\gui\\tutorial\\shop_tab_shadow");
    arrow = NewAnimation("data\\images\\gui\\tutorial\\arrow");
    const auto* header = ObjectAs<TabItem>(target);
    // The arrow has to be loaded by now, as its height counts: shop y 100, header y 10, header
    // height 40, arrow height 30 and the drop of 20 put the anchor at 200.
    anchor = header != nullptr ? NewShopAnchor(shop->x + header->headerX,
                                               shop->y + header->headerY + header->headerHeight +
                                                   arrow->GetHeight() + kTabAnchorDrop,
                                               header->headerWidth)
                               : NewShopAnchor(0.0f, 0.0f, 0.0f);
}

bool ShopTabTutorial::IsTargetReady()
{
    return LevelShopShown();
}

bool ShopTabTutorial::OnTarget(const FloatPoint& point) const
{
    const ShopTouch touch = TouchOnShop(point);
    return touch.tabs != nullptr && !target.IsNull() &&
           Handle(touch.tabs->GetTabAt(touch.local)) == target;
}

void ShopTabTutorial::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (OnTarget(point)) {
        LevelShop()->OnTouchDown(point, id);
        Close();
    }
}

void ShopTabTutorial::OnTouchUp(const FloatPoint& point, int32_t id)
{
    // A release whose press fell elsewhere ends the step too, as only this point is tested.
    if (OnTarget(point)) {
        LevelShop()->OnTouchUp(point, id);
        Close();
    }
}

void ShopTabTutorial::Update(float dt)
{
    const auto* tab = ObjectAs<TabItem>(target);
    ShopDialog* shop = LevelShop();
    if (tab == nullptr || shop == nullptr) {
        return;
    }
    if (IsOver()) {
        FinishNow();
        return;
    }
    if (OpeningDue()) {
        // The page changes when the step opens, not when it is built, so the tab selected before
        // stays on view until then.
        shop->tabControl->selected = HandleCast<TabItem>(target);
        PlayOpenSoundAt(tab->x, tab->y);
    }
    const bool visible = open && shop->fade >= 1.0f;
    UpdateWithEarlyWindow(dt, visible, visible);
}

void ShopTabTutorial::PlaceWindow(float dt)
{
    if (!target.IsNull()) {
        PlaceWindowOnLayer(anchor, kShopStepWindowLayer, dt);
    }
}

void ShopTabTutorial::Draw(Renderer* renderer)
{
    const auto* tab = ObjectAs<TabItem>(target);
    const ShopDialog* shop = LevelShop();
    if (tab == nullptr || shop == nullptr || !tabShadow->sprite) {
        return;
    }
    const FloatPoint offset = tabShadow->Offset();
    const float sw = tabShadow->GetWidth();
    const float sh = tabShadow->GetHeight();
    // Centres the shadow on the header: a shadow 100 wide over a header 80 wide starts 10 to its
    // left, before the picture's own offset is added. The dimming and the arrow go by this
    // rectangle, not by the header's.
    const FloatRect shadow{shop->x + offset.x + tab->headerX + (tab->headerWidth - sw) / 2.0f,
                           shop->y + offset.y + tab->headerY + (tab->headerHeight - sh) / 2.0f, sw,
                           sh};
    DrawPicture(renderer, *tabShadow, {shadow.x, shadow.y}, fade);
    DrawDimming(renderer, shadow);
    DrawArrowBelow(renderer, *arrow, shadow, Bob(), fade);
}

} // namespace Game

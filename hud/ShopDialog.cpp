// STAND-IN until the build shop is built: no tabs, items or bars yet.
#include "hud/ShopDialog.h"

#include "flow/Level.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "objects/ObjectInfo.h"
#include "objects/ObjectShopInfo.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

constexpr int32_t kShopLayer = 510;
// Until the items size it, the shop is a frame in the middle of the screen.
constexpr float kShopStandInWidth = 640.0f;
constexpr float kShopStandInHeight = 420.0f;

GUI* LevelHud()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
}

} // namespace

ShopDialog::ShopDialog()
{
    Init();
}

void ShopDialog::Init()
{
    w = std::max(kShopStandInWidth, 2.0f * cornerTop->GetWidth() + borderTop->GetWidth());
    h = std::max(kShopStandInHeight,
                 cornerTop->GetHeight() + cornerBot->GetHeight() + sideWeave->GetHeight());
    x = Snap((1024.0f - w) / 2.0f);
    y = Snap((768.0f - h) / 2.0f);
    layer = kShopLayer;
    problemBarLeaving = false;
    problemBarPending = false;
    hiddenInfoItem = Handle();
}

void ShopDialog::ShowNoResources(Handle item)
{
    const auto* record = ObjectAs<ObjectShopInfo>(item);
    GUI* hud = LevelHud();
    if (record == nullptr || record->costRow == nullptr || hud == nullptr) {
        return;
    }
    const ObjectInfo& costs = *record->costRow;
    const std::array<int32_t, 4> have = Level::Current()->ResourceAmounts();
    hud->BlinkResourceIcons(costs.FoodCost > have[0], costs.WoodCost > have[1],
                            costs.StoneCost > have[2], costs.SilverCost > have[3], false);
}

void ShopDialog::ShowNoWorkers(Handle)
{
    if (GUI* hud = LevelHud()) {
        hud->BlinkResourceIcons(false, false, false, false, true);
    }
}

} // namespace Game

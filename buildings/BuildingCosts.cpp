// What the map object's shared rules ask of a building: its readiness, its
// ring, the cost group a refused click lacks and its tooltip.
#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "flow/Level.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/CostGroups.h"

namespace Game {

// Demolition mode is tested first, so even a burning or broken building is then measured by its
// demolition cost. A whole building asks ReadinessRow, and a null row means no check at all.
void BuildingObject::CheckReadiness(Level& level, bool demolition)
{
    if (demolition) {
        CheckRow(level, actionInfo, kDemolitionCost);
    } else if (IsOnFire() || broken) {
        CheckRow(level, actionInfo, kBuildCost);
    } else {
        int32_t kind = kBuildCost;
        if (const ObjectInfo* row = ReadinessRow(kind)) {
            CheckRow(level, row, kind);
        }
    }
}

// An override may change the kind, which the caller has preset to kBuildCost, along with returning
// its row.
const ObjectInfo* BuildingObject::ReadinessRow(int32_t&)
{
    return nullptr;
}

bool BuildingObject::BuildPlaceUnavailable() const
{
    // A building without a plot must be let through first, because IsAvailable answers false for
    // an empty handle.
    return buildPlace && !BuildPlace::IsAvailable(buildPlace);
}

// Broken goes before collecting, so a broken building always asks for its repair cost. The result
// can be null when there is no upgrade.
const ObjectInfo* BuildingObject::ClickCostGroup(int32_t& kind)
{
    kind = kBuildCost;
    if (broken) {
        return actionInfo;
    }
    if (InCollectMode()) {
        kind = kCollectCost;
        return actionInfo;
    }
    return upgradeInfo;
}

// The order of the cases decides: a burning building shows the cost of its current row even if it
// is also a wreck or broken. The profit is left empty for fire and repair.
TooltipAmounts BuildingObject::ChooseTooltipAmounts(bool collect)
{
    const ObjectInfo& row = *actionInfo;
    if (IsOnFire()) {
        return {false, {}, &row, kBuildCost};
    }
    if (IsWreck()) {
        return {true, DemolitionProfitOf(row), &row, kDemolitionCost};
    }
    if (broken) {
        return {false, {}, &row, kBuildCost};
    }
    if (collect) {
        return {true, ProfitOf(WaitingGoods()), &row, kCollectCost};
    }
    return {true, ProfitOf(row), upgradeInfo, kBuildCost};
}

void BuildingObject::ChooseTooltipTitles(bool collect)
{
    const char* profitKey = "profit info";
    const char* costKey = "cost info";
    // A burning building or a wreck keeps both default titles, even when broken is set too. The
    // progress bar is brought up to date only for a whole building outside collecting.
    const bool settled = IsOnFire() || IsWreck();
    if (!settled && broken) {
        profitKey = "";
    } else if (!settled && !collect) {
        costKey = upgradeInfo != nullptr ? "upgrade info" : "cost info";
        progressBar->SetValue(GetProductionProgress());
    }
    ShowCostIconsTitled(profitKey, costKey);
}

bool BuildingObject::IsOwnPopUpShown() const
{
    return ruinsPopUp && ruinsPopUp->open;
}

} // namespace Game

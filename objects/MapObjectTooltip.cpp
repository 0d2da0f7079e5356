// The hover tooltips of the map objects: the titles, chosen when a tooltip is
// made, and the profit and cost amounts, refreshed every hovered frame.
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"

#include <array>

namespace Game {

namespace {

// Builds and refreshes two hover tooltips, the normal one and the demolition one. A call with
// negative dt makes the pop-up, sets its titles from the string table, opens it and goes on to
// fill it; later calls only refill the pop-up that exists, so the negative call has to come first.
// Both do nothing while actionInfo is null. Rows are stacked by line count: PlaceRowItems returns
// the lines a row took, and the next row starts below them.
WString TooltipText(const char* key)
{
    return gGame->stringsInfo.GetString(String(key));
}

} // namespace

// This choice ignores the collect flag and pairs the profit with the build cost. costRow points at
// the object's own row, not at a copy, and actionInfo must not be null; ShowTooltip returns early
// when it is.
TooltipAmounts MapObject::ChooseTooltipAmounts(bool)
{
    const ObjectInfo& row = *actionInfo;
    return {true, ProfitOf(row), &row, kBuildCost};
}

void MapObject::ChooseTooltipTitles(bool)
{
    ShowCostIconsTitled("profit info", "cost info");
}

void MapObject::ShowCostIconsTitled(const char* profitKey, const char* costKey)
{
    ShowCostIcons(TooltipText(profitKey), TooltipText(costKey));
}

void MapObject::ShowTooltip(float dt)
{
    if (actionInfo == nullptr) {
        return;
    }
    const bool collect = InCollectMode();
    if (dt < 0.0f) {
        MakePopUp(tooltipPopUp, PopUpWindow::kForever)->controls.Add(progressBar);
        ChooseTooltipTitles(collect);
        tooltipPopUp->open = true;
    }
    PopUpWindow& popUp = *tooltipPopUp;
    FillTooltipRows(popUp, collect, dt);
    progressBar->visible = progressBar->value > 0.0f;
    FinishRows(popUp, popUp.rows.Count() >= 4 ? 4 : 3, dt);
}

void MapObject::FillTooltipRows(PopUpWindow& popUp, bool collect, float dt)
{
    float halfLine = 0.0f;
    const float lineStep = popUp.LineStep(halfLine);
    int32_t n = 1;
    if (!popUp.closing) {
        const Handle handle(popUp.ownIndex);
        const TooltipAmounts amounts = ChooseTooltipAmounts(collect);
        const std::array<int32_t, 4>& profit = amounts.profit;
        if (amounts.profitShown) {
            FillAmountRow(handle, 1, profit[0], profit[1], profit[2], profit[3]);
        } else {
            // A hidden row still goes through PlaceRowItems below, whose result decides where the
            // next row starts.
            PopUpWindow::HideRowItems(popUp.rows.At(1));
        }
        if (amounts.costRow != nullptr) {
            const CostGroup cost = CostOf(*amounts.costRow, amounts.costKind);
            FillCostRow(handle, cost.people, cost.resources[0], cost.resources[1],
                        cost.resources[2], cost.resources[3], dt);
        } else {
            PopUpWindow::HideRowItems(popUp.rows.At(2));
        }
        for (int32_t row = 1; row <= 2; ++row) {
            n += PopUpWindow::PlaceRowItems(static_cast<float>(n) * lineStep + halfLine, dt,
                                            popUp.rows.At(row));
        }
    }
    // Row 3 is optional and follows the lines used above it: if rows 1 and 2 take 1 and 2 lines, n
    // is 1 + 1 + 2 = 4 and the row starts at 4 * lineStep + halfLine.
    if (popUp.rows.Count() >= 4 && popUp.rows.At(3).Count() > 0) {
        PopUpWindow::PlaceRowItems(static_cast<float>(n) * lineStep + halfLine, dt,
                                   popUp.rows.At(3));
    }
}

void MapObject::ShowDemolitionTooltip(float dt)
{
    if (actionInfo == nullptr) {
        return;
    }
    if (dt < 0.0f) {
        MakePopUp(demolitionTooltipPopUp, PopUpWindow::kForever);
        BuildDemolitionTooltip(TooltipText("profit info"), TooltipText("cost info"));
        demolitionTooltipPopUp->open = true;
    }
    PopUpWindow& popUp = *demolitionTooltipPopUp;
    float halfLine = 0.0f;
    const float lineStep = popUp.LineStep(halfLine);
    if (!popUp.closing) {
        const Handle handle(popUp.ownIndex);
        const std::array<int32_t, 4> profit = DemolitionProfitOf(*actionInfo);
        FillAmountRow(handle, 1, profit[0], profit[1], profit[2], profit[3]);
        const int32_t used = PopUpWindow::PlaceRowItems(lineStep + halfLine, dt, popUp.rows.At(1));
        const CostGroup cost = CostOf(*actionInfo, kDemolitionCost);
        FillCostRow(handle, cost.people, cost.resources[0], cost.resources[1], cost.resources[2],
                    cost.resources[3], dt);
        PopUpWindow::PlaceRowItems(static_cast<float>(1 + used) * lineStep + halfLine, dt,
                                   popUp.rows.At(2));
    }
    FinishRows(popUp, 3, dt);
}

} // namespace Game

// The hover tooltips of the map objects: the titles, chosen when a tooltip is
// made, and the profit and cost amounts, refreshed every hovered frame.
#include "buildings/Factory.h"
#include "buildings/House.h"
#include "buildings/Ruins.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "obstacles/SuperRoadSnow.h"
#include "scenarios/PlagueHouse.h"

#include <algorithm>

namespace Game {

namespace {

// What rows 1 and 2 of a tooltip show.
struct TooltipAmounts {
    // Row 1 hidden without.
    bool profitShown = false;
    std::array<int32_t, 4> profit{};
    // Row 2 hidden without.
    const ObjectInfo* costRow = nullptr;
    int32_t costKind = kBuildCost;
};

TooltipAmounts BuildingAmounts(MapObject& object, BuildingObject& building, bool collect)
{
    const ObjectInfo& row = *object.actionInfo;
    if (object.IsOnFire()) {
        return {false, {}, &row, kBuildCost};
    }
    if (object.burnt || dynamic_cast<Ruins*>(&building) != nullptr) {
        return {true, DemolitionProfitOf(row), &row, kDemolitionCost};
    }
    if (building.broken) {
        return {false, {}, &row, kBuildCost};
    }
    if (collect) {
        const bool house = dynamic_cast<House*>(&building) != nullptr;
        return {true, ProfitOf(house ? object.storedInfo : row), &row, kCollectCost};
    }
    return {true, ProfitOf(row), object.upgradeInfo, kBuildCost};
}

TooltipAmounts ChooseTooltipAmounts(MapObject& object, bool collect)
{
    const ObjectInfo& row = *object.actionInfo;
    if (auto* building = dynamic_cast<BuildingObject*>(&object)) {
        return BuildingAmounts(object, *building, collect);
    }
    if (const auto* plague = dynamic_cast<PlagueHouse*>(&object)) {
        if (plague->infected) {
            return {true, ProfitOf(row), &row, kBuildCost};
        }
        if (collect) {
            return {true, ProfitOf(object.storedInfo), &row, kCollectCost};
        }
        return {true, ProfitOf(row), nullptr, kBuildCost};
    }
    return {true, ProfitOf(row), &row, kBuildCost};
}

WString TooltipText(const char* key)
{
    return gGame->stringsInfo.GetString(String(key));
}

} // namespace

void MapObject::ChooseTooltipTitles(bool collect)
{
    const char* profitKey = "profit info";
    const char* costKey = "cost info";
    if (auto* building = dynamic_cast<BuildingObject*>(this)) {
        const bool settled = IsOnFire() || burnt || dynamic_cast<Ruins*>(this) != nullptr;
        if (!settled && building->broken) {
            profitKey = "";
        } else if (!settled && !collect) {
            costKey = upgradeInfo != nullptr ? "upgrade info" : "cost info";
            progressBar->SetValue(building->GetProductionProgress());
        }
    } else if (const auto* snow = dynamic_cast<SuperRoadSnow*>(this)) {
        const float period = actionInfo->TimeUpdate;
        progressBar->SetValue(
            period == 0.0f ? 0.0f : std::clamp(1.0f - snow->stageTimer / period, 0.0f, 1.0f));
    } else if (const auto* plague = dynamic_cast<PlagueHouse*>(this)) {
        if (!collect && !plague->infected) {
            progressBar->SetValue(std::clamp(plague->GetProgress(), 0.0f, 1.0f));
        }
    }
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
        const TooltipAmounts amounts = ChooseTooltipAmounts(*this, collect);
        const std::array<int32_t, 4>& profit = amounts.profit;
        if (amounts.profitShown) {
            FillAmountRow(handle, 1, profit[0], profit[1], profit[2], profit[3]);
        } else {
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

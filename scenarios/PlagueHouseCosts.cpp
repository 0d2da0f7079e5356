// What the map object's shared rules ask of a plague house: its readiness,
// the cost group its missing-resources pop-up counts and its tooltip.
#include "flow/Level.h"
#include "gui/ProgressBar.h"
#include "objects/CostGroups.h"
#include "scenarios/PlagueHouse.h"

#include <algorithm>

namespace Game {

// Infection is tested before stock, so an infected house that still holds stock is judged by its
// cure and not by a collection.
void PlagueHouse::CheckReadiness(Level& level, bool demolition)
{
    if (infected) {
        affordable = level.CanAfford(actionInfo, demolition ? kDemolitionCost : kBuildCost);
        hasFreeUnits = level.HasFreePeople(actionInfo, kDruidJob);
    } else if (HasStock()) {
        CheckRow(level, actionInfo, kCollectCost);
    }
}

const ObjectInfo* PlagueHouse::NoResourcesGroup(int32_t& kind)
{
    // Written before the tests, so the caller gets a group number even when the result is null.
    kind = kBuildCost;
    if (infected) {
        return actionInfo;
    }
    kind = kCollectCost;
    return InCollectMode() ? actionInfo : nullptr;
}

TooltipAmounts PlagueHouse::ChooseTooltipAmounts(bool collect)
{
    const ObjectInfo& row = *actionInfo;
    if (infected) {
        return {true, ProfitOf(row), &row, kBuildCost};
    }
    if (collect) {
        // The amounts shown are the stored ones, while the price comes from the current row.
        return {true, ProfitOf(storedInfo), &row, kCollectCost};
    }
    return {true, ProfitOf(row), nullptr, kBuildCost};
}

void PlagueHouse::ChooseTooltipTitles(bool collect)
{
    // The clamp matters once the level is finished: EndPeriod then leaves the timer alone, so it
    // can run past the period.
    if (!collect && !infected) {
        progressBar->SetValue(std::clamp(GetProgress(), 0.0f, 1.0f));
    }
    MapObject::ChooseTooltipTitles(collect);
}

} // namespace Game

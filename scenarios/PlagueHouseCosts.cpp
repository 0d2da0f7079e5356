// What the map object's shared rules ask of a plague house: its readiness and
// the cost group its missing-resources pop-up counts.
#include "flow/Level.h"
#include "objects/CostGroups.h"
#include "scenarios/PlagueHouse.h"

namespace Game {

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
    kind = kBuildCost;
    if (infected) {
        return actionInfo;
    }
    kind = kCollectCost;
    return InCollectMode() ? actionInfo : nullptr;
}

} // namespace Game

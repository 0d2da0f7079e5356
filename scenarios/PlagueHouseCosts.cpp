// What the map object's shared rules ask of a plague house: the cost group
// its missing-resources pop-up counts.
#include "objects/CostGroups.h"
#include "scenarios/PlagueHouse.h"

namespace Game {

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

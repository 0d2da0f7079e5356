// What the map object's shared rules ask of a building: the cost group a
// refused click lacks and the pop-ups its tooltip gives way to.
#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "gui/PopUpWindow.h"
#include "objects/CostGroups.h"

namespace Game {

bool BuildingObject::BuildPlaceUnavailable() const
{
    return buildPlace && !BuildPlace::IsAvailable(buildPlace);
}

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

bool BuildingObject::IsOwnPopUpShown() const
{
    return ruinsPopUp && ruinsPopUp->open;
}

} // namespace Game

/*
 * Tells whether the units and objects a caller names can still be reached or still get home. The
 * level's map is refreshed first; then busy objects are judged by their reachable flag, while
 * druids and workers each have a route planned to a door. The first failure ends the check and the
 * remaining groups are not looked at.
 */
#include "units/navigation/RouteCheck.h"

#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "flow/Level.h"
#include "framework/data/IntPoint.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Druid.h"

namespace Game {

namespace {

// The position, moved by the first enter point of its descriptor when it
// has one.
IntPoint RouteDoorOf(const GameObject& home)
{
    IntPoint door{static_cast<int32_t>(home.x), static_cast<int32_t>(home.y)};
    const ObjectEditor* type = home.typeDescriptor;
    if (type != nullptr && type->EnterPoints.Count() > 0) {
        door.x += type->EnterPoints.At(0).X;
        door.y += type->EnterPoints.At(0).Y;
    }
    return door;
}

bool ReachesDoor(LevelMap& map, const Handle& unit, const GameObject& home)
{
    // The route itself is thrown away; only whether one was found counts.
    Array<RoutePoint> route;
    return map.FindRoute(unit, RouteDoorOf(home), route, false);
}

bool BusyStayReachable(const RouteSelection& who)
{
    for (const Handle& object : who.busy) {
        if (!ObjectOf(object)->reachable) {
            return false;
        }
    }
    return true;
}

bool DruidsReachHome(LevelMap& map, const RouteSelection& who)
{
    for (const Handle& unit : who.druids) {
        // Handles in druids must lead to live Druid objects, as the result is used without a test.
        // A druid without a hut is passed over.
        const GameObject* hut = ObjectOf(ObjectAs<Druid>(unit)->hut);
        if (hut != nullptr && !ReachesDoor(map, unit, *hut)) {
            return false;
        }
    }
    return true;
}

bool WorkersReachHome(Level& level, LevelMap& map, const RouteSelection& who, bool& homeLogged)
{
    const GameObject* home = ObjectOf(level.mainBuilding);
    if (home == nullptr) {
        // The flag belongs to the caller and outlives this call, which keeps repeated checks from
        // filling the log.
        if (!who.workers.empty() && !homeLogged) {
            LogPrintf("Route check: the level has workers but no main building; their way "
                      "home is not checked");
            homeLogged = true;
        }
        return true;
    }
    for (const Handle& unit : who.workers) {
        if (!ReachesDoor(map, unit, *home)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool RoutesStayOpen(Level& level, const RouteSelection& who, bool& homeLogged)
{
    auto& map = *ObjectAs<LevelMap>(level.levelMap);
    // Must come before the checks, which would otherwise judge by the map as it was before the
    // change.
    map.Refresh(true, true);
    return BusyStayReachable(who) && DruidsReachHome(map, who) &&
           WorkersReachHome(level, map, who, homeLogged);
}

} // namespace Game

// Route planning: the work point with the shortest route (a fixed one when it
// can be reached), its reservation, the route in the unit's top-left
// positions, the ferries the route takes, and the unit's place on a path it
// turns back on.
#include "units/tasks/Task.h"

#include "buildings/DruidHut.h"
#include "buildings/ShuttleStation.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "objects/ActiveObject.h"
#include "objects/MapObject.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"

#include <vector>

namespace Game {

namespace {

Level* PlanningLevel()
{
    return ObjectAs<Level>(gGame->currentLevel);
}

LevelMap* PlanningGrid()
{
    Level* level = PlanningLevel();
    return level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
}

const Array<DescriptorPoint>* WorkPointsOf(const Handle& target)
{
    const GameObject* object = ObjectOf(target);
    return object != nullptr && object->typeDescriptor != nullptr
               ? &object->typeDescriptor->EnterPoints
               : nullptr;
}

int32_t WorkPointCount(const Handle& target)
{
    const Array<DescriptorPoint>* points = WorkPointsOf(target);
    return points != nullptr ? points->Count() : 0;
}

} // namespace

void Task::PlanRoute()
{
    LevelMap* map = PlanningGrid();
    auto* walker = ObjectAs<ActiveObject>(unit);
    if (finalTarget.IsNull() || map == nullptr || walker == nullptr) {
        return;
    }
    LevelMap::RefreshBatch batch(*map);
    const FloatPoint hot = walker->GetHotSpot();
    const IntPoint hotSpot = {static_cast<int32_t>(hot.x), static_cast<int32_t>(hot.y)};
    float best = -1.0f;
    route.Clear();
    facing = -1;
    const bool toMainBuilding = finalTarget == PlanningLevel()->mainBuilding;
    const int32_t count = WorkPointCount(finalTarget);
    if (workPoint < -1 || workPoint >= count) {
        LogPrintf("A task's work point %d is not one of the %d of its target: none is fixed",
                  workPoint, count);
        workPoint = -1;
    }
    if (workPoint != -1) {
        Array<RoutePoint> fixed;
        if (map->FindRoute(unit, WorkPointAt(workPoint), fixed, toMainBuilding)) {
            route = fixed;
            facing = WorkPointsOf(finalTarget)->At(workPoint).Orientation;
        } else {
            for (int32_t i = 0; i < count; ++i) {
                TryWorkPoint(i, toMainBuilding, best);
            }
        }
    } else {
        bool found = false;
        for (int32_t i = 0; i < count; ++i) {
            if (Qualifies(i) && TryWorkPoint(i, toMainBuilding, best)) {
                found = true;
            }
        }
        for (int32_t i = 0; i < count && !found; ++i) {
            TryWorkPoint(i, toMainBuilding, best);
        }
    }
    ReserveWorkPoint(toMainBuilding);
    BoardShuttles(hotSpot);
    KeepPlaceOnSpline();
}

IntPoint Task::WorkPointAt(int32_t i) const
{
    const GameObject& target = *ObjectOf(finalTarget);
    const DescriptorPoint& point = WorkPointsOf(finalTarget)->At(i);
    return {static_cast<int32_t>(target.x) + point.X, static_cast<int32_t>(target.y) + point.Y};
}

// Ties keep the earlier point.
bool Task::TryWorkPoint(int32_t i, bool toMainBuilding, float& best)
{
    Array<RoutePoint> candidate;
    if (!PlanningGrid()->FindRoute(unit, WorkPointAt(i), candidate, toMainBuilding)) {
        return false;
    }
    const float length = ObjectAs<ActiveObject>(unit)->GetRouteLength(candidate);
    if (best < 0.0f || length < best) {
        best = length;
        route = candidate;
        workPoint = i;
        facing = WorkPointsOf(finalTarget)->At(i).Orientation;
    }
    return true;
}

// A free work point in a cell that the target's units reach. A point off the
// grid on either side has no cell; one without a worker slot counts as free.
bool Task::Qualifies(int32_t i) const
{
    const LevelMap& map = *PlanningGrid();
    const IntPoint at = WorkPointAt(i);
    const auto column = static_cast<int32_t>(static_cast<float>(at.x) / map.pathMap->cellWidth);
    const auto row = static_cast<int32_t>(static_cast<float>(at.y) / map.pathMap->cellHeight);
    if (column < 0 || column >= PathMap::kColumns || row < 0 || row >= PathMap::kRows) {
        return false;
    }
    const auto* target = ObjectAs<MapObject>(finalTarget);
    if (target != nullptr && i < target->workerSlots.Count() && target->workerSlots.At(i)) {
        return false;
    }
    const uint8_t reach =
        ObjectOf(finalTarget)->usesDruids ? LevelMap::kDruidsReach : LevelMap::kWorkersReach;
    return (map.cellFlags.At(row * PathMap::kColumns + column) & reach) != 0;
}

// Homes take any number of units: their work points are never reserved; nor
// is a work point beyond the target's worker slots.
void Task::ReserveWorkPoint(bool toMainBuilding)
{
    auto* target = ObjectAs<MapObject>(finalTarget);
    if (workPoint == -1 || toMainBuilding || target == nullptr ||
        ObjectAs<DruidHut>(finalTarget) != nullptr || workPoint >= target->workerSlots.Count()) {
        return;
    }
    target->workerSlots.At(workPoint) = true;
}

// Route points are the unit's top-left positions. Each ferry whose path the
// route walks is asked once to take the unit.
void Task::BoardShuttles(IntPoint hotSpot)
{
    std::vector<ShuttleStation*> stations;
    for (const Handle& object : PlanningLevel()->objects) {
        if (auto* station = ObjectAs<ShuttleStation>(object)) {
            stations.push_back(station);
        }
    }
    LevelMap& map = *PlanningGrid();
    for (int32_t i = 0; i < route.Count(); ++i) {
        RoutePoint& point = route.At(i);
        point.x -= hotSpot.x;
        point.y -= hotSpot.y;
        const int32_t path = point.splineRef % RoutePoint::kBackward;
        if (point.splineRef < 0 || stations.empty()) {
            continue;
        }
        const HandleOf<Spline> spline = map.GetSpline(path);
        for (auto at = stations.begin(); at != stations.end();) {
            ShuttleStation& station = **at;
            if (spline == map.FindPathObject(station.forwardPathName) ||
                spline == map.FindPathObject(station.backPathName)) {
                station.TryBoard(unit);
                at = stations.erase(at);
            } else {
                ++at;
            }
        }
    }
}

// A unit that turns back on the path it walks keeps its place on the curve.
void Task::KeepPlaceOnSpline()
{
    auto* walker = ObjectAs<ActiveObject>(unit);
    if (facing < 0 || !walker->currentSpline || route.Count() == 0) {
        return;
    }
    const int32_t ref = route.At(0).splineRef;
    if (walker->splineRef - ref == RoutePoint::kBackward ||
        ref - walker->splineRef == RoutePoint::kBackward) {
        walker->splineDistance = walker->currentSpline->length - walker->splineDistance;
        walker->splineRef = ref;
    }
}

} // namespace Game

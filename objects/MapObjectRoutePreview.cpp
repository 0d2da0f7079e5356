// The route preview of a map object the units cannot reach: the trail from
// the building the units come out of, walked as if the road obstacles were
// not there, and the obstacles on the way.
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/render/Math.h"
#include "gui/PopUpWindow.h"
#include "objects/MapObject.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/people/Human.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kNoRouteLength = 999999.0f;
constexpr float kNoCrossing = 100000.0f;
constexpr int32_t kCrossedBlink = 1;

IntPoint WholePosition(const GameObject& object)
{
    return {static_cast<int32_t>(object.x), static_cast<int32_t>(object.y)};
}

IntPoint Offset(IntPoint point, const DescriptorPoint& by)
{
    return {point.x + by.X, point.y + by.Y};
}

// The huts to search: those whose druid is free, else all of them.
Array<Handle> PreviewHuts(const Level& level)
{
    Array<Handle> free;
    for (const Handle& hut : level.druidHuts) {
        const auto* druid = ObjectAs<Human>(ObjectAs<MapObject>(hut)->OwnDruid());
        if (druid != nullptr && !druid->busy) {
            free.Add(hut);
        }
    }
    return free.Count() > 0 ? free : level.druidHuts;
}

// The start object's placed position plus its first work point, plus its
// build place for a building on one; false without a placement or a point.
bool PreviewStart(const GameObject& start, IntPoint& point)
{
    const GameObjectEditor* placement = start.instanceDescriptor;
    const ObjectEditor* type = start.typeDescriptor;
    if (placement == nullptr || type == nullptr || type->WorkerPoints.Count() == 0) {
        return false;
    }
    point = Offset({placement->X, placement->Y}, type->WorkerPoints.At(0));
    const auto* object = dynamic_cast<const MapObject*>(&start);
    if (const GameObject* place = object != nullptr ? object->BuildPlaceUnder() : nullptr) {
        const IntPoint at = WholePosition(*place);
        point = {point.x + at.x, point.y + at.y};
    }
    return true;
}

float PointDistance(IntPoint a, IntPoint b)
{
    const auto dx = static_cast<float>(b.x - a.x);
    const auto dy = static_cast<float>(b.y - a.y);
    return Math::Sqrt(dx * dx + dy * dy);
}

// In points, from the start through every point of the route.
float PreviewLength(IntPoint start, const Array<RoutePoint>& route)
{
    float length = 0.0f;
    IntPoint from = start;
    for (const RoutePoint& point : route) {
        length += PointDistance(from, {point.x, point.y});
        from = {point.x, point.y};
    }
    return length;
}

struct PreviewPath {
    // Cell columns and rows, as the search gives them.
    Array<RoutePoint> cells;
    // Cell centres and the goal.
    Array<RoutePoint> points;
};

// The shortest path from the start to any work point of the object.
bool FindPreviewPath(LevelMap& map, const MapObject& object, IntPoint start, PreviewPath& best)
{
    float bestLength = 0.0f;
    bool found = false;
    for (const DescriptorPoint& work : object.typeDescriptor->WorkerPoints) {
        const IntPoint goal = Offset(WholePosition(object), work);
        PreviewPath path;
        if (!map.pathMap->FindPath(start, goal, map.previewFlags.begin(), &path.cells, -1)) {
            continue;
        }
        path.points = path.cells;
        map.pathMap->CellsToPoints(path.points, goal);
        // Measured in points on both ends.
        const float length = PreviewLength(start, path.points);
        if (!found || length < bestLength) {
            best = path;
            bestLength = length;
            found = true;
        }
    }
    return found;
}

// The first index of the path on a cell of the obstacle's outline; -1 when
// the path does not cross it.
int32_t FirstCrossing(const LevelMap& map, const GameObject& obstacle,
                      const Array<RoutePoint>& cells)
{
    const GameObjectEditor* placement = obstacle.instanceDescriptor;
    const ObjectEditor* type = placement != nullptr ? placement->TypeDescriptor : nullptr;
    const int32_t set = obstacle.outlineIndex;
    if (type == nullptr || set < 0 || set >= type->UsedPoints.Count()) {
        return -1;
    }
    const IntPoint at = WholePosition(obstacle);
    int32_t first = -1;
    for (const IntPoint& point : type->UsedPoints.At(set)) {
        const auto column =
            static_cast<int32_t>(static_cast<float>(point.x + at.x) / map.pathMap->cellWidth);
        const auto row =
            static_cast<int32_t>(static_cast<float>(point.y + at.y) / map.pathMap->cellHeight);
        if (column < 0 || column >= PathMap::kColumns || row < 0 || row >= PathMap::kRows) {
            continue;
        }
        for (int32_t k = 0; k < cells.Count(); ++k) {
            if (cells.At(k).x == column && cells.At(k).y == row && (first < 0 || k < first)) {
                first = k;
            }
        }
    }
    return first;
}

// Blinks every crossed obstacle; the smallest path index crossed, -1 for none.
int32_t MarkCrossedObstacles(const LevelMap& map, const Array<Handle>& roads,
                             const Array<RoutePoint>& cells)
{
    int32_t first = -1;
    for (const Handle& road : roads) {
        const int32_t crossing = FirstCrossing(map, *ObjectOf(road), cells);
        if (crossing < 0) {
            continue;
        }
        first = first < 0 ? crossing : std::min(first, crossing);
        if (auto* object = ObjectAs<MapObject>(road)) {
            object->MarkCrossedByRoute();
        }
    }
    return first;
}

} // namespace

void MapObject::UpdateRoutePreview()
{
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    if (!usesDruids) {
        BuildRoutePreview(level->mainBuilding);
        return;
    }
    if (typeDescriptor == nullptr || typeDescriptor->WorkerPoints.Count() == 0) {
        return;
    }
    const IntPoint target = Offset(WholePosition(*this), typeDescriptor->WorkerPoints.At(0));
    float best = kNoRouteLength;
    Handle bestHut;
    for (const Handle& hut : PreviewHuts(*level)) {
        const Handle druid = ObjectAs<MapObject>(hut)->OwnDruid();
        if (druid.IsNull()) {
            return;
        }
        float length = 0.0f;
        Level::MeasureRoute(druid, target, length);
        if (length < best) {
            best = length;
            bestHut = hut;
        }
    }
    BuildRoutePreview(bestHut);
}

void MapObject::MarkCrossedByRoute()
{
    SetHighlighted(kCrossedBlink);
}

void MapObject::BuildRoutePreview(Handle start)
{
    ShowRefusal(noPathPopUp, &MapObject::ShowNoPath);
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    auto* map = ObjectAs<LevelMap>(level->levelMap);
    const GameObject* from = ObjectOf(start.IsNull() ? level->mainBuilding : start);
    IntPoint startPoint;
    if (map == nullptr || from == nullptr || typeDescriptor == nullptr ||
        !PreviewStart(*from, startPoint)) {
        return;
    }
    Array<Handle> roads;
    Array<Handle> others;
    for (const Handle& object : map->blockers) {
        (ObjectOf(object)->roadObstacle ? roads : others).Add(object);
    }
    // The live cells stay as they are: units walk on them meanwhile.
    map->SetBlockedCells(map->previewFlags, others);
    PreviewPath path;
    if (FindPreviewPath(*map, *this, startPoint, path)) {
        const int32_t crossing = MarkCrossedObstacles(*map, roads, path.cells);
        const FloatPoint end = crossing < 0
                                   ? FloatPoint{kNoCrossing, kNoCrossing}
                                   : FloatPoint{static_cast<float>(path.points.At(crossing).x),
                                                static_cast<float>(path.points.At(crossing).y)};
        path.points.InsertAt(0, RoutePoint{startPoint.x, startPoint.y, 0, -1});
        map->pathMap->SmoothRoute(map->previewFlags.begin(), path.points);
        GameScreen::Add(Handle(level->ownIndex), NewPathObject(path.points, end));
    }
}

} // namespace Game

// Route requests of units: from the foot point, or for a unit on a path from
// whichever end of the path gives the shorter way, and for the way home from
// the nearest cell the workers reach.
#include "units/navigation/LevelMap.h"

#include "framework/render/Math.h"
#include "objects/ActiveObject.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"

namespace Game {

namespace {

// The rings searched for a reached cell around a unit that has no route.
constexpr int32_t kWidestRing = 99;

// The hot spot is an offset from the unit's position; the sum is cut to whole map units.
IntPoint FootPointOf(const GameObject& unit)
{
    const FloatPoint hot = unit.GetHotSpot();
    return {static_cast<int32_t>(unit.x + hot.x), static_cast<int32_t>(unit.y + hot.y)};
}

const uint8_t* FlagsOf(const Array<uint8_t>& flags)
{
    // Flags that do not have one entry per cell are passed on as null, so a search never gets an
    // array of the wrong size.
    return flags.Count() == PathMap::kCellCount ? flags.begin() : nullptr;
}

} // namespace

bool LevelMap::RouteFrom(PathMap& map, const Array<uint8_t>& flags, IntPoint foot, IntPoint target,
                         Array<RoutePoint>& route, int32_t unit)
{
    if (!map.FindPath(foot, target, FlagsOf(flags), &route, unit)) {
        return false;
    }
    map.CellsToPoints(route, target);
    // The foot point is put in front so that smoothing can also straighten the way from the unit
    // to the first cell. It is taken out afterwards because the unit already stands there. The -1
    // marks a point that is not reached along a path.
    route.InsertAt(0, {foot.x, foot.y, map.CellAt(map.PointToCell(foot)).value, -1});
    map.SmoothRoute(FlagsOf(flags), route);
    route.RemoveAt(0);
    return true;
}

bool LevelMap::FindRoute(const Handle& unit, IntPoint target, Array<RoutePoint>& route,
                         bool fallback)
{
    route.Clear();
    const GameObject* object = ObjectOf(unit);
    if (object == nullptr) {
        return false;
    }
    const IntPoint foot = FootPointOf(*object);
    // A unit that is no ActiveObject, or is on no path, takes the plain search from its foot
    // point.
    const auto* walker = dynamic_cast<const ActiveObject*>(object);
    const bool found =
        walker != nullptr && walker->currentSpline
            ? RouteAlongSpline(*walker, target, route)
            : RouteFrom(*pathMap.Get(), cellFlags, foot, target, route, unit.Index());
    if (found) {
        return true;
    }
    if (fallback && RouteFromNearestReach(foot, target, route, unit.Index())) {
        return true;
    }
    // A failed attempt may have left points behind, so the caller gets an empty route together
    // with false.
    route.Clear();
    return false;
}

bool LevelMap::RouteFromEnd(IntPoint end, IntPoint target, const RoutePoint& first,
                            Array<RoutePoint>& route, int32_t unit)
{
    if (!pathMap->FindPath(end, target, FlagsOf(cellFlags), &route, unit)) {
        return false;
    }
    pathMap->CellsToPoints(route, target);
    pathMap->SmoothRoute(FlagsOf(cellFlags), route);
    // Added after smoothing, which therefore cannot cut the path's end out. Unlike the foot point
    // in RouteFrom it stays in the route, since the unit still has to walk along the path to get
    // there.
    route.InsertAt(0, first);
    return true;
}

// Back to the end the unit came from, or on to the one it walks towards: the
// second when it is no longer counting the path's rest.
bool LevelMap::RouteAlongSpline(const ActiveObject& unit, IntPoint target, Array<RoutePoint>& route)
{
    const Spline& spline = *unit.currentSpline;
    if (spline.points.Count() == 0) {
        return false;
    }
    const int32_t ref = unit.splineRef;
    // References below kBackward run from the first point to the last; the same index plus
    // kBackward runs the other way. Path 3 is thus 3 or kBackward + 3, and back is the opposite of
    // the unit's present direction.
    const bool forward = ref < RoutePoint::kBackward;
    const IntPoint first = spline.points.At(0);
    const IntPoint last = spline.points.At(spline.points.Count() - 1);
    const IntPoint from = forward ? first : last;
    const IntPoint to = forward ? last : first;
    const int32_t back = forward ? ref + RoutePoint::kBackward : ref - RoutePoint::kBackward;
    Array<RoutePoint> turning;
    Array<RoutePoint> going;
    const bool turns =
        RouteFromEnd(from, target, {from.x, from.y, unit.splineKind, back}, turning, unit.ownIndex);
    const bool goes =
        RouteFromEnd(to, target, {to.x, to.y, unit.splineKind, ref}, going, unit.ownIndex);
    if (!turns && !goes) {
        return false;
    }
    bool goOn = goes;
    if (turns && goes) {
        const float walked = unit.splineDistance;
        // RouteLength leaves out the way to the first point, so the part of the path still to walk
        // is added here. On a path of 100 with 30 walked, routes of 50 onwards and 100 back
        // compare as 120 to 130, and the unit goes on. A tie also goes on.
        goOn = RouteLength(going) + (spline.length - walked) <= RouteLength(turning) + walked;
    }
    route = goOn ? going : turning;
    return true;
}

bool LevelMap::RouteFromNearestReach(IntPoint foot, IntPoint target, Array<RoutePoint>& route,
                                     int32_t unit)
{
    // This cell is not clamped to the grid; probe checks the bounds of each cell it is given.
    const IntPoint centre = {
        static_cast<int32_t>(static_cast<float>(foot.x) / pathMap->cellWidth),
        static_cast<int32_t>(static_cast<float>(foot.y) / pathMap->cellHeight)};
    IntPoint found = {-1, -1};
    const auto probe = [&](int32_t c, int32_t r) {
        // The first hit is kept, so later probes in the same ring change nothing.
        if (found.x < 0 && c >= 0 && c < PathMap::kColumns && r >= 0 && r < PathMap::kRows &&
            (cellFlags.At(r * PathMap::kColumns + c) & kWorkersReach) != 0) {
            found = {c, r};
        }
    };
    // Square rings grow outwards from 1, so the unit's own cell is not tried. Nearest means the
    // fewest rings, with a diagonal neighbour as near as a straight one.
    for (int32_t k = 1; k <= kWidestRing && found.x < 0; ++k) {
        for (int32_t c = centre.x - k; c <= centre.x + k; ++c) {
            probe(c, centre.y - k);
            probe(c, centre.y + k);
        }
        // The corners were covered by the columns above, so the rows leave them out: ring 1 probes
        // 6 cells there and 2 here, 8 in all.
        for (int32_t r = centre.y - k + 1; r < centre.y + k; ++r) {
            probe(centre.x - k, r);
            probe(centre.x + k, r);
        }
    }
    // The search starts at the centre of the found cell instead of the foot point, and the result
    // is left unsmoothed.
    if (found.x < 0 ||
        !pathMap->FindPath(pathMap->CellCentre(found), target, FlagsOf(cellFlags), &route, unit)) {
        return false;
    }
    pathMap->CellsToPoints(route, target);
    return true;
}

float LevelMap::RouteLength(const Array<RoutePoint>& route)
{
    float length = 0.0f;
    // Starting at 1 gives 0 for an empty route or a single point.
    for (int32_t i = 1; i < route.Count(); ++i) {
        const RoutePoint& point = route.At(i);
        if (point.splineRef >= 0) {
            // A point reached along a path counts the path's full length in place of the straight
            // distance; the remainder drops the direction from the reference. Points (0, 0) and
            // (3, 4), then one at the end of a path of length 20, give 5 + 20 = 25.
            length += GetSpline(point.splineRef % RoutePoint::kBackward)->length;
            continue;
        }
        const RoutePoint& before = route.At(i - 1);
        const auto dx = static_cast<float>(point.x - before.x);
        const auto dy = static_cast<float>(point.y - before.y);
        length += Math::Sqrt(dx * dx + dy * dy);
    }
    return length;
}

} // namespace Game

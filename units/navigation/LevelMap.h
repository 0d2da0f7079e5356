#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/Map.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/data/IntPoint.h"
#include "metadata/native/LevelSettings.h"
#include "units/navigation/RoutePoint.h"

#include <cstdint>

class PathMap;

namespace Game {

class ActiveObject;
class GameObject;
class ObjectEditor;
class Spline;
namespace Metadata {
class LevelMap;
} // namespace Metadata

// The walk grid of the level being played: the level's navigation map with
// the cells its objects block, the cells the workers and the druids reach
// from their homes, the objects that can therefore be worked on, the level
// paths that are open, and the route requests of units. Every change of the
// map (an object built, burnt or removed, a path opened or closed) calls
// Refresh, which also plans the registered tasks' routes again.
class LevelMap : public __BaseClass__ {
public:
    static constexpr uint8_t kBlocked = 1;
    static constexpr uint8_t kWorkersReach = 2;
    static constexpr uint8_t kDruidsReach = 4;

    // While one of these lives, refreshes asked for are put off; the last
    // one to go runs one refresh for all of them.
    class RefreshBatch {
    public:
        explicit RefreshBatch(LevelMap& map);
        ~RefreshBatch();
        RefreshBatch(const RefreshBatch&) = delete;
        RefreshBatch& operator=(const RefreshBatch&) = delete;

    private:
        LevelMap& m_map;
    };

    LevelMap(const String& mapPath, MetadataNative::LevelMap* record);
    ~LevelMap() override;

    void Init(const String& mapPath, MetadataNative::LevelMap* record);
    // Rebuilds the spline links when the level's spline list has changed;
    // a ship's own path is no walkers' way and gets none.
    void SyncSplineLinks();
    // The level's upkeep every frame: the spline links, then a refresh when
    // the level's object count or the grid changed.
    void Resize();
    // Bit 0 of each flag from the cells the objects' current cell sets block;
    // nothing unless there is one flag per cell.
    void SetBlockedCells(Array<uint8_t>& flags, const Array<Handle>& objects) const;
    // The points, from the object's position, of the cell set it blocks now:
    // its placed kind's set, whatever kind it has taken since. Null for none.
    static const Array<IntPoint>* BlockedPoints(const GameObject& object);
    // The workers' or the druids' reach bit on every cell of the flags from
    // which a unit walks to the start.
    void FloodFill(Array<uint8_t>& flags, IntPoint start, bool druids);
    // Where the main building's units come out: its placement, moved by the
    // first enter point of its kind.
    static IntPoint HomeEnterPoint(const GameObject& home);
    // Bits 1 and 2 of the flags worked out again from their blocked bits:
    // the cells from which the hall's workers, and the idle huts' druids,
    // walk home. False, the flags untouched, without a main building.
    bool FillReach(Array<uint8_t>& flags);
    // Whether an enter point of the object lies in a cell of the flags that
    // its units (druids for a druids' job) reach.
    bool Reaches(const Array<uint8_t>& flags, const GameObject& object) const;
    // The same, with the enter points of the type given (an object not
    // placed by the level has no placement to take them from).
    bool ReachesAs(const Array<uint8_t>& flags, const GameObject& object,
                   const ObjectEditor& type) const;
    // Blocked cells; with recompute also the tasks' routes (unless kept) and,
    // when the level has a main building, who reaches what.
    void Refresh(bool recompute, bool keepTaskRoutes);
    void RegisterTask(const Handle& task);
    // The task and, recursively, its steps.
    void UnregisterTask(const Handle& task);
    // A route from the unit's foot point to the target, smoothed; for a unit
    // on a path, over whichever end of the path is shorter. With fallback, a
    // unit that has none starts from the nearest cell the workers reach.
    bool FindRoute(const Handle& unit, IntPoint target, Array<RoutePoint>& route, bool fallback);
    // Along the route's points, paths by their lengths; not the way to its
    // first point.
    float RouteLength(const Array<RoutePoint>& route);
    // The first path of the name; a closed one stays closed when the
    // level's spline list is made anew.
    void SetPathEnabled(const String& name, bool enabled);
    HandleOf<Spline> FindPathObject(const String& name);
    // name_0, name_1, ... up to the first number that has no path.
    void FindPathObjectSeries(const String& name, Array<Handle>& list);
    // Level spline i (links kept in step with the list); i outside the list
    // is a ProgramError.
    HandleOf<Spline> GetSpline(int32_t i);
    int32_t GetSplineCount() const;
    // The cell index of a point, clamped to the grid.
    int32_t CellIndexOf(IntPoint point) const;

    // The flood fill on any grid: the bit is set on every cell from which a
    // unit can walk to the start; a path reserved by a unit counts as open
    // while ownerIdle says that unit is idle. Gives the number of cells.
    static int32_t Fill(PathMap& map, Array<uint8_t>& flags, IntPoint start, uint8_t bit,
                        bool (*ownerIdle)(int32_t owner));
    // A unit's route on any grid from its foot point, as FindRoute gives one
    // to a unit that is not on a path.
    static bool RouteFrom(PathMap& map, const Array<uint8_t>& flags, IntPoint foot, IntPoint target,
                          Array<RoutePoint>& route, int32_t unit);

    // Path names closed and not opened again (the value is always 0).
    ::Map<String, uint8_t> closedPaths;
    int32_t splineRevision = 0;
    HandleOf<Metadata::LevelMap> metadata;
    String path;
    // The route preview's blocked cells: its search leaves the live cells alone.
    Array<uint8_t> previewFlags;
    // Bit 0 blocked, bit 1 reached by workers, bit 2 reached by druids.
    Array<uint8_t> cellFlags;
    EngineRef<PathMap> pathMap;
    Array<Handle> blockers;
    Array<Handle> tasks;
    Array<Handle> reachabilityObjects;

private:
    void RecomputeReach();
    bool RouteAlongSpline(const ActiveObject& unit, IntPoint target, Array<RoutePoint>& route);
    bool RouteFromNearestReach(IntPoint foot, IntPoint target, Array<RoutePoint>& route,
                               int32_t unit);
    // The spline's end as an end of its route: the point, its cells' route
    // appended after it.
    bool RouteFromEnd(IntPoint end, IntPoint target, const RoutePoint& first,
                      Array<RoutePoint>& route, int32_t unit);

    int32_t m_batchDepth = 0;
    bool m_refreshPending = false;
    bool m_pendingRecompute = false;
    bool m_pendingKeepRoutes = true;
    int32_t m_objectCount = -1;
};

} // namespace Game

/*
 * Keeps a level's walk grid in step with its objects and paths. Changes come in through Resize,
 * SyncSplineLinks or SetPathEnabled and end in Refresh, which marks blocked cells, plans the
 * tasks' routes and then recomputes reach. RefreshBatch and Refresh share the depth counter and
 * the pending flags, so requests made during a batch or a running refresh are merged into one
 * later run. Closed paths are remembered by name, because the spline objects can be replaced when
 * the list changes.
 */
#include "units/navigation/LevelMap.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "metadata/wrappers/LevelMap.h"
#include "objects/GameObject.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"

#include <vector>

namespace Game {

namespace {

// Every ship's path name holds this ("ship_path_", "air_ship_path_",
// "cargo_ship_path_undock_", ...).
const char* const kVesselPathMark = "ship_path_";

// A ship sails its path over water, or flies it: a walker following it
// would cross the river with the ship.
bool IsVesselPath(const Spline& spline)
{
    return spline.metadata->Name.FindString(String(kVesselPathMark)) >= 0;
}

} // namespace

LevelMap::RefreshBatch::RefreshBatch(LevelMap& map) : m_map(map)
{
    ++m_map.m_batchDepth;
}

LevelMap::RefreshBatch::~RefreshBatch()
{
    // Only the outermost batch goes on, and only if a refresh was asked for meanwhile.
    if (--m_map.m_batchDepth > 0 || !m_map.m_refreshPending) {
        return;
    }
    const bool recompute = m_map.m_pendingRecompute;
    const bool keepTaskRoutes = m_map.m_pendingKeepRoutes;
    // The flags are reset before the call because Refresh opens a batch of its own: a request
    // still marked pending would start another refresh when that batch ends, without end. Keeping
    // routes starts as true, the neutral value for the && that merges requests.
    m_map.m_refreshPending = false;
    m_map.m_pendingRecompute = false;
    m_map.m_pendingKeepRoutes = true;
    m_map.Refresh(recompute, keepTaskRoutes);
}

LevelMap::LevelMap(const String& mapPath, MetadataNative::LevelMap* record)
{
    blockers.SetGrowBy(16);
    tasks.SetGrowBy(16);
    reachabilityObjects.SetGrowBy(16);
    Init(mapPath, record);
}

// The links of the cached map are rebuilt by the next walk grid over it.
LevelMap::~LevelMap() = default;

void LevelMap::Init(const String& mapPath, MetadataNative::LevelMap* record)
{
    metadata = New<Metadata::LevelMap>(record);
    path = mapPath;
    pathMap = Resources::GetNavigationMap(path);
    cellFlags.Resize(PathMap::kCellCount);
    previewFlags.Resize(PathMap::kCellCount);
    splineRevision = 0;
    // A map shared with an earlier level still links that level's splines.
    pathMap->SetSplineLinks({});
    // A list still at revision 0 matches splineRevision and makes this return at once, so the
    // clearing above is what removes the old links in that case.
    SyncSplineLinks();
}

void LevelMap::SyncSplineLinks()
{
    const int32_t revision = metadata->record->Splines.Revision;
    if (revision == splineRevision) {
        return;
    }
    // Stored before the work, so that a GetSpline call made during the refresh below finds the
    // revision current and does not rebuild again.
    splineRevision = revision;
    std::vector<SplineLinkSpec> specs;
    for (int32_t i = 0; i < metadata->GetSplineCount(); ++i) {
        const HandleOf<Spline> spline = metadata->GetSpline(i);
        const Array<IntPoint>& points = spline->points;
        if (points.Count() < 2 || IsVesselPath(*spline)) {
            continue;
        }
        const IntPoint first = pathMap->PointToCell(points.At(0));
        const IntPoint last = pathMap->PointToCell(points.At(points.Count() - 1));
        // i is the index in the whole spline list, so skipped paths leave gaps: if path 1 is a
        // ship's, the specs carry 0 and 2.
        specs.push_back({i, first.x, first.y, last.x, last.y, spline.Get(),
                         static_cast<uint8_t>(spline->metadata->Directed ? 1 : 0)});
    }
    pathMap->SetSplineLinks(specs);
    // The closed state lives in the spline object, so it is put back by name after a list change.
    // A name that no longer has a path is passed over but stays in closedPaths.
    for (const auto& closed : closedPaths) {
        if (const HandleOf<Spline> spline = FindPathObject(closed.key)) {
            spline->enabled = 0;
        }
    }
    if (closedPaths.Count() > 0) {
        Refresh(true, false);
    }
}

void LevelMap::Resize()
{
    SyncSplineLinks();
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    const int32_t count = level != nullptr ? level->objects.Count() : 0;
    const bool regrid = cellFlags.Count() != PathMap::kCellCount;
    if (regrid) {
        cellFlags.Resize(PathMap::kCellCount);
    }
    // m_objectCount starts at -1, so the first call refreshes even in a level with no objects.
    if (count != m_objectCount || regrid) {
        m_objectCount = count;
        Refresh(true, false);
    }
}

const Array<IntPoint>* LevelMap::BlockedPoints(const GameObject& object)
{
    const GameObjectEditor* placement = object.instanceDescriptor;
    const ObjectEditor* type = placement != nullptr ? placement->TypeDescriptor : nullptr;
    const int32_t set = object.outlineIndex;
    if (type == nullptr || set < 0 || set >= type->UsedPoints.Count()) {
        return nullptr;
    }
    return &type->UsedPoints.At(set);
}

void LevelMap::SetBlockedCells(Array<uint8_t>& flags, const Array<Handle>& objects) const
{
    if (flags.Count() != PathMap::kCellCount) {
        return;
    }
    // Only the blocked bit is cleared; the reach bits in the same byte stay until FillReach works
    // them out again.
    for (uint8_t& flag : flags) {
        flag &= static_cast<uint8_t>(~kBlocked);
    }
    for (const Handle& handle : objects) {
        const GameObject* object = ObjectOf(handle);
        const Array<IntPoint>* points = BlockedPoints(*object);
        if (points == nullptr) {
            continue;
        }
        const auto x = static_cast<int32_t>(object->x);
        const auto y = static_cast<int32_t>(object->y);
        for (const IntPoint& point : *points) {
            // With cells 10 wide, an object at 95 and a point at 12 give 107, column 10. Points
            // off the grid are dropped by the check below, not moved to its edge.
            const auto column =
                static_cast<int32_t>(static_cast<float>(x + point.x) / pathMap->cellWidth);
            const auto row =
                static_cast<int32_t>(static_cast<float>(y + point.y) / pathMap->cellHeight);
            if (column >= 0 && column < PathMap::kColumns && row >= 0 && row < PathMap::kRows) {
                flags.At(row * PathMap::kColumns + column) |= kBlocked;
            }
        }
    }
}

void LevelMap::Refresh(bool recompute, bool keepTaskRoutes)
{
    if (m_batchDepth > 0) {
        m_refreshPending = true;
        m_pendingRecompute = m_pendingRecompute || recompute;
        // A request without recompute has no say about routes. Refresh(false, false) followed by
        // Refresh(true, true) therefore still keeps them, while one Refresh(true, false) is enough
        // to have them planned again.
        m_pendingKeepRoutes = m_pendingKeepRoutes && (keepTaskRoutes || !recompute);
        return;
    }
    // Opened only after the depth check, or this call would put itself off. While it lives, a
    // Refresh caused by planning a route is queued instead of recursing, and runs when the batch
    // ends.
    RefreshBatch batch(*this);
    // Blocked cells come first, since both the route search and the reach fill read them.
    SetBlockedCells(cellFlags, blockers);
    if (!recompute) {
        return;
    }
    if (!keepTaskRoutes) {
        // An index with the count read each turn stays usable should planning change the list.
        for (int32_t i = 0; i < tasks.Count(); ++i) {
            const HandleOf<Task> task(tasks.At(i));
            task->PlanRoute();
        }
    }
    RecomputeReach();
}

void LevelMap::RegisterTask(const Handle& task)
{
    tasks.Add(task);
}

void LevelMap::UnregisterTask(const Handle& task)
{
    if (const int32_t at = tasks.IndexOf(task); at >= 0) {
        tasks.RemoveAt(at);
    }
    // The steps are visited even when the task itself was not in the list, so steps registered on
    // their own are removed as well.
    for (const Handle& step : HandleOf<Task>(task)->steps) {
        UnregisterTask(step);
    }
}

void LevelMap::SetPathEnabled(const String& name, bool enabled)
{
    const HandleOf<Spline> spline = FindPathObject(name);
    if (!spline) {
        return;
    }
    spline->enabled = enabled ? 1 : 0;
    Refresh(true, false);
    const int32_t at = closedPaths.IndexOfKey(name);
    // The name is added or removed only on a real change, so closing a path twice keeps one entry.
    // An unknown name returned earlier and is not remembered.
    if (!enabled && at < 0) {
        closedPaths.Insert(name, 0);
    } else if (enabled && at >= 0) {
        closedPaths.RemoveAt(at);
    }
}

HandleOf<Spline> LevelMap::FindPathObject(const String& name)
{
    for (int32_t i = 0; i < metadata->GetSplineCount(); ++i) {
        HandleOf<Spline> spline = metadata->GetSpline(i);
        if (spline->metadata->Name == name) {
            return spline;
        }
    }
    return {};
}

// Matches are appended to whatever the list already holds. With "gate", the paths gate_0, gate_1
// and gate_3 give only the first two, as the gap at 2 ends the search.
void LevelMap::FindPathObjectSeries(const String& name, Array<Handle>& list)
{
    if (name.IsEmpty()) {
        return;
    }
    for (int32_t i = 0;; ++i) {
        const HandleOf<Spline> spline = FindPathObject(name + String("_") + String::FromInt(i, 0));
        if (!spline) {
            return;
        }
        list.Add(spline);
    }
}

HandleOf<Spline> LevelMap::GetSpline(int32_t i)
{
    SyncSplineLinks();
    return metadata->GetSpline(i);
}

int32_t LevelMap::GetSplineCount() const
{
    return metadata->GetSplineCount();
}

int32_t LevelMap::CellIndexOf(IntPoint point) const
{
    const IntPoint cell = pathMap->PointToCell(point);
    // Cells are stored row by row: column 3 of row 2 is 2 * kColumns + 3.
    return cell.y * PathMap::kColumns + cell.x;
}

} // namespace Game

// Road obstacles and broken crossings that close no way. A crossing by
// impassable ground, and a road obstacle between two pieces of it near by
// (the water either side of a causeway, the rocks of a pass), is there to
// close the way past it: when the level places something behind it (an
// object whose way from the hall crosses it or passes right beside it, the
// way found as if no obstacle stood), clearing
// it once the settlers reach it must let them reach cells beyond its own, or
// bring some cell nearer by more than a walk around it. Obstacles are cleared
// in the order the settlers reach them, those reached together at once, each
// judged with the others still standing.
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/main/TerrainKinds.h"
#include "framework/render/Math.h"
#include "tools/levelplay/LevelChecks.h"
#include "tools/levelplay/LevelReach.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace levelplay {

namespace {

using Game::GameObject;
using Game::LevelMap;

constexpr int32_t kUnreached = INT32_MAX;
// How near impassable ground must come to an obstacle, in cells, for it to
// stand in a passage.
constexpr int32_t kPassageWidth = 2;

std::string Named(const GameObject& object)
{
    const Game::GameObjectEditor* placed = object.instanceDescriptor;
    return KindName(object) + " at " +
           (placed != nullptr ? std::to_string(placed->X) + "," + std::to_string(placed->Y) : "?");
}

// The cells and those within the given number of steps of them; -1 stands
// for any past the map's edge.
std::set<int32_t> Widened(const std::set<int32_t>& cells, int32_t reach)
{
    std::set<int32_t> widened;
    for (const int32_t cell : cells) {
        const int32_t column = cell % PathMap::kColumns;
        const int32_t row = cell / PathMap::kColumns;
        for (int32_t dy = -reach; dy <= reach; ++dy) {
            for (int32_t dx = -reach; dx <= reach; ++dx) {
                const bool inside = column + dx >= 0 && column + dx < PathMap::kColumns &&
                                    row + dy >= 0 && row + dy < PathMap::kRows;
                widened.insert(inside ? (row + dy) * PathMap::kColumns + column + dx : -1);
            }
        }
    }
    return widened;
}

// The impassable ground of the walk map in pieces (cells joined by a side
// or a corner): each cell's piece, -1 for a cell one may walk; the ground
// past the map's edge is a piece of its own.
class ImpassablePieces {
public:
    static constexpr int32_t kWalkable = -1;
    static constexpr int32_t kPastTheEdge = -2;

    explicit ImpassablePieces(PathMap& map) : m_piece(PathMap::kCellCount, kWalkable)
    {
        std::vector<int32_t> open;
        int32_t pieces = 0;
        for (int32_t cell = 0; cell < PathMap::kCellCount; ++cell) {
            if (m_piece[size_t(cell)] != kWalkable || Walkable(map, cell)) {
                continue;
            }
            m_piece[size_t(cell)] = pieces;
            open.assign(1, cell);
            while (!open.empty()) {
                const int32_t at = open.back();
                open.pop_back();
                for (int32_t j = 0; j < 8; ++j) {
                    const int32_t next = Step(at, j);
                    if (next >= 0 && m_piece[size_t(next)] == kWalkable && !Walkable(map, next)) {
                        m_piece[size_t(next)] = pieces;
                        open.push_back(next);
                    }
                }
            }
            ++pieces;
        }
    }

    // The pieces within the given number of cells of the cells.
    std::set<int32_t> Near(const std::set<int32_t>& cells, int32_t reach) const
    {
        std::set<int32_t> near;
        for (const int32_t cell : Widened(cells, reach)) {
            near.insert(cell < 0 ? kPastTheEdge : m_piece[size_t(cell)]);
        }
        near.erase(kWalkable);
        return near;
    }

private:
    static bool Walkable(PathMap& map, int32_t cell)
    {
        return TerrainKinds[map.cells[size_t(cell)].value].passValue != 0;
    }

    // The cell a grid step away; -1 past the edge.
    static int32_t Step(int32_t cell, int32_t j)
    {
        const int32_t column = cell % PathMap::kColumns + PathMap::kStepColumn[j];
        const int32_t row = cell / PathMap::kColumns + PathMap::kStepRow[j];
        return column >= 0 && column < PathMap::kColumns && row >= 0 && row < PathMap::kRows
                   ? row * PathMap::kColumns + column
                   : -1;
    }

    std::vector<int32_t> m_piece;
};

// The cost of the way from each cell to the hall's door, as the route search
// counts it; kUnreached where there is none.
std::vector<int32_t> WayCosts(PathMap& map, const Array<uint8_t>& flags, IntPoint door)
{
    std::vector<int32_t> costs(PathMap::kCellCount, kUnreached);
    map.ClearSearchFlags();
    using Entry = std::pair<int32_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const IntPoint start = map.PointToCell(door);
    costs[size_t(start.y * PathMap::kColumns + start.x)] = 0;
    open.push({0, start.y * PathMap::kColumns + start.x});
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        if (cost > costs[size_t(index)]) {
            continue;
        }
        NavCell& cell = map.cells[size_t(index)];
        for (int32_t j = 0; j < PathMap::SuccessorCount(cell); ++j) {
            int32_t step = 0;
            int32_t ref = -1;
            const NavCell* next = map.Neighbour(cell, flags.begin(), j, step, ref, false, -1);
            const auto at =
                next != nullptr ? size_t(next->row * PathMap::kColumns + next->column) : 0;
            if (next != nullptr && cost + step < costs[at]) {
                costs[at] = cost + step;
                open.push({cost + step, int32_t(at)});
            }
        }
    }
    return costs;
}

// The state of the level with some obstacles cleared.
struct Cleared {
    LevelReach reach;
    std::vector<int32_t> costs;
};

class WayJudge {
public:
    explicit WayJudge(Game::Level& level)
        : m_level(level), m_map(*Game::ObjectAs<LevelMap>(level.levelMap)),
          m_door(LevelMap::HomeEnterPoint(*Game::ObjectOf(level.mainBuilding))),
          m_pieces(*m_map.pathMap.Get())
    {
        m_free.Resize(PathMap::kCellCount);
        m_map.SetBlockedCells(m_free, BlockersBut(m_map, WayObstacles(level)));
    }

    Cleared With(const std::vector<Handle>& cleared)
    {
        Cleared state{LevelReach(m_level), {}};
        state.reach.Work(cleared);
        state.costs = WayCosts(*m_map.pathMap.Get(), state.reach.Flags(), m_door);
        return state;
    }

    // Whether the obstacle is there to close a way: a crossing by impassable
    // ground, or a road obstacle between two pieces of it.
    bool Closes(const Handle& obstacle)
    {
        const size_t pieces = m_pieces.Near(BlockedCells(m_map, obstacle), kPassageWidth).size();
        return pieces >= (IsCrossing(*Game::ObjectOf(obstacle)) ? 1u : 2u);
    }

    // An object the settlers reach whose way crosses the obstacle or passes
    // right beside it; null for none.
    const GameObject* Behind(const Cleared& state, const Handle& obstacle)
    {
        const std::set<int32_t> cells = Widened(BlockedCells(m_map, obstacle), 1);
        for (const Handle& handle : m_level.objects) {
            const GameObject* object = Game::ObjectOf(handle);
            if (handle != obstacle && object != nullptr && state.reach.Reaches(*object) &&
                WayCrosses(*object, cells)) {
                return object;
            }
        }
        return nullptr;
    }

    // Clearing it reaches a cell beyond its own, or brings one nearer by
    // more than twice the diagonal of its cells.
    bool Opens(const Cleared& before, std::vector<Handle> cleared, const Handle& obstacle)
    {
        const std::set<int32_t> own = BlockedCells(m_map, obstacle);
        cleared.push_back(obstacle);
        const Cleared after = With(cleared);
        const int32_t walkAround = WalkAround(own);
        for (int32_t cell = 0; cell < PathMap::kCellCount; ++cell) {
            const int32_t then = before.costs[size_t(cell)];
            const int32_t now = after.costs[size_t(cell)];
            if (own.count(cell) == 0 && now != kUnreached &&
                (then == kUnreached || then - now > walkAround)) {
                return true;
            }
        }
        return false;
    }

private:
    bool WayCrosses(const GameObject& object, const std::set<int32_t>& cells)
    {
        for (const Game::DescriptorPoint& enter : object.typeDescriptor->EnterPoints) {
            const IntPoint at = {int32_t(object.x) + enter.X, int32_t(object.y) + enter.Y};
            Array<RoutePoint> route;
            if (m_map.pathMap->FindPath(m_door, at, m_free.begin(), &route, -1) &&
                std::any_of(route.begin(), route.end(), [&](const RoutePoint& point) {
                    return cells.count(point.y * PathMap::kColumns + point.x) != 0;
                })) {
                return true;
            }
        }
        return false;
    }

    int32_t WalkAround(const std::set<int32_t>& cells) const
    {
        if (cells.empty()) {
            return 0;
        }
        int32_t left = PathMap::kColumns, right = 0, top = PathMap::kRows, bottom = 0;
        for (const int32_t cell : cells) {
            left = std::min(left, cell % PathMap::kColumns);
            right = std::max(right, cell % PathMap::kColumns);
            top = std::min(top, cell / PathMap::kColumns);
            bottom = std::max(bottom, cell / PathMap::kColumns);
        }
        const auto w = float(right - left + 1);
        const auto h = float(bottom - top + 1);
        return 2 * PathMap::StepCost(false, 255) * int32_t(Math::Sqrt(w * w + h * h) + 1.0f);
    }

    Game::Level& m_level;
    LevelMap& m_map;
    IntPoint m_door;
    ImpassablePieces m_pieces;
    // Blocked by all but the obstacles: the ways as the route preview finds them.
    Array<uint8_t> m_free;
};

std::vector<Handle> Reached(const LevelReach& reach, const std::vector<Handle>& objects)
{
    std::vector<Handle> reached;
    for (const Handle& object : objects) {
        if (reach.Reaches(*Game::ObjectOf(object))) {
            reached.push_back(object);
        }
    }
    return reached;
}

} // namespace

void CheckWays(Game::Level& level, LevelProblems& problems)
{
    if (Game::ObjectOf(level.mainBuilding) == nullptr ||
        Game::ObjectAs<LevelMap>(level.levelMap) == nullptr) {
        return;
    }
    WayJudge judge(level);
    std::vector<Handle> standing = WayObstacles(level);
    std::vector<Handle> cleared;
    for (;;) {
        const Cleared state = judge.With(cleared);
        const std::vector<Handle> reached = Reached(state.reach, standing);
        if (reached.empty()) {
            return;
        }
        for (const Handle& obstacle : reached) {
            if (!judge.Closes(obstacle) || judge.Opens(state, cleared, obstacle)) {
                continue;
            }
            if (const GameObject* behind = judge.Behind(state, obstacle)) {
                problems.Report(Named(*Game::ObjectOf(obstacle)) +
                                " closes no way: the settlers walk around it to " + Named(*behind));
            }
        }
        for (const Handle& obstacle : reached) {
            cleared.push_back(obstacle);
            standing.erase(std::find(standing.begin(), standing.end(), obstacle));
        }
    }
}

} // namespace levelplay

// The route search: A* over the cells and the spline links, run backwards
// from the target so that the parents lead from the start in walking order.
#include "units/navigation/PathMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// An open cell as one number in the order the search takes them: the lowest
// key first, among equal keys the latest inserted; the cell's index in the low
// bits. Eight bytes an entry keep the heap's moves cheap.
using OpenEntry = uint64_t;
constexpr int kIndexBits = 16;
constexpr int kInsertionBits = 20;
constexpr int kKeyShift = kIndexBits + kInsertionBits;
constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
constexpr uint32_t kLastInsertion = (uint32_t{1} << kInsertionBits) - 1;
constexpr uint64_t kKeyLimit = (uint64_t{1} << (64 - kKeyShift)) - 1;
static_assert(PathMap::kCellCount <= (1 << kIndexBits));

// The open list of every search, a binary heap kept between searches for its
// storage. A cell whose cost drops is inserted again; its older entry, whose
// key no longer matches, is passed over when it comes up.
std::vector<OpenEntry> g_openList;
uint32_t g_inserted = 0;

// Keys past the limit (never reached on a 102 x 76 grid) share the last one.
uint64_t OpenKey(int32_t key)
{
    return std::min(static_cast<uint64_t>(std::max(key, 0)), kKeyLimit);
}

void InsertOpen(int32_t key, const NavCell& cell)
{
    // A search inserts far fewer cells than the insertion field holds.
    const uint64_t insertion = kLastInsertion - std::min(g_inserted++, kLastInsertion);
    const auto index = static_cast<uint64_t>(cell.row * PathMap::kColumns + cell.column);
    g_openList.push_back(OpenKey(key) << kKeyShift | insertion << kIndexBits | index);
    std::push_heap(g_openList.begin(), g_openList.end(), std::greater<>());
}

// The next open cell; null when none is left.
NavCell* TakeOpen(NavCell* cells)
{
    while (!g_openList.empty()) {
        std::pop_heap(g_openList.begin(), g_openList.end(), std::greater<>());
        const OpenEntry entry = g_openList.back();
        g_openList.pop_back();
        NavCell& cell = cells[entry & kIndexMask];
        if ((cell.searchFlags & PathMap::kOpen) != 0 &&
            entry >> kKeyShift == OpenKey(cell.cost + cell.estimate)) {
            return &cell;
        }
    }
    return nullptr;
}

int32_t EstimateTo(const NavCell& cell, const NavCell& goal)
{
    return 10 * (std::abs(cell.column - goal.column) + std::abs(cell.row - goal.row));
}

} // namespace

bool PathMap::FindPath(IntPoint from, IntPoint to, const uint8_t* flags, Array<RoutePoint>* route,
                       int32_t unit)
{
    NavCell& start = CellAt(PointToCell(to));
    NavCell& goal = CellAt(PointToCell(from));
    if (&start == &goal) {
        return true;
    }
    if (!IsPassable(start, flags)) {
        return false;
    }
    s_goal = &goal;
    ClearSearchFlags();
    start.searchFlags |= kOpen;
    start.parent = nullptr;
    start.cost = 0;
    start.arrivalRef = -1;
    start.estimate = EstimateTo(start, goal);
    g_inserted = 0;
    InsertOpen(start.estimate, start);
    bool found = false;
    NavCell* taken = nullptr;
    while (!found && (taken = TakeOpen(cells.data())) != nullptr) {
        NavCell& cell = *taken;
        cell.searchFlags = static_cast<uint8_t>((cell.searchFlags & ~kOpen) | kClosed);
        const int32_t count = SuccessorCount(cell);
        for (int32_t j = 0; j < count && !found; ++j) {
            int32_t cost = 0;
            int32_t ref = -1;
            NavCell* next = Neighbour(cell, flags, j, cost, ref, &cell == &start, unit);
            if (next == nullptr) {
                continue;
            }
            const int32_t g = cell.cost + cost;
            if ((next->searchFlags & kOpen) == 0) {
                next->parent = &cell;
                next->cost = g;
                next->arrivalRef = ref;
                next->estimate = EstimateTo(*next, goal);
                next->searchFlags |= kOpen;
                InsertOpen(g + next->estimate, *next);
                found = next->estimate == 0;
            } else if (g < next->cost) {
                next->parent = &cell;
                next->cost = g;
                next->arrivalRef = ref;
                InsertOpen(g + next->estimate, *next);
            }
        }
    }
    s_goal = nullptr;
    g_openList.clear();
    if (found && route != nullptr) {
        AppendRoute(goal, *route);
    }
    return found;
}

// The cells from the goal's parent to the start, each with the ref of the
// link walked into it; the start only when it was left over a link.
void PathMap::AppendRoute(const NavCell& goal, Array<RoutePoint>& route) const
{
    const NavCell* before = &goal;
    for (const NavCell* cell = goal.parent; cell != nullptr; cell = cell->parent) {
        if (cell->parent != nullptr || before->arrivalRef != -1) {
            route.Add({cell->column, cell->row, cell->value, before->arrivalRef});
        }
        before = cell;
    }
}

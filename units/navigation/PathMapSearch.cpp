// The route search: A* over the cells and the spline links, run backwards
// from the target so that the parents lead from the start in walking order.
#include "units/navigation/PathMap.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct OpenEntry {
    int32_t key;
    NavCell* cell;
};

// The open list of every search, kept between searches for its storage. It is
// stored back to front: the cell taken next is the last entry, and among
// equal keys the latest inserted is taken first.
std::vector<OpenEntry> g_openList;

void InsertOpen(int32_t key, NavCell* cell)
{
    const auto at = std::partition_point(g_openList.begin(), g_openList.end(),
                                         [key](const OpenEntry& e) { return e.key >= key; });
    g_openList.insert(at, OpenEntry{key, cell});
}

void RemoveOpen(const NavCell* cell)
{
    for (auto at = g_openList.end(); at != g_openList.begin();) {
        --at;
        if (at->cell == cell) {
            g_openList.erase(at);
            return;
        }
    }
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
    InsertOpen(start.estimate, &start);
    bool found = false;
    while (!g_openList.empty() && !found) {
        NavCell& cell = *g_openList.back().cell;
        g_openList.pop_back();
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
                InsertOpen(g + next->estimate, next);
                found = next->estimate == 0;
            } else if (g < next->cost) {
                next->parent = &cell;
                next->cost = g;
                next->arrivalRef = ref;
                RemoveOpen(next);
                InsertOpen(g + next->estimate, next);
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

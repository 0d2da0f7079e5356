// The route search: A* over the cells and the spline links, run backwards
// from the target so that the parents lead from the start in walking order.
#include "units/navigation/PathMap.h"

#include "units/navigation/OpenList.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {

// The search runs on its own copy of the grid, framed by a border of cells
// that cannot be entered so that a step needs no bounds check, and kept in
// compact arrays that stay in the cache where the cells themselves do not.
constexpr int32_t kStride = PathMap::kColumns + 2;
constexpr int32_t kSearchCellCount = kStride * (PathMap::kRows + 2);
constexpr int32_t kStepOffset[8] = {-kStride - 1, -kStride, -kStride + 1, -1, 1,
                                    kStride - 1,  kStride,  kStride + 1};

struct SearchCell {
    // INT32_MAX until the cell is reached.
    int32_t cost;
    uint16_t parent;
    // The pass of the cell's kind; 0 when it cannot be entered or is closed.
    uint8_t pass;
    uint8_t linked;
};

// The cost of each grid step out of a cell, by the cell's pass: worked out
// once rather than divided at every step.
using StepCosts = std::array<int32_t, 8>;
constexpr std::array<StepCosts, 256> kStepCosts = [] {
    std::array<StepCosts, 256> costs{};
    for (int32_t pass = 0; pass < 256; ++pass) {
        for (int32_t j = 0; j < 8; ++j) {
            costs[static_cast<size_t>(pass)][static_cast<size_t>(j)] =
                PathMap::StepCost(PathMap::IsDiagonalStep(j), pass);
        }
    }
    return costs;
}();

// Zero from the start: the border is never written.
std::array<SearchCell, kSearchCellCount> g_cells;
std::array<int32_t, kSearchCellCount> g_arrivalRef;

// An open cell as one number in the order the search takes them: the lowest
// key first, among equal keys the latest inserted; the cell's index in the low
// bits. Eight bytes an entry keep the heap's moves cheap.
constexpr int kIndexBits = 16;
constexpr int kInsertionBits = 20;
constexpr int kKeyShift = kIndexBits + kInsertionBits;
constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
constexpr uint32_t kLastInsertion = (uint32_t{1} << kInsertionBits) - 1;
constexpr uint64_t kKeyLimit = (uint64_t{1} << (64 - kKeyShift)) - 1;
static_assert(kSearchCellCount <= (1 << kIndexBits));

// The open list of every search. A cell whose cost drops is inserted again;
// its older entries sort after the new one, so they come up once the cell is
// closed and are passed over.
OpenList g_openList;
uint32_t g_inserted = 0;

// Keys past the limit (never reached on a 102 x 76 grid) share the last one.
uint64_t OpenKey(int32_t key)
{
    return std::min(static_cast<uint64_t>(std::max(key, 0)), kKeyLimit);
}

void InsertOpen(int32_t key, int32_t index)
{
    // A search inserts far fewer cells than the insertion field holds.
    const uint64_t insertion = kLastInsertion - std::min(g_inserted++, kLastInsertion);
    g_openList.Push(OpenKey(key) << kKeyShift | insertion << kIndexBits |
                    static_cast<uint64_t>(index));
}

// The next open cell; -1 when none is left.
int32_t TakeOpen()
{
    while (!g_openList.Empty()) {
        const auto index = static_cast<int32_t>(g_openList.Pop() & kIndexMask);
        if (g_cells[static_cast<size_t>(index)].pass != 0) {
            return index;
        }
    }
    return -1;
}

int32_t SearchIndex(const NavCell& cell)
{
    return (cell.row + 1) * kStride + cell.column + 1;
}

size_t CellIndex(int32_t index)
{
    return static_cast<size_t>((index / kStride - 1) * PathMap::kColumns + index % kStride - 1);
}

int32_t EstimateTo(int32_t index, int32_t goal)
{
    return 10 * (std::abs(index % kStride - goal % kStride) +
                 std::abs(index / kStride - goal / kStride));
}

// Opens the cell or lowers its cost; true when it is the goal.
bool Reach(int32_t index, int32_t from, int32_t cost, int32_t ref, int32_t goal)
{
    SearchCell& next = g_cells[static_cast<size_t>(index)];
    if (next.pass == 0 || cost >= next.cost) {
        return false;
    }
    next.cost = cost;
    next.parent = static_cast<uint16_t>(from);
    g_arrivalRef[static_cast<size_t>(index)] = ref;
    InsertOpen(cost + EstimateTo(index, goal), index);
    return index == goal;
}

// Copies the route found into the cells, from the goal back to the start.
void KeepRoute(std::vector<NavCell>& cells, int32_t start, int32_t goal)
{
    for (int32_t index = goal;; index = g_cells[static_cast<size_t>(index)].parent) {
        NavCell& cell = cells[CellIndex(index)];
        cell.cost = g_cells[static_cast<size_t>(index)].cost;
        cell.arrivalRef = g_arrivalRef[static_cast<size_t>(index)];
        if (index == start) {
            cell.parent = nullptr;
            return;
        }
        cell.parent = &cells[CellIndex(g_cells[static_cast<size_t>(index)].parent)];
    }
}

} // namespace

bool PathMap::FindPath(IntPoint from, IntPoint to, const uint8_t* flags, Array<RoutePoint>* route,
                       int32_t unit)
{
    NavCell& startCell = CellAt(PointToCell(to));
    NavCell& goalCell = CellAt(PointToCell(from));
    if (&startCell == &goalCell) {
        return true;
    }
    if (!IsPassable(startCell, flags)) {
        return false;
    }
    for (const NavCell& cell : cells) {
        g_cells[static_cast<size_t>(SearchIndex(cell))] = {
            INT32_MAX, 0, PassThrough(cell, flags), static_cast<uint8_t>(!cell.links.empty())};
    }
    const int32_t start = SearchIndex(startCell);
    const int32_t goal = SearchIndex(goalCell);
    // The goal is reached even when it cannot be entered; it is never left.
    g_cells[static_cast<size_t>(goal)].pass = 1;
    g_cells[static_cast<size_t>(start)].cost = 0;
    g_arrivalRef[static_cast<size_t>(start)] = -1;
    g_inserted = 0;
    InsertOpen(EstimateTo(start, goal), start);
    bool found = false;
    for (int32_t taken = 0; !found && (taken = TakeOpen()) >= 0;) {
        SearchCell& cell = g_cells[static_cast<size_t>(taken)];
        const StepCosts& step = kStepCosts[cell.pass];
        cell.pass = 0;
        for (size_t j = 0; j < 8 && !found; ++j) {
            found = Reach(taken + kStepOffset[j], taken, cell.cost + step[j], -1, goal);
        }
        if (cell.linked != 0 && !found) {
            found = ReachOverLinks(taken, start, goal, unit);
        }
    }
    g_openList.Clear();
    if (found) {
        KeepRoute(cells, start, goal);
        if (route != nullptr) {
            AppendRoute(goalCell, *route);
        }
    }
    return found;
}

bool PathMap::ReachOverLinks(int32_t index, int32_t start, int32_t goal, int32_t unit)
{
    NavCell& cell = cells[CellIndex(index)];
    const int32_t cost = g_cells[static_cast<size_t>(index)].cost;
    for (size_t link = 0; link < cell.links.size(); ++link) {
        int32_t length = 0;
        int32_t ref = -1;
        const NavCell* end = LinkEnd(cell, link, index == start, unit, length, ref);
        if (end != nullptr && Reach(SearchIndex(*end), index, cost + length, ref, goal)) {
            return true;
        }
    }
    return false;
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

/*
 * Holds the grid side of the navigation map: where cells lie in the level, what may be entered,
 * and which successors a search finds from a cell. The constructor gives each cell its own column
 * and row, and the flag lookups depend on these matching its index. SetSplineLinks stores each
 * path as two links, one in either end cell, which LinkEnd pairs up again by number. Neighbour
 * puts the grid steps and links under one numbering and passes over cells carrying kClosed until
 * ClearSearchFlags removes that bit.
 */
#include "units/navigation/PathMap.h"

#include "framework/core/ProgramError.h"
#include "framework/main/TerrainKinds.h"

#include <algorithm>

namespace {

int32_t PassOf(const NavCell& cell)
{
    return TerrainKinds[cell.value].passValue;
}

// Longer paths cost this much, so that no sum of costs can overflow.
constexpr float kLongestLinkCost = 100000.0f;

} // namespace

PathMap::PathMap(float width, float height)
    : cells(static_cast<size_t>(kCellCount)), levelWidth(width), levelHeight(height),
      cellWidth(width / static_cast<float>(kColumns)),
      cellHeight(height / static_cast<float>(kRows))
{
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            NavCell& cell = cells[static_cast<size_t>(row * kColumns + column)];
            cell.column = column;
            cell.row = row;
            cell.links.reserve(1);
        }
    }
}

PathMap::~PathMap() = default;

NavCell& PathMap::CellAt(int32_t column, int32_t row)
{
    const int32_t index = row * kColumns + column;
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
        throw ProgramError("navigation cell outside the grid");
    }
    return cells[static_cast<size_t>(index)];
}

IntPoint PathMap::PointToCell(IntPoint point) const
{
    // On a level 1024 wide a cell is about 10.04 wide, so x = 1024 divides to about column 102,
    // one past the grid; the clamp brings it back to 101.
    const auto column = static_cast<int32_t>(static_cast<float>(point.x) / cellWidth);
    const auto row = static_cast<int32_t>(static_cast<float>(point.y) / cellHeight);
    return {std::clamp(column, 0, kColumns - 1), std::clamp(row, 0, kRows - 1)};
}

bool PathMap::IsPassable(const NavCell& cell, const uint8_t* flags)
{
    return PassThrough(cell, flags) != 0;
}

uint8_t PathMap::PassThrough(const NavCell& cell, const uint8_t* flags)
{
    // A blocked cell has no pass whatever its terrain; null flags mean that no object blocks
    // anything.
    if (flags != nullptr && (flags[cell.row * kColumns + cell.column] & kBlocked) != 0) {
        return 0;
    }
    return TerrainKinds[cell.value].passValue;
}

IntPoint PathMap::CellCentre(IntPoint cell) const
{
    // The half moves from the cell's corner to its middle: at width 1024, column 0 gives 5.02,
    // stored as 5.
    return {static_cast<int32_t>((static_cast<float>(cell.x) + 0.5f) * cellWidth),
            static_cast<int32_t>((static_cast<float>(cell.y) + 0.5f) * cellHeight)};
}

void PathMap::CellsToPoints(Array<RoutePoint>& route, IntPoint to) const
{
    // Works in place, so it must run once per route: a second run would take points for cells.
    // Values and link refs stay as they are.
    for (RoutePoint& point : route) {
        const IntPoint centre = CellCentre({point.x, point.y});
        point.x = centre.x;
        point.y = centre.y;
    }
    const IntPoint cell = PointToCell(to);
    route.Add({to.x, to.y, cells[static_cast<size_t>(cell.y * kColumns + cell.x)].value, -1});
}

void PathMap::SetSplineLinks(const std::vector<SplineLinkSpec>& specs)
{
    // Old links go first, so a new call replaces the set instead of adding to it.
    for (NavCell& cell : cells) {
        cell.links.clear();
    }
    for (const SplineLinkSpec& spec : specs) {
        CellAt(spec.firstColumn, spec.firstRow)
            .links.push_back({spec.spline, spec.lastColumn, spec.lastRow, 1, spec.data});
        // Spline 3 leaves ref 3 in its first cell and 10003 in its last; a directed path makes
        // only this second link unusable.
        CellAt(spec.lastColumn, spec.lastRow)
            .links.push_back({spec.spline + RoutePoint::kBackward, spec.firstColumn, spec.firstRow,
                              static_cast<uint8_t>(spec.directed == 0), spec.data});
    }
}

void PathMap::ClearSearchFlags()
{
    for (NavCell& cell : cells) {
        cell.searchFlags &= static_cast<uint8_t>(~kClosed);
    }
}

NavCell* PathMap::Neighbour(NavCell& cell, const uint8_t* flags, int32_t j, int32_t& cost,
                            int32_t& ref, bool firstExpansion, int32_t unit)
{
    // A grid step reports no link. For j from 8 on, the caller must stay below SuccessorCount, as
    // the link index is not checked.
    ref = -1;
    if (j < 8) {
        return GridStep(cell, flags, j, cost);
    }
    return LinkStep(cell, flags, j, cost, ref, firstExpansion, unit);
}

NavCell* PathMap::GridStep(NavCell& cell, const uint8_t* flags, int32_t j, int32_t& cost)
{
    const int32_t column = cell.column + kStepColumn[j];
    const int32_t row = cell.row + kStepRow[j];
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
        return nullptr;
    }
    NavCell& next = cells[static_cast<size_t>(row * kColumns + column)];
    if (!IsPassable(next, flags) || (next.searchFlags & kClosed)) {
        return nullptr;
    }
    // The price comes from the cell being expanded, which in a backwards search is the one walked
    // into. Pass 255 gives 10 straight and 14 diagonal, pass 128 gives 19 and 27.
    cost = StepCost(IsDiagonalStep(j), PassOf(cell));
    return &next;
}

NavCell* PathMap::LinkStep(NavCell& cell, const uint8_t* flags, int32_t j, int32_t& cost,
                           int32_t& ref, bool firstExpansion, int32_t unit)
{
    NavCell* end = LinkEnd(cell, static_cast<size_t>(j - 8), firstExpansion, unit, cost, ref);
    // LinkEnd may already have written cost and ref when this refuses the cell, so they count only
    // with a non-null result.
    if (end == nullptr || !IsPassable(*end, flags) || (end->searchFlags & kClosed)) {
        return nullptr;
    }
    return end;
}

// The link back from the far end decides: a directed path is walked only
// from its first point to its last, except into the cell the search started.
NavCell* PathMap::LinkEnd(NavCell& cell, size_t link, bool firstExpansion, int32_t unit,
                          int32_t& cost, int32_t& ref)
{
    const NavLink& there = cell.links[link];
    NavCell& end = CellAt(there.column, there.row);
    // The remainder strips the direction: 3 and 10003 both give 3, so either link finds its
    // partner.
    const auto back = std::find_if(end.links.begin(), end.links.end(), [&](const NavLink& l) {
        return l.ref % RoutePoint::kBackward == there.ref % RoutePoint::kBackward;
    });
    const SplineLinkData* spline = there.spline;
    if (back == end.links.end() || spline == nullptr || spline->enabled == 0 ||
        (back->usable == 0 && !firstExpansion) || (spline->owner != -1 && spline->owner != unit)) {
        return nullptr;
    }
    // The unit walks from the far cell into this one, so the route needs the far cell's ref, not
    // this cell's.
    ref = back->ref;
    cost = static_cast<int32_t>(std::clamp(spline->length, 0.0f, kLongestLinkCost));
    return &end;
}

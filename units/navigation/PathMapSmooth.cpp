// Route smoothing: points on a straight run go, then points a straight walk
// can skip. Points reached over a spline, and the first and last, stay.
#include "units/navigation/PathMap.h"

#include "framework/main/TerrainKinds.h"
#include "framework/render/Math.h"

#include <cstdlib>
#include <utility>

namespace {

// Largest difference allowed in x and in y between two unit vectors, roughly half a degree of
// turn. After a leg along x, a leg of (200, 1) differs by 0.005 in y and still counts as straight;
// one of (50, 1) differs by 0.02 and does not.
constexpr float kSameDirection = 0.01f;

// The unit vector from a to b; false for two equal points.
bool DirectionBetween(const RoutePoint& a, const RoutePoint& b, float& x, float& y)
{
    const auto dx = static_cast<float>(b.x - a.x);
    const auto dy = static_cast<float>(b.y - a.y);
    const float length = Math::Sqrt(dx * dx + dy * dy);
    // Equal points have no direction and would divide by zero. OnOneLine then answers false, so
    // the first pass of SmoothRoute keeps them.
    if (length == 0.0f) {
        return false;
    }
    x = dx / length;
    y = dy / length;
    return true;
}

bool OnOneLine(const RoutePoint& a, const RoutePoint& b, const RoutePoint& c)
{
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    return DirectionBetween(a, b, x1, y1) && DirectionBetween(b, c, x2, y2) &&
           std::abs(x1 - x2) < kSameDirection && std::abs(y1 - y2) < kSameDirection;
}

uint8_t PassOfKind(const NavCell& cell)
{
    return TerrainKinds[cell.value].passValue;
}

} // namespace

void PathMap::SmoothRoute(const uint8_t* flags, Array<RoutePoint>& route)
{
    for (int32_t i = 0; i < route.Count() - 2;) {
        const RoutePoint& b = route.At(i + 1);
        const RoutePoint& c = route.At(i + 2);
        // c's reference matters as well: it says how c is reached from the point before it, so
        // removing b would change where that spline walk starts.
        if (b.splineRef == -1 && c.splineRef == -1 && OnOneLine(route.At(i), b, c)) {
            // i stays put, so the same start meets its new neighbours: 0, 10, 20, 30 along x ends
            // as 0, 30.
            route.RemoveAt(i + 1);
        } else {
            ++i;
        }
    }
    // A removal gives the points around it new neighbours, so one kept earlier may now be
    // skippable. Passes repeat until one removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        for (int32_t i = 1; i < route.Count() - 1;) {
            const RoutePoint& before = route.At(i - 1);
            const RoutePoint& after = route.At(i + 1);
            if (route.At(i).splineRef == -1 && after.splineRef == -1 &&
                HasLineOfSight(CellAt(PointToCell({before.x, before.y})),
                               CellAt(PointToCell({after.x, after.y})), flags)) {
                route.RemoveAt(i);
                removed = true;
            } else {
                ++i;
            }
        }
    }
}

// Walks the cells of the line between the two along its longer axis; every
// cell must be open and of the first cell's pass.
bool PathMap::HasLineOfSight(const NavCell& a, const NavCell& b, const uint8_t* flags)
{
    const uint8_t pass = PassOfKind(a);
    if (pass != PassOfKind(b)) {
        return false;
    }
    const int32_t columns = b.column - a.column;
    const int32_t rows = b.row - a.row;
    const bool alongColumns = std::abs(columns) > std::abs(rows) && columns != 0;
    // Both differences are zero here: the two points share a cell, and the division below would
    // have no divisor.
    if (!alongColumns && rows == 0) {
        return true;
    }
    const NavCell* first = &a;
    const NavCell* last = &b;
    // The nearer end along the walked axis goes first so that k can count upwards. The slope holds
    // either way round, since a swap flips the sign of both differences.
    if (alongColumns ? b.column < a.column : b.row < a.row) {
        std::swap(first, last);
    }
    const float slope = alongColumns ? static_cast<float>(rows) / static_cast<float>(columns)
                                     : static_cast<float>(columns) / static_cast<float>(rows);
    const int32_t steps = std::abs(alongColumns ? columns : rows);
    for (int32_t k = 0; k <= steps; ++k) {
        // The cast drops the fraction: 4 columns and 2 rows from row 0 give slope 0.5 and rows 0,
        // 0, 1, 1, 2.
        const auto across =
            static_cast<int32_t>(static_cast<float>(k) * slope +
                                 static_cast<float>(alongColumns ? first->row : first->column));
        const NavCell& cell =
            alongColumns ? CellAt(first->column + k, across) : CellAt(across, first->row + k);
        if (PassOfKind(cell) != pass || !IsPassable(cell, flags)) {
            return false;
        }
    }
    return true;
}

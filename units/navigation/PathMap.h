#pragma once

#include "framework/core/Array.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"
#include "framework/data/IntPoint.h"
#include "units/navigation/RoutePoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a link knows of the level path it jumps along; the level's spline
// holds it, and the links are rebuilt whenever the level's spline list changes.
struct SplineLinkData {
    float length = 0.0f;
    uint8_t enabled = 1;
    // The handle index of the only unit that may use the path, -1 for any.
    int32_t owner = -1;
};

// One direction of one spline link between the cells of a path's two ends.
struct NavLink {
    // n from the first point's cell to the last point's, n + 10000 back.
    int32_t ref = 0;
    int32_t column = 0;
    int32_t row = 0;
    // 0 on the way back of a directed path.
    uint8_t usable = 1;
    const SplineLinkData* spline = nullptr;
};

// One cell of the grid: its terrain kind, its links, the closed flag that
// Neighbour honours, and where the last route found through the cell came from.
struct NavCell {
    uint8_t value = 0;
    uint8_t searchFlags = 0;
    int32_t column = 0;
    int32_t row = 0;
    NavCell* parent = nullptr;
    int32_t cost = 0;
    // The ref of the link this cell was reached by, -1 for a grid step.
    int32_t arrivalRef = -1;
    std::vector<NavLink> links;
};

// What the walk grid hands in for one level path of at least two points.
struct SplineLinkSpec {
    int32_t spline = 0;
    int32_t firstColumn = 0;
    int32_t firstRow = 0;
    int32_t lastColumn = 0;
    int32_t lastRow = 0;
    const SplineLinkData* data = nullptr;
    uint8_t directed = 0;
};

// How a navigation map file read: its form and header, or why it gave the
// all-impassable grid.
struct MapFileInfo {
    enum Form { Missing, Current, Old, Damaged };

    Form form = Missing;
    int32_t version = 0;
    int32_t width = 0;
    int32_t height = 0;
    const char* reason = "";
    // Cells whose stored kind names no terrain kind (read as 0).
    int32_t unknownKinds = 0;
};

// The navigation grid of one level: 102 x 76 cells over the level with a
// terrain kind each, the spline links between cells, and the route search.
// Cell flags handed in are one byte per cell index; bit 0 marks a cell an
// object blocks. Searches share process-wide state: never run two at once.
class PathMap : public ResourceRecord {
public:
    static constexpr int32_t kColumns = 102;
    static constexpr int32_t kRows = 76;
    static constexpr int32_t kCellCount = kColumns * kRows;
    static constexpr uint8_t kClosed = 2;
    static constexpr uint8_t kBlocked = 1;
    // Source grids larger than this on either side are refused.
    static constexpr int32_t kMaxSourceSide = 4096;

    // Every cell of value 0: impassable everywhere.
    PathMap(float width = 1024.0f, float height = 768.0f);
    ~PathMap();

    // The map of a file found through the game's file search; a missing file
    // gives the all-impassable grid silently, a damaged one with a log line.
    static PathMap* Load(const String& path, float width, float height);
    // Fills the cells from the bytes of a map file (either form).
    MapFileInfo Read(const uint8_t* data, size_t size);

    NavCell& CellAt(int32_t column, int32_t row);
    NavCell& CellAt(IntPoint cell) { return CellAt(cell.x, cell.y); }
    // Clamped to the grid.
    IntPoint PointToCell(IntPoint point) const;
    // Not blocked by the flags (may be null), and of a kind with a pass.
    static bool IsPassable(const NavCell& cell, const uint8_t* flags);
    // The pass of the cell's kind; 0 when it cannot be walked or is blocked.
    static uint8_t PassThrough(const NavCell& cell, const uint8_t* flags);
    // The grid steps in the order the successors are numbered.
    static constexpr int32_t kStepColumn[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int32_t kStepRow[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    static constexpr bool IsDiagonalStep(int32_t j)
    {
        return kStepColumn[j] != 0 && kStepRow[j] != 0;
    }
    // A grid step's cost out of a cell of the given pass (0 counts as 255): 10
    // and 14 on open ground.
    static constexpr int32_t StepCost(bool diagonal, int32_t pass)
    {
        return (diagonal ? kDiagonalStepCost : kStraightStepCost) / (pass == 0 ? 255 : pass);
    }

    // A route between two level points, searched backwards from `to`: the
    // cells strictly between the two in walking order (column and row in
    // place of x and y), appended to route (may be null; empty on entry).
    // On failure route is left as it was. unit: the handle index of the
    // walker, for paths reserved by one unit.
    bool FindPath(IntPoint from, IntPoint to, const uint8_t* flags, Array<RoutePoint>* route,
                  int32_t unit);
    // The middle of a cell in level points, truncated.
    IntPoint CellCentre(IntPoint cell) const;
    // Cells to the centres of the cells in points, then `to` itself.
    void CellsToPoints(Array<RoutePoint>& route, IntPoint to) const;
    // Drops points that a straight walk can skip; never a spline point.
    void SmoothRoute(const uint8_t* flags, Array<RoutePoint>& route);
    bool HasLineOfSight(const NavCell& a, const NavCell& b, const uint8_t* flags);
    void SetSplineLinks(const std::vector<SplineLinkSpec>& specs);
    void ClearSearchFlags();
    // The j-th successor of a cell for a search that comes into it: j 0 to 7
    // the grid steps, from 8 its links; null when there is none.
    NavCell* Neighbour(NavCell& cell, const uint8_t* flags, int32_t j, int32_t& cost, int32_t& ref,
                       bool firstExpansion, int32_t unit);
    static int32_t SuccessorCount(const NavCell& cell)
    {
        return 8 + static_cast<int32_t>(cell.links.size());
    }

    std::vector<NavCell> cells;
    float levelWidth;
    float levelHeight;
    int32_t rows = kRows;
    int32_t columns = kColumns;
    float cellWidth;
    float cellHeight;

private:
    static constexpr int32_t kStraightStepCost = 2550;
    static constexpr int32_t kDiagonalStepCost = 3570;

    NavCell* GridStep(NavCell& cell, const uint8_t* flags, int32_t j, int32_t& cost);
    NavCell* LinkStep(NavCell& cell, const uint8_t* flags, int32_t j, int32_t& cost, int32_t& ref,
                      bool firstExpansion, int32_t unit);
    // The far cell of the cell's link-th link if the link may be walked into
    // the cell, whether or not that far cell can be entered.
    NavCell* LinkEnd(NavCell& cell, size_t link, bool firstExpansion, int32_t unit, int32_t& cost,
                     int32_t& ref);
    // Opens or lowers the far cells of the links of a cell the search takes
    // (indices in the search's framed grid); true when one is the goal.
    bool ReachOverLinks(int32_t index, int32_t start, int32_t goal, int32_t unit);
    void AppendRoute(const NavCell& goal, Array<RoutePoint>& route) const;
    void FillFromSource(const uint8_t* cellBytes, int32_t width, int32_t height, int32_t stride,
                        uint8_t (*kindOf)(uint8_t), MapFileInfo& info);
};

// The navigation map: its two file forms with the resampling and the damaged
// headers, the route search with its costs, links, order of equal keys and
// the grid's edges, and the smoothing of routes.
#include "NavigationMaps.h"

#include "framework/media/Resources.h"
#include "tests/framework/media/MediaTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::vector<RoutePoint> Points(const Array<RoutePoint>& route)
{
    return std::vector<RoutePoint>(route.begin(), route.end());
}

// The value of every cell, row by row.
std::vector<uint8_t> Values(const PathMap& map)
{
    std::vector<uint8_t> values;
    for (const NavCell& cell : map.cells) {
        values.push_back(cell.value);
    }
    return values;
}

TEST(PathMapFile, VersionOneStoresWalkingCostsByRange)
{
    // Values on both sides of each border: 0 stays 0, 1 to 30 become kind 3, 31 to 60 kind 2, and
    // from 61 on kind 1.
    const std::vector<uint8_t> stored = {0, 1, 30, 31, 60, 61, 255};
    PathMap map;
    const MapFileInfo info = navtest::ReadInto(map, navtest::MapFile(1, 7, 1, stored));
    EXPECT_EQ(info.form, MapFileInfo::Current);
    EXPECT_EQ(info.version, 1);
    const std::vector<uint8_t> kinds = {0, 3, 3, 2, 2, 1, 1};
    for (int32_t i = 0; i < 7; ++i) {
        // Source cell i feeds the columns whose column * 7 / 102 is i, so the first is i * 102 / 7
        // rounded up. For i = 1 that is 108 / 7 = 15: column 15 gives 105 / 102 = 1, column 14
        // still 0.
        const int32_t column = (i * 102 + 6) / 7; // the first column fed by source cell i
        EXPECT_EQ(map.CellAt(column, 75).value, kinds[static_cast<size_t>(i)]) << int(stored[i]);
    }
}

TEST(PathMapFile, OtherVersionsStoreTheKindAndUnknownKindsCannotBeWalked)
{
    PathMap map;
    const MapFileInfo info = navtest::ReadInto(map, navtest::MapFile(2, 2, 1, {7, 9}));
    EXPECT_EQ(map.CellAt(50, 0).value, 7) << "the shore line";
    EXPECT_FALSE(PathMap::IsPassable(map.CellAt(50, 0), nullptr));
    EXPECT_EQ(map.CellAt(51, 0).value, 0) << "no kind 9";
    // Counted per grid cell, not per source cell: the one 9 in the file feeds columns 51 to 101 on
    // all 76 rows, 3876 cells.
    EXPECT_EQ(info.unknownKinds, 51 * 76);
}

TEST(PathMapFile, SourceGridsAreResampledByIntegerDivision)
{
    // Source cell (x, y) holds 1 + (x + y) % 2, a checkerboard of kinds 1 and 2.
    const auto board = [](int32_t width, int32_t height) {
        std::vector<uint8_t> cells;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                cells.push_back(static_cast<uint8_t>(1 + (x + y) % 2));
            }
        }
        return navtest::MapFile(2, width, height, cells);
    };
    // At half the grid's size, column * 51 / 102 is column / 2 and row * 38 / 76 is row / 2. At
    // twice the size the source cell is (2 * column, 2 * row), whose sum is even, so the cells of
    // kind 2 are all skipped.
    PathMap half;
    navtest::ReadInto(half, board(51, 38));
    PathMap twice;
    navtest::ReadInto(twice, board(204, 152));
    for (const NavCell& cell : half.cells) {
        ASSERT_EQ(cell.value, 1 + (cell.column / 2 + cell.row / 2) % 2)
            << "2 x 2 cells per source cell, at " << cell.column << ',' << cell.row;
    }
    for (const NavCell& cell : twice.cells) {
        ASSERT_EQ(cell.value, 1) << "every second source cell, all of kind 1";
    }
}

TEST(PathMapFile, TheOlderFormTakesBitZeroOfEachRecordAsAWall)
{
    PathMap map;
    // The other 23 bytes of each record are 0x7f, with bit zero set, so reading one of them
    // instead of the first would turn the left half into wall.
    const MapFileInfo info = navtest::ReadInto(map, navtest::OldMapFile(2, 1, {0x00, 0x01}));
    EXPECT_EQ(info.form, MapFileInfo::Old);
    EXPECT_EQ(map.CellAt(0, 0).value, 1);
    EXPECT_EQ(map.CellAt(50, 75).value, 1);
    EXPECT_EQ(map.CellAt(51, 0).value, 0);
    EXPECT_EQ(map.CellAt(101, 75).value, 0);
}

TEST(PathMapFile, ADamagedHeaderGivesTheImpassableGrid)
{
    std::string huge = navtest::OldMapFile(1, 1, {0});
    // Sizes are stored low byte first, so 0 in bytes 0 and 4 with 0x10 in bytes 1 and 5 makes both
    // 0x1000. The file itself stays 32 bytes long: the header and one record.
    huge[0] = huge[4] = 0;
    huge[1] = huge[5] = 0x10; // 4096 x 4096 records of 24 bytes: far beyond the file
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The file of width 4097 carries all its cells, so it is the size limit that refuses it. The
    // last string needs its explicit length, because its zero bytes would otherwise end it after
    // one character.
    const Case cases[] = {
        {"no header", "MAP\x01"},
        {"width 0", navtest::MapFile(2, 0, 1, {1})},
        {"width 4097", navtest::MapFile(2, 4097, 1, std::vector<uint8_t>(4097, 1))},
        {"negative height", navtest::MapFile(2, 1, -1, {1})},
        {"cells missing", navtest::MapFile(2, 3, 3, {1, 1, 1, 1})},
        {"old form, sizes past the file", huge},
        {"old form, no header", std::string("\x02\x00\x00", 3)},
    };
    for (const Case& c : cases) {
        PathMap map;
        // Filled with walkable cells first, so the zeros found afterwards must have been written
        // by Read and are not left from construction.
        navtest::FillAll(map, 1);
        const MapFileInfo info = navtest::ReadInto(map, c.bytes);
        EXPECT_EQ(info.form, MapFileInfo::Damaged) << c.what;
        EXPECT_EQ(Values(map), std::vector<uint8_t>(PathMap::kCellCount, 0)) << c.what;
    }
}

class PathMapLoad : public MediaTest {};

TEST_F(PathMapLoad, AMissingFileIsSilentAndADamagedOneLogged)
{
    WriteWork("maps/good.map", navtest::MapFile(2, 1, 1, {4}));
    WriteWork("maps/bad.map", navtest::MapFile(2, 1, 9, {4}));
    const EngineRef<PathMap> good = Resources::GetNavigationMap("Maps\\Good.map");
    const EngineRef<PathMap> bad = Resources::GetNavigationMap("maps\\bad.map");
    // A missing file still yields a map to call CellAt on, so it is the log that tells it from a
    // damaged one.
    const EngineRef<PathMap> missing = Resources::GetNavigationMap("maps\\none.map");
    EXPECT_EQ(good->CellAt(101, 75).value, 4);
    EXPECT_EQ(bad->CellAt(0, 0).value, 0);
    EXPECT_EQ(missing->CellAt(0, 0).value, 0);
    const std::string log = Log();
    EXPECT_NE(log.find("maps\\bad.map\" is damaged (shorter than its cells)"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("none.map"), std::string::npos);
}

class PathSearch : public ::testing::Test {
protected:
    void SetUp() override { navtest::FillAll(map, 1); }

    bool Find(IntPoint fromCell, IntPoint toCell, int32_t unit = -1)
    {
        // FindPath leaves the route alone when it fails, so without this a failed search would
        // still show the points of the one before.
        route.Clear();
        return map.FindPath(map.CellCentre(fromCell), map.CellCentre(toCell), flags.data(), &route,
                            unit);
    }
    // The cost of the last search at its goal, the cell of `from`.
    int32_t CostAt(IntPoint fromCell) { return map.CellAt(fromCell).cost; }
    // A path over the wall of column 50 from (45, 10) to (55, 10).
    void LinkAcrossTheWall(SplineLinkData& data, bool directed)
    {
        // The wall takes the whole column, so the link is the only way across and a route found
        // proves that it was used.
        for (int32_t row = 0; row < PathMap::kRows; ++row) {
            map.CellAt(50, row).value = 0;
        }
        // The link refers to data by address, and later changes to it count in the next search, so
        // data must outlive the searches.
        map.SetSplineLinks({SplineLinkSpec{0, 45, 10, 55, 10, &data, uint8_t(directed ? 1 : 0)}});
    }

    PathMap map;
    std::vector<uint8_t> flags = std::vector<uint8_t>(PathMap::kCellCount, 0);
    Array<RoutePoint> route;
};

TEST_F(PathSearch, StepsCostTenAndFourteenOverThePassOfTheCellLeft)
{
    ASSERT_TRUE(Find({10, 10}, {20, 10}));
    EXPECT_EQ(CostAt({10, 10}), 100);
    ASSERT_TRUE(Find({10, 10}, {20, 20}));
    EXPECT_EQ(CostAt({10, 10}), 140);
    navtest::FillAll(map, 3); // pass 26
    // A straight step now costs 98 and a diagonal one 137, in whole numbers, so ten of them make
    // 980 and 1370.
    ASSERT_TRUE(Find({10, 10}, {20, 10}));
    EXPECT_EQ(CostAt({10, 10}), 980);
    ASSERT_TRUE(Find({10, 10}, {20, 20}));
    EXPECT_EQ(CostAt({10, 10}), 1370);
}

TEST_F(PathSearch, TheRouteHoldsTheCellsBetweenInWalkingOrder)
{
    ASSERT_TRUE(Find({10, 10}, {13, 10}));
    // The start cell (10, 10) and the target cell (13, 10) are both left out. The third member is
    // the cell's value, the fourth the path used to reach it, -1 for a plain step.
    EXPECT_EQ(Points(route), (std::vector<RoutePoint>{{11, 10, 1, -1}, {12, 10, 1, -1}}));
    map.CellsToPoints(route, {140, 105});
    EXPECT_EQ(route.At(0), (RoutePoint{115, 106, 1, -1})) << "cell centres, truncated";
    EXPECT_EQ(route.At(2), (RoutePoint{140, 105, 1, -1})) << "then the target itself";
}

TEST_F(PathSearch, WithinOneCellTheRouteIsTheTargetAlone)
{
    map.CellAt(9, 9).value = 4;
    // Both points fall in cell (9, 9), so there is no step to record and the search succeeds with
    // an empty route. CellsToPoints then adds the target with its cell's value, 4.
    ASSERT_TRUE(map.FindPath({92, 92}, {96, 95}, nullptr, &route, -1));
    EXPECT_EQ(route.Count(), 0);
    map.CellsToPoints(route, {96, 95});
    EXPECT_EQ(Points(route), (std::vector<RoutePoint>{{96, 95, 4, -1}}));
}

TEST_F(PathSearch, ATargetThatCannotBeWalkedFailsAndABlockedStartIsLeft)
{
    map.CellAt(20, 10).value = 0;
    // A marker that shows whether a failed search touches the route. FindPath is called directly
    // here because Find would clear it.
    route.Add({1, 2, 3, 4});
    EXPECT_FALSE(
        map.FindPath(map.CellCentre({10, 10}), map.CellCentre({20, 10}), nullptr, &route, -1));
    EXPECT_EQ(route.Count(), 1) << "left as it was";
    flags[10 * PathMap::kColumns + 10] = PathMap::kBlocked;
    flags[10 * PathMap::kColumns + 30] = PathMap::kBlocked;
    EXPECT_TRUE(Find({10, 10}, {12, 10})) << "the start cell is reached though blocked";
    EXPECT_FALSE(Find({12, 10}, {30, 10})) << "a blocked target";
}

TEST_F(PathSearch, ADiagonalStepPassesBetweenTwoWalls)
{
    map.CellAt(11, 10).value = 0;
    map.CellAt(10, 11).value = 7;
    ASSERT_TRUE(Find({10, 10}, {11, 11}));
    EXPECT_EQ(CostAt({10, 10}), 14);
}

TEST_F(PathSearch, AmongEqualKeysTheLatestInsertedIsExpandedFirst)
{
    // A wall across row 38 with two detours of equal cost: the south cells
    // are inserted after the north ones, so the search goes round the south.
    for (int32_t row = 30; row <= 46; ++row) {
        // Rows 30 to 46 are closed, so the openings at rows 29 and 47 both lie nine rows from row
        // 38 and neither way round is shorter.
        map.CellAt(50, row).value = 0;
    }
    ASSERT_TRUE(Find({40, 38}, {60, 38}));
    EXPECT_TRUE(
        std::none_of(route.begin(), route.end(), [](const RoutePoint& p) { return p.y < 38; }));
    EXPECT_TRUE(std::any_of(route.begin(), route.end(),
                            [](const RoutePoint& p) { return p.x == 50 && p.y == 47; }));
}

TEST_F(PathSearch, ARouteAlongTheGridsEdgeStepsCellByCellAndIgnoresLeftoverFlags)
{
    // A wall down column 50 open in the last row only: a step off the side of
    // a row must not come back in on the next.
    for (int32_t row = 0; row < PathMap::kRows - 1; ++row) {
        map.CellAt(50, row).value = 0;
    }
    for (NavCell& cell : map.cells) {
        cell.searchFlags = PathMap::kClosed; // as the reach fill leaves them
    }
    ASSERT_TRUE(Find({0, 10}, {101, 10}));
    // The route leaves out its two end cells, so they are put back to check the first and last
    // steps too.
    std::vector<RoutePoint> walk = {{0, 10, 1, -1}};
    walk.insert(walk.end(), route.begin(), route.end());
    walk.push_back({101, 10, 1, -1});
    int32_t cost = 0;
    for (size_t i = 1; i < walk.size(); ++i) {
        const int32_t dx = std::abs(walk[i].x - walk[i - 1].x);
        const int32_t dy = std::abs(walk[i].y - walk[i - 1].y);
        ASSERT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "step " << i;
        cost += dx + dy == 2 ? 14 : 10;
    }
    EXPECT_NE(std::find(walk.begin(), walk.end(), RoutePoint{50, 75, 1, -1}), walk.end());
    EXPECT_EQ(CostAt({0, 10}), cost) << "the steps of the route";
}

TEST_F(PathSearch, ALinkJumpsAlongItsPathAndNamesItInTheRoute)
{
    SplineLinkData data{30.0f, 1, -1};
    LinkAcrossTheWall(data, false);
    ASSERT_TRUE(Find({40, 10}, {60, 10}));
    EXPECT_EQ(CostAt({40, 10}), 130) << "50 + the length 30 + 50";
    // The jump shows as the neighbouring entries (45, 10) and (55, 10). The path's index stands on
    // the cell where the path is left, not on the one where it is entered.
    const std::vector<RoutePoint> expected = {
        {41, 10, 1, -1}, {42, 10, 1, -1}, {43, 10, 1, -1}, {44, 10, 1, -1}, {45, 10, 1, -1},
        {55, 10, 1, 0},  {56, 10, 1, -1}, {57, 10, 1, -1}, {58, 10, 1, -1}, {59, 10, 1, -1}};
    EXPECT_EQ(Points(route), expected);
    ASSERT_TRUE(Find({60, 10}, {40, 10})) << "back again";
    // The cells from column 59 down to 55 come first, so the jump ends at entry 5. Path 0 walked
    // backwards is marked 10000, which keeps it apart from the 0 for forwards.
    EXPECT_EQ(route.At(5), (RoutePoint{45, 10, 1, 10000}));
}

TEST_F(PathSearch, ADirectedPathIsWalkedBackOnlyIntoTheCellOfItsFirstPoint)
{
    SplineLinkData data{30.0f, 1, -1};
    LinkAcrossTheWall(data, true);
    EXPECT_TRUE(Find({40, 10}, {60, 10}));
    EXPECT_FALSE(Find({60, 10}, {40, 10}));
    ASSERT_TRUE(Find({60, 10}, {45, 10}));
    // A route of plain steps stops one cell short of the target. Here the target's own cell stays
    // in, since it carries the mark for the path and dropping it would lose the jump.
    EXPECT_EQ(route.At(route.Count() - 1), (RoutePoint{45, 10, 1, 10000}))
        << "the target's cell, reached over the path backwards";
}

TEST_F(PathSearch, AReservedPathIsTheOwnersAndADisabledOneNobodys)
{
    SplineLinkData data{30.0f, 1, 7};
    LinkAcrossTheWall(data, false);
    EXPECT_FALSE(Find({40, 10}, {60, 10}, 8));
    EXPECT_TRUE(Find({40, 10}, {60, 10}, 7));
    data.enabled = 0;
    EXPECT_FALSE(Find({40, 10}, {60, 10}, 7));
}

TEST_F(PathSearch, SmoothingDropsStraightRunsAndCornersInSightButNoPathPoint)
{
    Array<RoutePoint> straight;
    for (RoutePoint p : {RoutePoint{0, 0, 1, -1}, RoutePoint{10, 0, 1, -1},
                         RoutePoint{20, 0, 1, -1}, RoutePoint{30, 0, 1, 4}}) {
        straight.Add(p);
    }
    map.SmoothRoute(nullptr, straight);
    EXPECT_EQ(Points(straight),
              (std::vector<RoutePoint>{{0, 0, 1, -1}, {20, 0, 1, -1}, {30, 0, 1, 4}}))
        << "the middle of three goes; the point before a path point stays";

    Array<RoutePoint> corner;
    for (IntPoint cell : {IntPoint{10, 10}, IntPoint{20, 10}, IntPoint{20, 20}}) {
        const IntPoint at = map.CellCentre(cell);
        corner.Add({at.x, at.y, 1, -1});
    }
    Array<RoutePoint> walled = corner;
    map.SmoothRoute(nullptr, corner);
    EXPECT_EQ(corner.Count(), 2) << "the corner can be cut";
    // Cell (15, 15) lies half-way on the straight line from (10, 10) to (20, 20), so the shortcut
    // is closed and the corner must stay.
    map.CellAt(15, 15).value = 0;
    map.SmoothRoute(nullptr, walled);
    EXPECT_EQ(walled.Count(), 3) << "a wall on the diagonal";
}

TEST_F(PathSearch, ThereIsSightOnlyAcrossCellsOfOnePass)
{
    EXPECT_TRUE(map.HasLineOfSight(map.CellAt(10, 10), map.CellAt(30, 13), nullptr));
    EXPECT_TRUE(map.HasLineOfSight(map.CellAt(30, 13), map.CellAt(10, 10), nullptr));
    map.CellAt(30, 13).value = 2; // pass 128: open, but another pass
    EXPECT_FALSE(map.HasLineOfSight(map.CellAt(10, 10), map.CellAt(30, 13), nullptr));
    map.CellAt(30, 13).value = 1;
    // At column 24 the line has moved 14 * 3 / 20 = 2.1 rows on from row 10, so it runs through
    // row 12.
    flags[12 * PathMap::kColumns + 24] = PathMap::kBlocked; // on the line
    EXPECT_FALSE(map.HasLineOfSight(map.CellAt(10, 10), map.CellAt(30, 13), flags.data()));
}

} // namespace

// The data tool's navigation commands on small maps and splines made here:
// the dump of each file form, route searches with blocked cells and links,
// the flood fill along one-way links, and the spline samples.
#include "DataToolTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace std::string_literals;

namespace {

// The grid lies over a level of 1024 by 768 points, which makes a cell a little over 10 points
// wide and high.
constexpr int kNavColumns = 102;
constexpr int kNavRows = 76;

// Appends the value as four bytes, lowest first: 102 becomes 66 00 00 00 in hex. The cast to
// unsigned keeps the shifts free of the sign.
void PutNavInt(std::string& bytes, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xff);
    }
}

// A full-size map of version 2: open ground with an impassable column 10.
std::string WalledMap()
{
    // The mark "MAP", three numbers, then one byte for each cell, row by row: 3 + 12 + 102 * 76 =
    // 7767 bytes.
    std::string bytes = "MAP";
    for (int32_t value : {2, kNavColumns, kNavRows}) {
        PutNavInt(bytes, value);
    }
    for (int row = 0; row < kNavRows; ++row) {
        for (int column = 0; column < kNavColumns; ++column) {
            bytes += static_cast<char>(column == 10 ? 0 : 1);
        }
    }
    return bytes;
}

// The level point in the middle of a cell.
std::string X(int column)
{
    // X(2) is 2.5 * 1024 / 102 = 25.09, cut to 25. The cut takes off less than one point, and the
    // middle is about 5 from the cell's edge, so the point stays in its cell.
    return std::to_string(static_cast<int>((column + 0.5) * 1024.0 / kNavColumns));
}
std::string Y(int row)
{
    return std::to_string(static_cast<int>((row + 0.5) * 768.0 / kNavRows));
}

class NavigationCommands : public DataToolTest {
protected:
    // Written anew for each test, as the fixture is built; temp belongs to a base class and so
    // exists by then.
    std::string map = temp.Write("level.map", WalledMap()).string();
};

} // namespace

TEST_F(NavigationCommands, MapDumpNamesTheFormAndPrintsEveryCell)
{
    ASSERT_EQ(Run({"map-dump", map}), 0);
    const std::string row = std::string(10, '1') + "0" + std::string(91, '1') + "\n";
    std::string rows;
    for (int r = 0; r < kNavRows; ++r) {
        rows += row;
    }
    EXPECT_EQ(out.str(), "current 2 102 76\n" + rows);

    // The old form has no "MAP" mark and begins with two numbers, which the dump's first line
    // repeats.
    std::string old;
    PutNavInt(old, 1);
    PutNavInt(old, 1);
    old += std::string(24, '\0');
    // The s suffix keeps the zero bytes inside the damaged header, where a plain literal would end
    // at the first. Its width is 0, outside 1..4096.
    const struct {
        std::string file;
        std::string first;
    } cases[] = {
        {temp.Write("old.map", old).string(), "old 1 1\n"},
        {temp.Write("bad.map", "MAP\x02\0\0\0\0\0\0\0\x01\0\0\0"s).string(),
         "damaged width or height outside 1..4096\n"},
        {(temp.Path() / "none.map").string(), "missing\n"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run({"map-dump", c.file}), 0) << c.first;
        EXPECT_EQ(out.str().substr(0, c.first.size()), c.first);
        // 76 rows of 102 cells and a line end each: a damaged or missing map still dumps at full
        // size and with status 0, its first cell printed as 0.
        EXPECT_EQ(out.str().size(), c.first.size() + 76u * 103u) << c.first;
        EXPECT_EQ(out.str()[c.first.size()], c.first[0] == 'o' ? '1' : '0') << c.first;
    }
}

TEST_F(NavigationCommands, MapRouteGivesTheCostTheCellsAndTheSmoothedRoute)
{
    // Four straight steps of 10 cost 40. The cells listed leave out the start and the goal, and
    // the smoothed route keeps just the goal, as the way is straight.
    ASSERT_EQ(Run({"map-route", map, X(2), Y(5), X(6), Y(5)}), 0);
    EXPECT_EQ(out.str(), "cost 40\ncells 3\n3 5 1 -1\n4 5 1 -1\n5 5 1 -1\nroute 1\n" + X(6) + " " +
                             Y(5) + " 1 -1\n");

    // Going round the blocked cell takes two diagonal steps of 14 and two straight ones of 10, 48
    // together, still with three cells between.
    ASSERT_EQ(Run({"map-route", map, X(2), Y(5), X(6), Y(5), "block=4,5"}), 0);
    EXPECT_EQ(out.str().substr(0, 17), "cost 48\ncells 3\n3");
    EXPECT_EQ(out.str().find("\n4 5 "), std::string::npos);

    ASSERT_EQ(Run({"map-route", map, X(2), Y(5), X(2), Y(5)}), 0);
    EXPECT_EQ(out.str(), "cost 0\ncells 0\nroute 1\n" + X(2) + " " + Y(5) + " 1 -1\n");
}

TEST_F(NavigationCommands, MapRouteCrossesAWallOnlyAlongALinkThatGoesThatWay)
{
    EXPECT_EQ(Run({"map-route", map, X(5), Y(5), X(15), Y(5)}), 1);
    EXPECT_EQ(out.str(), "no route\n");

    // Three steps to the link, the link's own 30 and three steps after it: 30 + 30 + 30 = 90. The
    // last number of a cell is 0 where the link lands and -1 where a unit walks.
    ASSERT_EQ(Run({"map-route", map, X(5), Y(5), X(15), Y(5), "link=8,5,12,5,30"}), 0);
    EXPECT_EQ(out.str().substr(0, 8), "cost 90\n");
    EXPECT_NE(out.str().find("\n8 5 1 -1\n12 5 1 0\n13 5 1 -1\n"), std::string::npos);
    // Smoothing must keep the landing point, or the route would run straight through the wall.
    const std::string landing = X(12) + " " + Y(5) + " 1 0\n";
    EXPECT_NE(out.str().find("\n" + landing), std::string::npos);

    // The final d makes the link one-way, from column 12 to column 8, so the same option fails
    // eastward and works westward.
    EXPECT_EQ(Run({"map-route", map, X(5), Y(5), X(15), Y(5), "link=12,5,8,5,30,d"}), 1);
    EXPECT_EQ(Run({"map-route", map, X(15), Y(5), X(5), Y(5), "link=12,5,8,5,30,d"}), 0);
    EXPECT_NE(out.str().find("\n8 5 1 0\n"), std::string::npos);
}

TEST_F(NavigationCommands, MapReachMarksTheCellsFromWhichTheStartCanBeWalkedTo)
{
    // The start's side has 10 * 76 = 760 cells and the far side 91 * 76 = 6916, 7676 together.
    // Blocking one cell leaves 759, and a one-way link leading away from the start adds none.
    const struct {
        const char* link;
        const char* reached;
    } cases[] = {
        {"block=0,0", "reached 759\n"},
        {"link=8,5,12,5,30", "reached 7676\n"},
        // From the far side a unit may walk the one-way link into the start's side.
        {"link=12,5,8,5,30,d", "reached 7676\n"},
        {"link=8,5,12,5,30,d", "reached 760\n"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run({"map-reach", map, X(5), Y(5), c.link}), 0) << c.link;
        EXPECT_EQ(out.str().substr(0, out.str().find('\n') + 1), c.reached) << c.link;
    }
    // Reads the output of the last case: the first row is marked up to the wall at column 10.
    EXPECT_EQ(out.str().substr(out.str().find('\n') + 1, 12), "##########..");
}

TEST_F(NavigationCommands, BadOptionsAndNumbersAreRefused)
{
    // In turn: a column past 101, too few numbers for a block and for a link, a letter other than
    // d, an unknown name, and a d on a block.
    for (const char* option : {"block=102,5", "block=1", "link=1,2,3,4", "link=1,2,3,4,5,x",
                               "stop=1,1", "block=1,2,d"}) {
        EXPECT_EQ(Run({"map-route", map, "5", "5", "50", "50", option}), 2) << option;
        EXPECT_EQ(out.str(), "") << option;
        EXPECT_NE(err.str(), "") << option;
    }
    EXPECT_EQ(Run({"map-reach", map, "five", "5"}), 2);
}

TEST_F(NavigationCommands, SplineDumpSamplesTheCurve)
{
    // Three points on one line, 100 apart, give a straight curve with known distances. Two
    // segments of 24 steps and the first point make 49 samples.
    const std::string file =
        temp.Write("line.xml", R"(<naturalcubicspline granularity="24" isclosed="false">
            <point x="0" y="0"/><point x="100" y="0"/><point x="200" y="0"/>
            </naturalcubicspline>)")
            .string();
    // Distances outside the curve are held to its ends: -5 gives the start and 250 the end at 200.
    ASSERT_EQ(Run({"spline-dump", file, "50", "-5", "250"}), 0);
    EXPECT_EQ(out.str(), "points 3 closed 0 granularity 24 segments 2 samples 49 length 200.00\n"
                         "to 0 0.00\nto 1 100.00\nto 2 200.00\n"
                         "at 50.00 50.00 0.00\nat -5.00 0.00 0.00\nat 250.00 200.00 0.00\n");

    EXPECT_EQ(Run({"spline-dump", file, "far"}), 2);
    EXPECT_EQ(Run({"spline-dump", (temp.Path() / "none.xml").string()}), 1);
    EXPECT_EQ(out.str(), "");
}

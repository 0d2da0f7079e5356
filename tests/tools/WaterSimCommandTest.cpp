// kelvors-data water-sim: a fresh surface run by one Update, as printed.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

class WaterSimCommand : public DataToolTest {
protected:
    std::vector<std::string> Lines() const
    {
        std::istringstream text(out.str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Height (column, row) from the printed grid.
    int Height(int column, int row) const
    {
        // Three header lines and 21 batch lines precede the grid, so row 30 is at index 54. The
        // stream copies that line, so the temporary vector may go away.
        std::istringstream line(Lines()[size_t(3 + 21 + row)]);
        int value = 0;
        // Reads column + 1 numbers and keeps the last, so column 0 takes one read.
        for (int c = 0; c <= column; ++c) {
            line >> value;
        }
        return value;
    }
};

TEST_F(WaterSimCommand, PrintsStepsClockBatchesAndTheGrid)
{
    ASSERT_EQ(Run({"water-sim", "0.5", "40,30,10000"}), 0) << err.str();
    const std::vector<std::string> lines = Lines();
    // Has to end the test on short output, since the indexing below and in Height has no bounds
    // check.
    ASSERT_EQ(lines.size(), 3u + 21u + 71u);
    EXPECT_EQ(lines[0], "steps 2");
    EXPECT_EQ(lines[1], "clock 0.00");
    EXPECT_EQ(lines[2], "batches 21");
    EXPECT_EQ(lines[3], "0 1800 0 392");
    EXPECT_EQ(lines[23], "36000 540 6068 180");
    EXPECT_EQ(Height(40, 30), -302);
    EXPECT_EQ(Height(41, 31), 4693);
    EXPECT_EQ(Height(42, 30), 2347);
    // 87 separators mean 88 numbers in a row, so the columns run from 0 to 87.
    EXPECT_EQ(std::count(lines[24].begin(), lines[24].end(), ' '), 87);

    ASSERT_EQ(Run({"water-sim", "0.1"}), 0);
    EXPECT_EQ(Lines()[0], "steps 1");
    // Both runs fit clock = steps * 0.25 - seconds: 2 * 0.25 - 0.5 = 0.00 and 1 * 0.25 - 0.1 =
    // 0.15.
    EXPECT_EQ(Lines()[1], "clock 0.15");
}

TEST_F(WaterSimCommand, RefusesBadSecondsAndCellsOutsideTheGrid)
{
    // Column 88 is the first past the grid, and "1,1" lacks the third number. The bad argument
    // comes last in each list, so args.back() names the failing case.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"water-sim", "-1"},
                                                 {"water-sim", "x"},
                                                 {"water-sim", "1e9"},
                                                 {"water-sim", "1", "88,0,5"},
                                                 {"water-sim", "1", "0,-1,5"},
                                                 {"water-sim", "1", "1,1,40000"},
                                                 {"water-sim", "1", "1,1"}}) {
        EXPECT_EQ(Run(args), 1) << args.back();
        EXPECT_EQ(out.str(), "") << args.back();
        EXPECT_NE(err.str(), "") << args.back();
    }
}

} // namespace

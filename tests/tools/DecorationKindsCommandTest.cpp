// kelvors-data decoration-kinds: the decoration table as the game loads it.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

using DecorationKindsCommand = DataToolTest;

// Each output line is tab-separated: the kind's number, its picture, its shadow or "-" where it
// has none, then three numbers. Sampled rows are compared as whole lines, so a change to any field
// shows.
TEST_F(DecorationKindsCommand, PrintsEveryKindInOrderWithItsLook)
{
    ASSERT_EQ(Run({"decoration-kinds"}), 0) << err.str();
    std::map<int, std::string> byKind;
    std::istringstream text(out.str());
    // Starts below 0 because kind 0 is in the table and must pass the strict comparison.
    int previous = -1;
    for (std::string line; std::getline(text, line);) {
        // Reads the leading digits and stops at the tab; a line that starts with no number throws
        // and fails the test.
        const int kind = std::stoi(line);
        // Strictly greater also rules out duplicates, so the map's size below equals the number of
        // lines printed.
        EXPECT_GT(kind, previous) << line;
        previous = kind;
        byKind[kind] = line;
    }
    EXPECT_EQ(byKind.size(), 270u);
    const std::string bushes = "data\\images\\objects\\decorations\\bushes\\";
    const std::string stones = "data\\images\\objects\\decorations\\stones\\";
    for (const std::string& line : std::vector<std::string>{
             "0\t" + bushes + "bush_0\t" + bushes + "bush_0_shadow\t0\t0\t0",
             "22\t" + stones + "stone_12\t" + stones + "stone_12_shadow\t0\t0\t0",
             "23\t" + stones + "stone_20\t-\t0\t0\t0",
             "31\tdata\\images\\objects\\decorations\\sheep\t-\t0\t1\t0",
             "540\tdata\\images\\objects\\decorations\\brooks\\brook_11\t-\t-9\t0\t0",
             "152\tdata\\images\\objects\\decorations\\flowers\\flowers_42\t-\t0\t0\t0",
             "200\tdata\\images\\levels\\level_05\\stone_bridge\t-\t-1\t0\t0",
             "4130\tdata\\images\\icebergs\\0_1\t-\t0\t0\t1",
             "4144\tdata\\images\\levels\\level_03\\patch_0\t-\t0\t0\t0",
             "4177\tdata\\images\\levels\\level_36\\patch_3\t-\t0\t0\t0",
             "4207\tdata\\images\\levels\\level_39\\patch_8\t-\t0\t0\t0",
             "4503\t" + bushes + "bush_3_1\t" + bushes + "bush_3_shadow\t0\t0\t0",
             "4509\t" + stones + "stone_30\t-\t0\t0\t0",
         }) {
        // A kind that was not printed yields an empty string here and fails. The lookup inserts
        // that entry, so the size is checked first.
        EXPECT_EQ(byKind[std::stoi(line)], line);
    }
    // Gaps in the numbering: 4176 is absent though 4177 is printed.
    for (const int missing : {6, 28, 79, 155, 201, 309, 4176, 4180, 4228}) {
        EXPECT_FALSE(byKind.contains(missing)) << missing;
    }
}

TEST_F(DecorationKindsCommand, TakesNoArguments)
{
    EXPECT_EQ(Run({"decoration-kinds", "x"}), 2);
    // Run empties both streams first, so this sees only the refused call's output.
    EXPECT_EQ(out.str(), "");
}

} // namespace

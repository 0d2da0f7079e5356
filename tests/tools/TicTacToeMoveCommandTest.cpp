// kelvors-data ttt-move: the computer's move on a given board from a given
// random state, and the arguments it refuses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

using TicTacToeMoveCommand = DataToolTest;

const std::string kEmptyBoard(25, '.');

TEST_F(TicTacToeMoveCommand, PrintsTheCellAndTheStateAfterTheMove)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* printed;
    };
    const Case cases[] = {
        // Die 70: the fifth of the five opening cells.
        {"hard opening", {"ttt-move", "2", "42", kEmptyBoard}, "cell 3 2\nstate 26255348\n"},
        // Die 15: above the normal player's 10, the second opening cell...
        {"normal opening", {"ttt-move", "1", "1000", kEmptyBoard}, "cell 2 1\nstate 538833314\n"},
        // ...but below the easy player's 25: cell 21 of the free ones.
        {"easy random cell", {"ttt-move", "0", "1000", kEmptyBoard}, "cell 1 4\nstate 538833314\n"},
        {"a win, one draw",
         {"ttt-move", "2", "42", "xxx..ooo................."},
         "cell 3 1\nstate 11519557\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.args), 0) << c.what << ": " << err.str();
        EXPECT_EQ(out.str(), c.printed) << c.what;
    }
}

TEST_F(TicTacToeMoveCommand, RefusesBadModesSeedsAndBoards)
{
    const std::vector<std::vector<std::string>> refused = {
        {"ttt-move", "3", "1", kEmptyBoard},
        {"ttt-move", "-1", "1", kEmptyBoard},
        {"ttt-move", "0", "-1", kEmptyBoard},
        {"ttt-move", "0", "4294967296", kEmptyBoard},
        {"ttt-move", "0", "1", std::string(24, '.')},
        {"ttt-move", "0", "1", std::string(26, '.')},
        {"ttt-move", "0", "1", std::string("X").append(24, '.')},
        {"ttt-move", "0", "1", std::string(13, 'x') + std::string(12, 'o')},
    };
    for (const std::vector<std::string>& args : refused) {
        EXPECT_EQ(Run(args), 1) << args[1] << ' ' << args[2] << ' ' << args[3];
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find("ttt-move: "), std::string::npos);
    }
    EXPECT_EQ(Run({"ttt-move", "0", "1"}), 2);
}

} // namespace

// The computer players on boards built by hand: the scores and openings of
// the empty board, winning before blocking, the latest block, and the die
// of each mode against the generator's own sequence.
#include "scenarios/TicTacToeBot.h"
#include "framework/core/ObjectTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::TicTacToeBoard;
using Game::TicTacToeBot;

// x the player, o the computer, . free; row 0 first.
TicTacToeBoard Board(const std::string& marks)
{
    TicTacToeBoard board;
    for (size_t n = 0; n < marks.size(); ++n) {
        board.pieces[n] = marks[n] == 'x' ? 1 : marks[n] == 'o' ? -1 : 0;
    }
    return board;
}

int32_t Cell(int32_t column, int32_t row)
{
    return TicTacToeBoard::CellIndex(column, row);
}

uint32_t NextState(uint32_t state)
{
    return state * 214013u + 2531011u;
}

// The die a move throws from this state.
uint32_t DieFrom(uint32_t state)
{
    const uint32_t next = NextState(state);
    return (next ^ (next >> 15)) % 100u;
}

// The first state from which the move's die shows this face.
uint32_t SeedForDie(uint32_t face)
{
    uint32_t seed = 1;
    while (DieFrom(seed) != face) {
        ++seed;
    }
    return seed;
}

uint32_t& RandomState()
{
    return ObjectTable::Instance->randomState;
}

TEST(TicTacToeBot, EmptyBoardScoresEachCellByItsLinesAndOpensOnTheFiveEights)
{
    const TicTacToeBoard empty;
    const TicTacToeBot::Scores expected = {3, 5, 3, 5, 3, 5, 6, 8, 6, 5, 3, 8, 8,
                                           8, 3, 5, 6, 8, 6, 5, 3, 5, 3, 5, 3};
    const TicTacToeBot::Scores scores = TicTacToeBot::ScoreCells(empty);
    EXPECT_EQ(scores, expected);
    EXPECT_EQ(TicTacToeBot::BestCells(empty, scores),
              (std::vector<int32_t>{Cell(1, 2), Cell(2, 1), Cell(2, 2), Cell(2, 3), Cell(3, 2)}));
}

TEST(TicTacToeBot, LineWeightsFollowThePiecesOnTheLine)
{
    // One cross at (0,0): its three lines give 20 to each of their free
    // cells, every other line through a cell 1; the cross itself is taken.
    const TicTacToeBoard board = Board("x........................");
    const TicTacToeBot::Scores scores = TicTacToeBot::ScoreCells(board);
    EXPECT_EQ(scores[size_t(Cell(0, 0))], -99);
    EXPECT_EQ(scores[size_t(Cell(1, 0))], 20 + 1 + 1 + 1 + 1);
    EXPECT_EQ(scores[size_t(Cell(1, 1))], 20 + 1 + 1 + 1 + 1 + 1);
    // Two zeros on a row: that row's free cells gain 50.
    const TicTacToeBoard zeros = Board(".oo......................");
    EXPECT_EQ(TicTacToeBot::ScoreCells(zeros)[size_t(Cell(3, 0))], 50 + 50 + 1 + 1 + 1);
}

TEST(TicTacToeBot, WinsOnTheFirstLineBeforeAnyBlockAndBlocksTheLatestThreat)
{
    struct Case {
        const char* what;
        const char* board;
        int32_t column;
        int32_t row;
    };
    const Case cases[] = {
        {"its own three beat the player's three", "xxx..ooo.................", 3, 1},
        {"the first of two wins in line order", "ooo........o....o....o...", 3, 0},
        {"a win on a diagonal", "o.....o.....o............", 3, 3},
        {"a column threat after a row threat", "xxx.......x....x....x....", 0, 1},
        {"the last of three threats", "xxx......x....x....x.....", 4, 4},
    };
    for (const Case& c : cases) {
        const int32_t cell = TicTacToeBot::ChooseMove(Board(c.board));
        EXPECT_EQ(cell, Cell(c.column, c.row)) << c.what;
    }
}

TEST(TicTacToeBot, EachModeThrowsItsDieOnEveryMove)
{
    struct Case {
        int32_t mode;
        uint32_t chance;
    };
    // The only tactical move wins at (3,0); a random cell takes a second
    // draw from the generator.
    const TicTacToeBoard board = Board("ooo.x.x.x..x.............");
    for (const Case& c : {Case{0, 25}, Case{1, 10}, Case{2, 4}}) {
        const HandleOf<TicTacToeBot> bot = Game::NewTicTacToeBot(c.mode);
        const uint32_t tactical = SeedForDie(c.chance);
        RandomState() = tactical;
        EXPECT_EQ(bot->Move(board), Cell(3, 0)) << "mode " << c.mode;
        EXPECT_EQ(RandomState(), NextState(tactical)) << "one draw, mode " << c.mode;

        const uint32_t random = SeedForDie(c.chance - 1);
        RandomState() = random;
        const int32_t cell = bot->Move(board);
        EXPECT_EQ(RandomState(), NextState(NextState(random))) << "two draws, mode " << c.mode;
        EXPECT_EQ(board.pieces[size_t(cell)], 0) << "mode " << c.mode;
    }
}

TEST(TicTacToeBot, TheRandomCellSkipsCellsSomeoneIsWalkingTo)
{
    TicTacToeBoard board;
    board.occupied.fill(true);
    board.occupied[size_t(Cell(4, 4))] = false;
    const uint32_t seed = SeedForDie(0);
    RandomState() = seed;
    EXPECT_EQ(Game::NewTicTacToeBot(0)->Move(board), Cell(4, 4));
    EXPECT_EQ(RandomState(), NextState(seed)) << "one free cell needs no second draw";
}

} // namespace

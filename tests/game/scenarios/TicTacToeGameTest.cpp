// The tic-tac-toe game on a board of 25 cells added to level 1: the board's
// set-up, the judging of lines, the turns, a whole match and the skip.
#include "TicTacToeLevel.h"

#include "hud/Firework.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "hud/TimePanel.h"
#include "scenarios/TicTacToeSkipButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tictactoetest {

using Game::TicTacToeGame;

// Drives the game through its own calls: a fixture call places the ordered cells and zones and
// starts the game, a board string sets the pieces, EvaluateBoard judges them, and NextRound clears
// the cells and hands over the turn. Pieces are 1 for the player ('x'), -1 for the computer ('o')
// and 0 for an empty cell. Tests of turns and rounds open a match first, which leaves the player
// to move with the cells clickable. The board here is full, yet its longest run in any direction
// is two, so it serves as the draw.
constexpr const char* kDrawnBoard = "xxoox"
                                    "ooxxo"
                                    "xxoox"
                                    "ooxxo"
                                    "xxoox";

class TicTacToeGameTest : public TicTacToeLevel {
protected:
    // (column, row) of each cell of the line.
    static std::vector<std::pair<int32_t, int32_t>> Places(const Array<Handle>& line)
    {
        // The order of the line is kept, because the tests tell a line from the same cells held
        // backwards.
        std::vector<std::pair<int32_t, int32_t>> places;
        for (const Handle& cell : line) {
            const auto& held = *Game::ObjectAs<Game::TicTacToeCell>(cell);
            places.emplace_back(held.column, held.row);
        }
        return places;
    }
    static int Fireworks() { return static_cast<int>(ObjectsOf<Game::Firework>().size()); }
    static Game::GoalItem& WinGoal() { return Goal(TicTacToeGame::kGoal); }
};

TEST_F(TicTacToeGameTest, TheLevelRecordMakesTheGameWhichStaysInvalidWithoutTwentyFiveCells)
{
    ASSERT_NE(Game::ObjectAs<TicTacToeGame>(Level().miniGame), nullptr);
    EXPECT_GE(Level().objects.IndexOf(Level().miniGame), 0) << "on the level";
    // One cell short of the 5 by 5 board. Start has to refuse it whole: no cells and no lines are
    // kept, so the steps below have nothing half built to work on.
    PlaceBoard(24);
    EXPECT_FALSE(TheGame().IsValid());
    EXPECT_EQ(TheGame().cells.Count(), 0);
    EXPECT_EQ(TheGame().lines.Count(), 0);
    Step(5);
    EXPECT_FALSE(TheGame().running) << "never activates";
    EXPECT_TRUE(ObjectsOf<Game::NPCDialogDunmeli>().empty());
}

// Cells come in reverse order, two with order 7 (the first of them in list
// order wins the tie); zones of order 0 are the Indians'.
TEST_F(TicTacToeGameTest, StartSortsTheCellsByOrderAndBuildsThirtyTwoLines)
{
    for (int32_t n = 24; n >= 0; --n) {
        Place<Game::TicTacToeCell>(n == 8 ? 7 : n);
    }
    // Placed from 24 downwards, n = 8 is the 17th cell, index 24 - 8 = 16. It stands before the
    // cell of n = 7 in the list, so it must win the tie.
    Game::TicTacToeCell& firstSeven = *ObjectsOf<Game::TicTacToeCell>().at(16);
    ASSERT_EQ(firstSeven.instanceDescriptor->Order, 7);
    // Orders 3 and -1 both give kelvor zones, so the split is zero against non-zero and not a
    // matter of sign.
    Place<Game::TicTacToeSpawnZone>(3);
    Place<Game::TicTacToeSpawnZone>(0);
    Place<Game::TicTacToeSpawnZone>(-1);
    TheGame().Start();
    ASSERT_TRUE(TheGame().IsValid());
    for (int32_t n = 0; n < 25; ++n) {
        const Game::TicTacToeCell& cell = Cell(n % 5, n / 5);
        EXPECT_EQ(cell.instanceDescriptor->Order, n == 8 ? 7 : n) << n;
        EXPECT_EQ(cell.column, n % 5);
        EXPECT_EQ(cell.row, n / 5);
        EXPECT_EQ(cell.kelvorZones.Count(), 2);
        EXPECT_EQ(cell.indianZones.Count(), 1);
    }
    EXPECT_EQ(&Cell(2, 1), &firstSeven) << "the earliest of a tie first";
    // A column of 5 must not run on into the next row: 0 * 5 + 5 would be index 5, the cell (0,
    // 1).
    EXPECT_EQ(TheGame().GetCell(5, 0), Handle());
    EXPECT_EQ(TheGame().GetCell(0, -1), Handle());

    // Five rows and five columns with two starts each make 20 lines, which leaves 12 diagonals,
    // though the board has only 8 different ones. So some are held twice in opposite directions,
    // such as 25 and 31.
    ASSERT_EQ(TheGame().lines.Count(), 32);
    using Spots = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Places(TheGame().lines.At(1)), (Spots{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(Places(TheGame().lines.At(11)), (Spots{{0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    EXPECT_EQ(Places(TheGame().lines.At(25)), (Spots{{4, 1}, {3, 2}, {2, 3}, {1, 4}}));
    EXPECT_EQ(Places(TheGame().lines.At(27)), (Spots{{4, 3}, {3, 2}, {2, 1}, {1, 0}}));
    EXPECT_EQ(Places(TheGame().lines.At(31)), (Spots{{1, 4}, {2, 3}, {3, 2}, {4, 1}}));
}

TEST_F(TicTacToeGameTest, CheckLinesTakesTheFirstCompleteLineAndCallsAFullBoardWithoutOneADraw)
{
    PlaceBoard();
    using Spots = std::vector<std::pair<int32_t, int32_t>>;
    struct LinesCase {
        const char* name;
        std::string board;
        int32_t result;
        Spots line;
    };
    const LinesCase cases[] = {
        {"empty", std::string(25, '.'), 0, {}},
        {"three in a row", "xxx.." + std::string(20, '.'), 0, {}},
        {"a row of five: its first line",
         "xxxxx" + std::string(20, '.'),
         1,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"a diagonal, as line 21 holds it",
         ".o..."
         "..o.."
         "...o."
         "....o"
         ".....",
         -1,
         {{1, 0}, {2, 1}, {3, 2}, {4, 3}}},
        {"a row line before a column line",
         "x...."
         "x...."
         "x...."
         "x...."
         ".oooo",
         -1,
         {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
        {"full without a line", kDrawnBoard, TicTacToeGame::kFullBoard, {}},
        {"full with a line",
         "xxxxo" + std::string(kDrawnBoard).substr(5),
         1,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        Array<Handle> line;
        EXPECT_EQ(TheGame().CheckLines(line), c.result);
        EXPECT_EQ(Places(line), c.line);
    }
}

TEST_F(TicTacToeGameTest, TheGameWaitsForGoalNinetysGroupThenPlaysTheIntro)
{
    SetGoal(0, 1);
    SetGoal(TicTacToeGame::kGoal, 2, {0});
    PlaceBoard();
    Step(3);
    EXPECT_FALSE(TheGame().running);
    ASSERT_TRUE(Complete(0));
    // Reached under the player's pointer, the intro waits until he rests.
    for (int i = 0; i < kStepsPerSecond; ++i) {
        // Alternating between x = 500 and 501 makes each step a pointer movement, which holds the
        // intro back while the game is already running.
        MoveTo(500 + i % 2, 300);
        Step();
    }
    EXPECT_TRUE(TheGame().running);
    EXPECT_TRUE(ObjectsOf<Game::NPCDialogDunmeli>().empty());
    int rest = 0;
    // Counting the steps without movement measures the wait: more than 1.4 seconds, and within the
    // 2 seconds allowed here.
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] {
        ++rest;
        return !ObjectsOf<Game::NPCDialogDunmeli>().empty();
    }));
    EXPECT_GT(rest * kDt, 1.4f);
    ASSERT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().at(0)->comicsName, String("new_level20_1.anm2"));
    // The intro holds the level clock; the match's banners and turns do not.
    const float clock = Level().elapsed;
    Step(kStepsPerSecond);
    EXPECT_EQ(Level().elapsed, clock);
    OpenMatch();
    Step(kStepsPerSecond);
    // One second of match must add one second to the clock, give or take a single step.
    EXPECT_NEAR(Level().elapsed - clock, kStepsPerSecond * kDt, kDt);
    EXPECT_EQ(BannerKind(), 5);
    EXPECT_TRUE(Cell(0, 0).clickable && Cell(4, 4).clickable);
    EXPECT_EQ(TheGame().turn, 1) << "the player opens the match";
    EXPECT_EQ(TheGame().thinkTime, TicTacToeGame::kNoMove);
}

// The computer thinks 3.5 to 5.5 s, moves once, hurries the banner and waits
// for the next switch.
TEST_F(TicTacToeGameTest, TheComputerMovesOnceWhenItsThinkingTimeIsOver)
{
    PlaceBoard();
    OpenMatch();
    // The player's move is written straight into the cell, so EvaluateBoard is called by hand to
    // judge it and pass the turn.
    Cell(2, 2).piece = 1;
    TheGame().EvaluateBoard();
    EXPECT_EQ(TheGame().turn, -1);
    EXPECT_FALSE(Cell(0, 0).clickable);
    EXPECT_EQ(BannerKind(), 1);
    const float think = TheGame().thinkTime;
    EXPECT_GE(think, 3.5f);
    EXPECT_LE(think, 5.5f);
    const auto zeros = [] {
        int n = 0;
        for (const Handle& cell : TheGame().cells) {
            n += Game::ObjectAs<Game::TicTacToeCell>(cell)->piece == -1 ? 1 : 0;
        }
        return n;
    };
    const float asked = Level().age;
    // Six seconds is more than the longest thought of 5.5, so running out of time here means that
    // no move was made.
    ASSERT_TRUE(StepUntil(6 * kStepsPerSecond, [&] { return zeros() == 1; }));
    EXPECT_NEAR(Level().age - asked, think, 0.05f);
    EXPECT_EQ(TheGame().thinkTime, TicTacToeGame::kNoMove);
    // The turn's banner lasts about as long as the shortest thought.
    if (const auto* banner = Game::ObjectAs<Game::TicTacToeAnounce>(TheGame().banner)) {
        EXPECT_TRUE(banner->fast);
    }
    // Ten more seconds leave room for at least one further thought of up to 5.5 seconds, so a
    // second move would show.
    Step(10 * kStepsPerSecond);
    EXPECT_EQ(zeros(), 1) << "never twice for one turn";
}

// Won, lost, drawn, won: the loser opens each next round (the computer after
// a draw), the skip button comes after the first round not won, and the
// deciding win shows no banner and ends the game.
TEST_F(TicTacToeGameTest, AScriptedMatch)
{
    PlaceBoard();
    OpenMatch();
    TicTacToeGame& game = TheGame();

    SetBoard("xxxx."
             "ooo.."
             "....."
             "....."
             ".....");
    game.EvaluateBoard();
    EXPECT_EQ(game.roundsWon, 1);
    EXPECT_EQ(WinGoal().current, 1);
    EXPECT_EQ(BannerKind(), 2);
    EXPECT_EQ(Fireworks(), 6);
    EXPECT_EQ(game.leavingCount, 0) << "pieces set without people: nobody has to leave";
    game.NextRound();
    EXPECT_FALSE(game.skipButton) << "no round lost yet";
    EXPECT_EQ(Cell(0, 0).piece, 0);
    EXPECT_FALSE(Cell(0, 0).clickable) << "reset, then closed for the computer's turn";
    EXPECT_EQ(game.turn, -1) << "the computer lost, so it opens";
    EXPECT_EQ(BannerKind(), 1);

    SetBoard("o.x.."
             "o.x.."
             "o...."
             "o...."
             ".....");
    game.EvaluateBoard();
    EXPECT_EQ(game.roundsLost, 1);
    EXPECT_EQ(BannerKind(), 3);
    game.NextRound();
    ASSERT_TRUE(game.skipButton);
    EXPECT_GE(Level().objects.IndexOf(game.skipButton), 0);
    EXPECT_TRUE(Game::ObjectAs<Game::TicTacToeSkipButton>(game.skipButton)->shown);
    EXPECT_EQ(game.turn, 1) << "the player lost, so he opens";
    EXPECT_EQ(BannerKind(), 0);

    SetBoard(kDrawnBoard);
    game.EvaluateBoard();
    // A draw counts among the rounds lost, which takes this from 1 to 2. Who opens next differs
    // all the same: after the loss the player did, after the draw the computer does.
    EXPECT_EQ(game.roundsLost, 2);
    EXPECT_EQ(BannerKind(), 4);
    // Kept to show that a second round not won reuses the button instead of adding another.
    const Handle firstButton = game.skipButton;
    game.NextRound();
    EXPECT_EQ(game.skipButton, firstButton);
    EXPECT_EQ(ObjectsOf<Game::TicTacToeSkipButton>().size(), 1u);
    EXPECT_EQ(game.turn, -1) << "the computer opens after a draw";

    SetBoard("x...."
             ".x..."
             "..x.."
             "...x."
             ".....");
    // Banner and firework count are taken just before the evaluation, because no step has run
    // since the earlier rounds and their objects may still be there.
    const Handle lastBanner = game.banner;
    const int fireworks = Fireworks();
    game.EvaluateBoard();
    EXPECT_EQ(game.roundsWon, 2);
    EXPECT_EQ(game.banner, lastBanner) << "no banner for the deciding round";
    EXPECT_EQ(Fireworks(), fireworks);
    EXPECT_FALSE(Game::ObjectAs<Game::TicTacToeSkipButton>(game.skipButton)->shown);
    EXPECT_EQ(WinGoal().current, 2);
    game.NextRound();
    EXPECT_FALSE(game.running);
}

TEST_F(TicTacToeGameTest, TwoRoundsWonNeverOfferTheSkip)
{
    PlaceBoard();
    OpenMatch();
    // NextRound runs after each win: the first time it opens a new round, the second time it ends
    // the game.
    for (int round = 0; round < 2; ++round) {
        SetBoard("xxxx." + std::string(20, '.'));
        TheGame().EvaluateBoard();
        TheGame().NextRound();
    }
    EXPECT_FALSE(TheGame().skipButton);
    EXPECT_FALSE(TheGame().running);
}

// The skip completes goal 90 and costs a star, never the last one, and
// leaves the round going.
TEST_F(TicTacToeGameTest, FinishCostsAStarButNeverTheLast)
{
    PlaceBoard();
    OpenMatch();
    Game::TimePanel& clock = *Game::GoalsPanel::OfCurrentLevel().timePanel;
    ASSERT_EQ(clock.GetStars(), 3);
    TheGame().Finish();
    EXPECT_TRUE(TheGame().skipped);
    EXPECT_TRUE(TheGame().running) << "untouched";
    EXPECT_EQ(WinGoal().current, WinGoal().GetTarget());
    EXPECT_EQ(clock.GetStars(), 2);
    // A limit of 0 takes effect without a step, so GetStars works out the stars when asked. The
    // skip's cost still applies, and 1 is the least it may leave.
    clock.timeLimit = 0.0f;
    EXPECT_EQ(clock.GetStars(), 1);
    Cell(0, 0).piece = 1;
    TheGame().EvaluateBoard();
    EXPECT_EQ(TheGame().turn, -1) << "the round goes on";
}

} // namespace tictactoetest

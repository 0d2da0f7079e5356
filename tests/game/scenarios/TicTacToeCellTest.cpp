// Tic-tac-toe cells on level 1's grass beside the main building: their
// celebration times (also with no worker to read them from), when a cell
// takes a click, the platform's sink and the piece's fade, and a person who
// walks on, is judged, reacts and walks off again.
#include "../buildings/QuestLevel.h"

#include "buildings/MainBuilding.h"
#include "framework/core/ObjectTable.h"
#include "npcs/NorthenIndian.h"
#include "objects/AnimationObject.h"
#include "scenarios/TicTacToeAnounce.h"
#include "scenarios/TicTacToeBot.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Game::TicTacToeCell;

// Loads the main building and two platforms: the first platform is the cell under test, the second
// only lends its place as the zone people of both sides come from. The tests drive the cell either
// through whole level steps or by calling its Update with a fixed time.
class TicTacToeCellTest : public buildingtest::QuestLevel {
protected:
    // The seconds of one step, also used to turn counted frames into time.
    static constexpr float kDt = 0.017f;

    void SetUp() override
    {
        // Filled before the base SetUp, which builds the level from it; set later, there would be
        // no cells to find.
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\QuestItems\tict_tact_platform" type="3" x="600" y="520"/>)"
            R"(<editor name="Objects\QuestItems\tict_tact_platform" type="3" x="760" y="520"/>)";
        QuestLevel::SetUp();
        const std::vector<TicTacToeCell*> cells = ObjectsOf<TicTacToeCell>();
        // Guards the two indexes below.
        ASSERT_EQ(cells.size(), 2u);
        cell = HandleOf<TicTacToeCell>(Handle(cells[0]->ownIndex));
        // Any object with an enter point serves as the spawn zone.
        zone = Handle(cells[1]->ownIndex);
        cell->kelvorZones.Add(zone);
        cell->indianZones.Add(zone);
    }
    void TearDown() override
    {
        // The fixture's members outlive TearDown, so the handles are let go while the level still
        // exists.
        cell.Release();
        zone.Release();
        QuestLevel::TearDown();
    }

    static Game::MainBuilding& Home()
    {
        return *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    }

    HandleOf<TicTacToeCell> cell;
    Handle zone;
};

TEST_F(TicTacToeCellTest, CelebrationsLastFourCheersAndFiveJumps)
{
    ASSERT_GT(Home().workers.Count(), 0);
    const auto& worker = *Game::ObjectAs<Game::ActiveObject>(Home().workers.At(0));
    // A missing animation falls back to 0, which the two checks below refuse; otherwise zero times
    // would match each other and prove nothing.
    const float cheer = Game::ActionCycle(worker, "happy1").value_or(0.0f);
    const float jump = Game::ActionCycle(*Game::NewNorthenIndian(), "jump_fun").value_or(0.0f);
    ASSERT_GT(cheer, 0.0f);
    ASSERT_GT(jump, 0.0f);
    EXPECT_FLOAT_EQ(cell->kelvorCelebrationTime, cheer * 4.0f);
    EXPECT_FLOAT_EQ(cell->indianCelebrationTime, jump * 5.0f);

    // With no worker listed a stand-in worker is measured in his place.
    Array<Handle> none;
    // The worker list is empty only while the new cell is built, since that is when it measures
    // the cheer; the second swap gives the building its workers back.
    std::swap(Home().workers, none);
    const HandleOf<TicTacToeCell> late = New<TicTacToeCell>();
    std::swap(Home().workers, none);
    EXPECT_FLOAT_EQ(late->kelvorCelebrationTime, cheer * 4.0f);
}

TEST_F(TicTacToeCellTest, TakesAClickOnlyWhileClickableAndEmpty)
{
    struct Case {
        bool clickable;
        int32_t piece;
        bool interactive;
    };
    for (const Case& c : {Case{true, 0, true}, Case{false, 0, false}, Case{true, 1, false},
                          Case{true, -1, false}}) {
        cell->clickable = c.clickable;
        cell->piece = c.piece;
        Step();
        EXPECT_EQ(cell->selectable, c.interactive) << c.clickable << ' ' << c.piece;
    }
    // The last case left a zero on the cell; with it removed, the cleared clickable flag alone has
    // to stop the click.
    cell->piece = 0;
    cell->clickable = false;
    Step();
    ClickCentre(*cell);
    EXPECT_FALSE(cell->person) << "a disabled cell ignores the click";

    Level().miniGame = New<Game::TicTacToeGame>();
    const HandleOf<Game::TicTacToeAnounce> banner =
        New<Game::TicTacToeAnounce>(Game::TicTacToeAnounce::KelvorsTurn);
    Game::ObjectAs<Game::TicTacToeGame>(Level().miniGame)->banner = banner;
    cell->clickable = true;
    // The step refreshes selectable from the new clickable flag before the click arrives.
    Step();
    ClickCentre(*cell);
    EXPECT_TRUE(banner->fast) << "a move hurries the banner";
    ASSERT_TRUE(cell->person);
    EXPECT_NE(Game::ObjectAs<Game::Worker>(cell->person), nullptr);
    // The cell is taken at the click, while the worker still has to walk there, so it can't be
    // chosen twice.
    EXPECT_EQ(cell->piece, 1);
    EXPECT_EQ(cell->workProgress, 0.0f);
    EXPECT_FALSE(cell->selectable);
}

// Update is called directly, so only the time given here counts. Ten calls make 0.17 s: press
// gains 2 a second and reaches 0.34, which lowers the person by 0.68, two points for a full press.
// The piece's alpha gains 1 a second and is squared only for drawing.
TEST_F(TicTacToeCellTest, PlatformSinksTwoPointsInHalfASecondAndThePieceFadesInSquared)
{
    const HandleOf<Game::Worker> person = New<Game::Worker>();
    person->y = 500.0f;
    cell->person = person;
    cell->piece = 1;
    cell->pressed = cell->pieceShown = true;
    for (int i = 0; i < 10; ++i) {
        cell->Update(kDt);
    }
    EXPECT_NEAR(cell->press, 0.34f, 1e-5f);
    EXPECT_NEAR(person->y, 500.68f, 1e-3f);
    // 0.17 squared of 255 is 7.37.
    EXPECT_EQ(cell->crossFront->colour.a, 7);
    EXPECT_EQ(cell->crossBack->colour.a, 7);
    EXPECT_EQ(cell->zeroFront->colour.a, 0);
    // In all 1.19 s have passed, enough for both values to stop at 1.
    for (int i = 0; i < 60; ++i) {
        cell->Update(kDt);
    }
    EXPECT_EQ(cell->press, 1.0f);
    EXPECT_NEAR(person->y, 502.0f, 1e-3f);
    EXPECT_EQ(cell->crossFront->colour.a, 255);

    // Cross and zero share one fade, and the sign of piece picks the pair that shows it: the zero
    // starts from the full alpha and the cross vanishes at once.
    cell->piece = -1;
    cell->pressed = cell->pieceShown = false;
    for (int i = 0; i < 10; ++i) {
        cell->Update(kDt);
    }
    // 0.83 squared of 255 is 175.67.
    EXPECT_EQ(cell->zeroBack->colour.a, 175);
    EXPECT_EQ(cell->crossFront->colour.a, 0);
    // With the ten calls before, 0.68 s of rising: press stops at 0 and the person is back at his
    // starting height.
    for (int i = 0; i < 30; ++i) {
        cell->Update(kDt);
    }
    EXPECT_EQ(cell->press, 0.0f);
    EXPECT_NEAR(person->y, 500.0f, 1e-3f);

    // The fade goes on without a person, but the drawn pieces stay at zero alpha.
    cell->pieceShown = true;
    cell->person.Release();
    for (int i = 0; i < 20; ++i) {
        cell->Update(kDt);
    }
    EXPECT_GT(cell->pieceAlpha, 0.0f);
    EXPECT_EQ(cell->zeroFront->colour.a, 0) << "no person, no piece";
    EXPECT_EQ(cell->zeroBack->colour.a, 0);
}

TEST_F(TicTacToeCellTest, AZeroWalksOnCelebratesWalksOffAndIsCountedOut)
{
    // The cell counts its leaving person in the level's mini-game, so one must be there first.
    Level().miniGame = New<Game::TicTacToeGame>();
    auto& game = *Game::ObjectAs<Game::TicTacToeGame>(Level().miniGame);
    cell->PlaceZero();
    ASSERT_NE(Game::ObjectAs<Game::NorthenIndian>(cell->person), nullptr);
    EXPECT_EQ(cell->piece, -1);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return cell->pressed; }));
    EXPECT_EQ(cell->workProgress, -1.0f);
    EXPECT_TRUE(cell->pieceShown);

    cell->LeaveWinningLine();
    // Counted as soon as the order is given, and taken off again only when the person has gone.
    EXPECT_EQ(game.leavingCount, 1);
    EXPECT_TRUE(cell->pieceShown) << "the line keeps its piece while it celebrates";
    int frames = 0;
    // The comma counts a frame at each check and then returns the condition. The wait is one
    // second plus the five jumps, give or take about six frames.
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return ++frames, !cell->pressed; }));
    EXPECT_NEAR(frames * kDt, 1.0f + cell->indianCelebrationTime, 0.1f);
    EXPECT_FALSE(cell->pieceShown);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return !cell->person; }));
    EXPECT_EQ(game.leavingCount, 0);
    // The cell drops its person first; one more step passes before the level is searched for him.
    Step();
    EXPECT_TRUE(ObjectsOf<Game::NorthenIndian>().empty());

    // A count added here would have no departing person to take it off again.
    cell->LeaveAsLoser();
    EXPECT_EQ(game.leavingCount, 0) << "nobody on the cell, nobody counted";
}

// The computer's move on the game's own cells: the board is read by each
// cell's column and row, pieces and persons, and the answer is the cell.
TEST_F(TicTacToeCellTest, TheComputerMovesOnTheGamesCells)
{
    Level().miniGame = New<Game::TicTacToeGame>();
    auto& game = *Game::ObjectAs<Game::TicTacToeGame>(Level().miniGame);
    game.cells.Resize(25);
    for (int32_t n = 0; n < 25; ++n) {
        const HandleOf<TicTacToeCell> square = New<TicTacToeCell>();
        // Row by row: n = 7 becomes column 2, row 1.
        square->column = n % 5;
        square->row = n / 5;
        game.cells.At(n) = square;
    }
    auto at = [&](int32_t column, int32_t row) {
        return Game::ObjectAs<TicTacToeCell>(game.GetCell(column, row));
    };
    // Zeros on (1,1) to (3,3): the first line they nearly fill ends at
    // (0,0), where someone walks but no piece lies yet; the tactical choice
    // looks at pieces only.
    for (int32_t k = 1; k <= 3; ++k) {
        at(k, k)->piece = -1;
    }
    // Occupied without a piece: the random choice would skip this cell, so getting it as the
    // answer also shows that the tactics chose it.
    at(0, 0)->person = New<Game::Worker>();
    const HandleOf<Game::TicTacToeBot> bot = Game::NewTicTacToeBot(2);
    const Game::TicTacToeBoard board = Game::TicTacToeBot::BoardOf(Level().miniGame);
    EXPECT_EQ(board.pieces[size_t(Game::TicTacToeBoard::CellIndex(2, 2))], -1);
    EXPECT_TRUE(board.occupied[0]);
    EXPECT_FALSE(board.occupied[1]);
    // A state whose die (40) leaves the hard player to his tactics.
    ObjectTable::Instance->randomState = 7;
    // A zero on (4,4) would complete a four as well, but the line from (0,0) comes first.
    EXPECT_EQ(bot->Move(Level().miniGame), game.GetCell(0, 0));
}

} // namespace

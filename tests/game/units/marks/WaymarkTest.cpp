// The two waymarks of demo level 1 (the far shore's and the island's) with a
// main building and its worker on the far shore: clicks and their gates, the
// reading job run for real, the text pop-up, the goal and the reach icon.
#include "../../objects/MapObjectLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "gui/InfoIcon.h"
#include "hud/GoalsPanel.h"
#include "units/marks/Waymark.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

// The far shore's sign stands at (920, 420), the island's at (205, 488).
constexpr FloatPoint kShoreBoard{952.0f, 498.0f};
// Half the sign's width of 64 in from its left edge (205 + 32) and 82 below its top, within its
// height of 128.
constexpr FloatPoint kIslandBoard{237.0f, 570.0f};
// East of the river, south of the sign.
constexpr FloatPoint kHome{985.0f, 600.0f};

// Each test starts with handles to both signs. Those that need a worker call SettleFarShore
// themselves; others call the sign's handlers directly and so need no walking.
class WaymarkTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, so that it is already in force while the level is being
        // prepared.
        withDemoObjects = true;
        MapObjectLevel::SetUp();
        for (Game::Waymark* mark : ObjectsOf<Game::Waymark>()) {
            (mark->typeDescriptor->Variant == 0 ? shore : island) =
                HandleOf<Game::Waymark>(Handle(mark->ownIndex));
        }
        // A failed assertion here keeps the test body from running, so no test uses an empty
        // handle.
        ASSERT_TRUE(shore && island) << "level 1 places both signs";
    }

    // A main building on the far shore with one worker outside it; the walk
    // grid's reach worked out from there.
    HandleOf<Game::Worker> SettleFarShore()
    {
        // The building and worker are moved before the map refresh, because reachability is worked
        // out from where they stand. The step afterwards lets the game act on the new state before
        // a test looks at it.
        HandleOf<Game::MainBuilding> home = AddWorkers(1);
        home->SetPosition(kHome);
        HandleOf<Game::Worker> worker(home->workers.At(0));
        worker->SetPosition(kHome);
        worker->outside = true;
        worker->walkAnimation = String("move");
        Game::GameScreen::Add(gGame->currentLevel, worker);
        Map().Refresh(true, false);
        Step();
        return worker;
    }

    // The pointer onto the point (a press goes to the hovered object), then
    // a click there.
    void ClickAt(FloatPoint point)
    {
        MoveTo(static_cast<int>(point.x), static_cast<int>(point.y));
        Step();
        Click(static_cast<int>(point.x), static_cast<int>(point.y));
        Step();
    }
    // The pointer away from every object.
    void MoveAway()
    {
        MoveTo(500, 450);
        Step();
    }

    static Game::GoalItem& WaymarkGoal()
    {
        return *Game::GoalsPanel::OfCurrentLevel().GetGoal(Game::Waymark::kWaymarkGoal);
    }
    static int Wood() { return Level().ResourceAmounts()[1]; }

    HandleOf<Game::Waymark> shore;
    HandleOf<Game::Waymark> island;
    // Outlives the level, which may still read it when it closes.
    Game::GameObjectEditor decorPlacement;
};

TEST_F(WaymarkTest, TheSignsTakeTheirLookAndTextsFromTheVariantAndAreDrawn)
{
    EXPECT_EQ(shore->x, 920.0f);
    EXPECT_EQ(shore->y, 420.0f);
    EXPECT_EQ(shore->w, 64.0f);
    EXPECT_EQ(shore->h, 128.0f);
    EXPECT_EQ(shore->textKey, String("waymark_0"));
    EXPECT_EQ(Said(shore->readTextKey.Chars()),
              WString(u"The old road runs east past the frozen hill."));
    EXPECT_EQ(island->textKey, String("waymark_1"));
    EXPECT_EQ(island->readTextKey, String("waymark_1_text"));
    EXPECT_EQ(shore->actionInfo, &gGame->objectsInfo.Waymark);
    EXPECT_EQ(shore->goalLink, Handle(WaymarkGoal().ownIndex));
    EXPECT_TRUE(shore->goalBound);

    Step();
    // The point lies on the shore sign, 14 right of its left edge and 66 below its top (920 + 14,
    // 420 + 66). Brown is tested by the order of its channels, not by exact values.
    const leveltest::Rgb board = leveltest::Pixel(Screenshot(), 934, 486);
    EXPECT_TRUE(board.r > board.g && board.g > board.b && board.r > 100)
        << "wood at the arrow board: " << board.r << " " << board.g << " " << board.b;

    // A variant that neither placed sign has: the sign is still created, but with no picture and
    // no text keys.
    kind.Variant = 3;
    HandleOf<Game::Waymark> blank = New<Game::Waymark>(&kind);
    EXPECT_FALSE(blank->signImage);
    EXPECT_TRUE(blank->textKey.IsEmpty());
    EXPECT_TRUE(blank->readTextKey.IsEmpty());
}

TEST_F(WaymarkTest, OnlyAnUnreadSignOutsideDemolitionModeOrdersItsReading)
{
    SettleFarShore();
    const int wood = Wood();
    struct Case {
        float readProgress;
        bool demolition;
        int jobs;
    };
    // The cases share one level and the job count carries over, so the three refusals come first.
    // The fourth click queues a job and the fifth leaves the count at 1.
    for (const Case& c : {Case{0.0f, true, 0}, Case{0.5f, false, 0}, Case{1.0f, false, 0},
                          Case{0.0f, false, 1}, Case{0.0f, false, 1}}) {
        shore->readProgress = c.readProgress;
        Hud().demolitionMode = c.demolition;
        // Calls the handler directly and takes no step, so the worker cannot pick up the job
        // between two clicks.
        shore->OnTouchDown(kShoreBoard, 0);
        EXPECT_EQ(WorkerJobCount(), c.jobs) << c.readProgress << " " << c.demolition;
    }
    EXPECT_EQ(Wood(), wood - 5) << "paid once; the second click finds the job queued";
    EXPECT_EQ(shore->workProgress, 0.0f);
}

TEST_F(WaymarkTest, AWorkerWalksOverReadsAndTheTextPopsUpByItselfOnce)
{
    HandleOf<Game::Worker> worker = SettleFarShore();
    ClickAt(kShoreBoard);
    EXPECT_EQ(WorkerJobCount(), 1);
    // Read after the first click has been paid for, so any later change would mean a second
    // charge.
    const int paid = Wood();
    ClickAt(kShoreBoard);
    EXPECT_EQ(Wood(), paid) << "a queued reading is not ordered again";
    // The pointer leaves the sign so that the pop-up further down can only have come from the
    // reading itself.
    MoveAway();

    // At most 5 * 59 = 295 steps for the walk; the share rises above zero once reading begins.
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return shore->readProgress > 0.0f; }));
    // The worker stands at the middle of the sign (920 + 32) and just below its foot, which is at
    // 420 + 128 = 548.
    EXPECT_NEAR(worker->x, 952.0f, 12.0f);
    EXPECT_NEAR(worker->y, 554.0f, 12.0f);
    ClickAt(kShoreBoard);
    // The count is zero because the worker has already taken the job, so a new order would show up
    // as 1.
    EXPECT_EQ(WorkerJobCount(), 0) << "a sign being read takes no click";
    EXPECT_EQ(Wood(), paid);
    MoveAway();

    ASSERT_TRUE(StepUntil(4 * kStepsPerSecond, [&] { return shore->readProgress == 1.0f; }));
    ASSERT_TRUE(Shown(shore->tooltipPopUp)) << "shown without hovering";
    EXPECT_FALSE(shore->isHovered);
    EXPECT_GT(shore->tooltipPopUp->lifetime, 2.9f);
    const auto& item = *Game::ObjectAs<Game::TextInfo>(shore->tooltipPopUp->rows.At(0).At(0));
    const auto& text = *Game::ObjectAs<Game::FormattedText>(item.Text);
    EXPECT_LE(text.width, Game::Waymark::kTextWidth);
    EXPECT_GT(text.height, gGame->defaultFont->lineHeight) << "wrapped to 150 points";
    EXPECT_TRUE(item.Colour.end == (Color{74, 141, 61, 255}));
    EXPECT_EQ(shore->workProgress, -1.0f);
    EXPECT_EQ(WaymarkGoal().current, 1);

    // 236 steps of 17 ms make about 4.01 seconds, longer than the first showing lasts.
    Step(4 * kStepsPerSecond);
    EXPECT_FALSE(shore->tooltipPopUp) << "the first showing closes itself";
    MoveTo(static_cast<int>(kShoreBoard.x), static_cast<int>(kShoreBoard.y));
    Step(3);
    ASSERT_TRUE(Shown(shore->tooltipPopUp)) << "later on hover";
    // On hover the pop-up has no time limit, unlike the showing that followed the reading.
    EXPECT_EQ(shore->tooltipPopUp->lifetime, Game::PopUpWindow::kForever);
    ClickAt(kShoreBoard);
    EXPECT_EQ(WorkerJobCount(), 0) << "a read sign takes no click";
    EXPECT_EQ(Wood(), paid);
}

TEST_F(WaymarkTest, TheIslandSignIsUnreachableSendsNobodyAndSaysWhy)
{
    SettleFarShore();
    // Both signs are judged from the same home on the far shore, so the different results come
    // from where the signs stand.
    EXPECT_TRUE(shore->reachable);
    EXPECT_EQ(shore->acceptTick->displayMode, Game::InfoIcon::kNormalMode);
    EXPECT_FALSE(island->reachable);
    EXPECT_EQ(island->acceptTick->displayMode, Game::InfoIcon::kUnreachableMode);
    const int wood = Wood();
    ClickAt(kIslandBoard);
    // The refusal must cost nothing: no job is queued and no wood is taken, while the cross, the
    // pop-up and the sound tell the player.
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(Wood(), wood);
    EXPECT_TRUE(island->refusalCross->shown);
    EXPECT_TRUE(Shown(island->noPathPopUp));
    EXPECT_EQ(Played("worker_no_path"), 1);
}

TEST_F(WaymarkTest, TheGoalCountsEachSignOnceAndNoDecorSign)
{
    Game::GoalItem& goal = WaymarkGoal();
    // A target above the two signs keeps the goal open, so a wrongly repeated count would still
    // show in its current value.
    goal.ownTarget = 5;
    // The handler runs without a worker, since only its effect on the goal and the pop-up matters
    // here.
    shore->OnReadDone(Handle());
    ASSERT_TRUE(shore->tooltipPopUp);
    EXPECT_NEAR(shore->tooltipPopUp->lifetime, Game::Waymark::kFirstShowTime, 0.01f);
    shore->OnReadDone(Handle());
    EXPECT_EQ(goal.current, 1);
    // The first reading cleared the sign's link to the goal, which is why the second one added
    // nothing.
    EXPECT_FALSE(shore->goalLink);
    EXPECT_EQ(shore->tooltipPopUp->lifetime, Game::PopUpWindow::kForever) << "shown before";

    // Works on a copy, so the Decor flag changes for this sign's placement and not in the
    // descriptor it came with.
    decorPlacement = *island->instanceDescriptor;
    decorPlacement.Decor = true;
    island->instanceDescriptor = &decorPlacement;
    island->OnReadDone(Handle());
    EXPECT_EQ(goal.current, 1);
    EXPECT_TRUE(island->goalLink) << "a decor sign keeps its binding";
}

TEST_F(WaymarkTest, TheReadingShareFollowsTheStepAndAStepWithoutTimeGivesMinusOne)
{
    HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("action"), true, 3.0f);
    step->elapsed = 1.5f;
    shore->OnReadProgress(step);
    // 1.5 of 3.0 seconds gives 0.5, and both progress values take it.
    EXPECT_EQ(shore->readProgress, 0.5f);
    EXPECT_EQ(shore->workProgress, 0.5f);
    // With no duration there is no share to compute, so both values become -1 instead of the
    // result of a division by zero.
    step->duration = 0.0f;
    shore->OnReadProgress(step);
    EXPECT_EQ(shore->readProgress, -1.0f);
    EXPECT_EQ(shore->workProgress, -1.0f);
}

} // namespace
} // namespace mapobjecttest

// The main building on level 1's pictures over open land with the demo rows:
// its production under the production factor, its upgrade worked by three
// workers, its upgrade icons, its door sounds and the running people; and on
// demo level 6, upgraded to the level's cap by clicks.
#include "FoodLevel.h"

#include "buildings/Mushrooms.h"
#include "buildings/Nest.h"
#include "environment/AmbientSoundManager.h"
#include "flow/GameplayFactors.h"
#include "framework/core/ObjectTable.h"
#include "gamedata/LevelInfo.h"
#include "gui/InfoIcon.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// The tests take the hall from the level, change its data row, stock or flags in place, and then
// step the level or call the hall directly. Work comes either from DoAction or from a click on its
// wall, and the outcome is read from the hall's fields, the stock, the worker plans and the
// sounds.
class MainBuildingTest : public FoodLevel {
protected:
    void SetUp() override
    {
        SetUpFood("");
        // A fixed random state makes the random parts of a run, such as the idle times after an
        // upgrade, repeat from run to run. It is set after the level is built, so that draws made
        // while building don't shift it.
        ObjectTable::Instance->randomState = 38;
    }

    static Game::MainBuilding& Hall()
    {
        return *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    }
    // Returns the live row and not a copy. The hall points at the same row, so a changed cost or
    // period applies to it at once.
    static Game::ObjectInfo& Row(Game::ObjectInfo Game::ObjectsInfo::*row)
    {
        return gGame->objectsInfo.*row;
    }
    // Food, wood, stone, silver.
    static std::array<int32_t, 4> Stock() { return Level().ResourceAmounts(); }

    // Workers at the door until the hall has n.
    static void StaffHall(int32_t n)
    {
        // Needs a hall with at least one worker, whose place the others are lined up from: the
        // second stands 12 to the right, the third 24. With n workers or more already there,
        // nothing is added. A newcomer goes into the level as well as into the hall's list, as it
        // must be both updated and available for work.
        Game::MainBuilding& hall = Hall();
        const Game::GameObject& first = *Game::ObjectOf(hall.workers.At(0));
        while (hall.workers.Count() < n) {
            HandleOf<Game::Worker> worker = New<Game::Worker>();
            Game::GameScreen::Add(gGame->currentLevel, worker);
            worker->SetPosition({first.x + 12.0f * hall.workers.Count(), first.y});
            hall.workers.Add(worker);
        }
    }

    // The pointer onto the hall's wall, then a click there.
    void ClickHall() { ClickAt(142, 330); }
};

TEST_F(MainBuildingTest, ItPaysItsRowEveryPeriodUnderTheFactorDroppingTheExcess)
{
    Game::MainBuilding& hall = Hall();
    Game::ObjectInfo& row = Row(&Game::ObjectsInfo::MainBuilding);
    ASSERT_EQ(hall.actionInfo, &row);
    ASSERT_GT(row.TimeUpdate, 0.0f) << "the demo row produces";
    // The values are written over the demo row below, but a row without a period would mean that
    // the hall under test isn't a producing one, so the test ends here.
    row.TimeUpdate = 10.0f;
    row.FoodProfit = -4;
    row.WoodProfit = 3;
    row.StoneProfit = 2;
    row.SilverProfit = 1;
    Game::ProductionSpeedFactor = 2.0f;
    // Production may already have run during set-up; the count of frames below holds only from 0.
    hall.productionTimer = 0.0f;
    const std::array<int32_t, 4> start = Stock();

    // 0.034 s of the period a frame: the 295th frame reaches 10.03.
    Step(294);
    EXPECT_EQ(Stock(), start) << "not yet 5 s";
    // 294 frames of 0.034 s make 9.996 s, which is 0.9996 of the period of 10.
    EXPECT_NEAR(hall.GetProductionProgress(), 0.9996f, 0.001f);
    Step();
    EXPECT_EQ(Stock(), (std::array<int32_t, 4>{start[0], start[1] + 3, start[2] + 2, start[3] + 1}))
        << "a negative profit adds nothing";
    EXPECT_EQ(hall.productionTimer, 0.0f) << "the 0.03 past the period is dropped";

    // A long frame pays once, and a frozen hall still produces while its
    // flag stands still.
    hall.frozen = true;
    const float flagTime = hall.flag->elapsed;
    // At factor 2 these 25 s count as 50 s of production, five whole periods. One payment is made
    // and the timer goes back to 0, so the other four are dropped like any excess.
    hall.Update(25.0f);
    EXPECT_EQ(hall.flag->elapsed, flagTime);
    EXPECT_EQ(hall.productionTimer, 0.0f);
    // This step adds just 0.034 s to the new period, so it can't bring a second payment into the
    // check.
    Step();
    EXPECT_EQ(Stock()[1], start[1] + 6) << "one payment for 50 s of production";
}

TEST_F(MainBuildingTest, ARowWithoutAPeriodProducesNothingAndSaysSoOnce)
{
    Game::MainBuilding& hall = Hall();
    // A period of 0 must neither pay on each frame nor be divided by when the progress is asked
    // for, which is why the progress is expected to be exactly 0.
    Row(&Game::ObjectsInfo::MainBuilding).TimeUpdate = 0.0f;
    const std::array<int32_t, 4> start = Stock();
    Seconds(3.0f);
    EXPECT_EQ(Stock(), start);
    EXPECT_EQ(hall.GetProductionProgress(), 0.0f);
    const std::string log = Log();
    const std::string line = "Main building: its row's time_update is 0; it produces nothing";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The search goes on one character past the first hit. About 176 frames have run by now, so a
    // message written per frame would be found again.
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "one line";
}

TEST_F(MainBuildingTest, ThreeWorkersUpgradeItButOnlyTheFirstDrivesTheWork)
{
    Game::MainBuilding& hall = Hall();
    Game::ObjectInfo& next = Row(&Game::ObjectsInfo::MainBuildingUp2);
    ASSERT_EQ(hall.upgradeInfo, &next);
    // The crew size and the time are set before the order, because the plans are made from the row
    // when the job is created.
    next.PeopelsCost = 3;
    next.TimeCost = 3.0f;
    StaffHall(3);
    SetStock(100, 100, 100, 100);
    Game::GoalItem& goal = Goal(Game::MainBuilding::kUpgradeGoal, 2);
    Step();
    ASSERT_TRUE(hall.CanUpgrade());
    hall.DoAction();
    ASSERT_EQ(WorkerJobCount(), 1);
    // The row asks for 40 wood and 20 stone, and the stock pays them when the job is ordered,
    // before a worker has started.
    EXPECT_EQ(Stock(), (std::array<int32_t, 4>{100, 60, 80, 100})) << "the next row's costs";
    for (int32_t slot = 0; slot < 3; ++slot) {
        ASSERT_EQ(PlanLength(slot), 2) << slot;
        const Game::Task& build = PlanStep(slot, 0);
        EXPECT_EQ(build.action, String("build"));
        EXPECT_EQ(build.duration, 3.0f);
        // Start, progress and finish callbacks hang on slot 0 alone. With them on all three slots
        // the upgrade would be started and finished three times over.
        EXPECT_EQ(build.onStart.IsEmpty(), slot != 0) << slot;
        EXPECT_EQ(build.onProgress.IsEmpty(), slot != 0) << slot;
        EXPECT_EQ(build.onFinish.IsEmpty(), slot != 0) << slot;
        const Game::Task& idle = PlanStep(slot, 1);
        EXPECT_EQ(idle.action, String("idle"));
        // After the work the crew go in one after another: slot 0 waits exactly 0 s, slot 1
        // between 1 and 1.5 s, slot 2 between 2 and 2.5 s.
        EXPECT_GE(idle.duration, static_cast<float>(slot)) << slot;
        EXPECT_LE(idle.duration, slot == 0 ? 0.0f : slot + 0.5f) << slot;
    }
    // Progress 0 means ordered but not begun, and -1 means no job. The upgrading flag is separate
    // and turns true when the first worker starts.
    EXPECT_EQ(hall.workProgress, 0.0f) << "queued";
    EXPECT_FALSE(hall.upgrading);
    const HandleOf<Game::Task> first(Handle(PlanStep(0, 0).ownIndex));

    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return hall.upgrading; }))
        << "the first worker starts";
    Step(60);
    for (const Handle& unit : hall.workers) {
        const auto& worker = *Game::ObjectAs<Game::Worker>(unit);
        EXPECT_TRUE(worker.outside && worker.busy) << "at work in view, taken";
    }
    Array<Handle> called;
    // The crew stand outside in view, so it is their busy flag that has to keep them from being
    // chosen.
    Level().ChooseWorkersForTask(1, called, Level().mainBuilding);
    EXPECT_EQ(called.Count(), 0) << "no other job calls a worker away from the upgrade";
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return hall.pulseTime < 0.05f; }))
        << "a hammer blow";
    // The tolerance of 0.001 is 3 ms of the 3 s job, less than one frame, so the hall's progress
    // has to match the first worker's task on this same frame.
    EXPECT_NEAR(hall.workProgress, first->elapsed / first->duration, 1e-3f);
    const int32_t food = Stock()[0];
    Seconds(1.0f);
    EXPECT_EQ(Stock()[0], food) << "no production while the upgrade is worked";

    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return hall.step == 2; }));
    EXPECT_FALSE(hall.upgrading);
    EXPECT_EQ(hall.workProgress, -1.0f);
    EXPECT_EQ(hall.actionInfo, &next) << "the row of step 2";
    // A null next row is how the hall knows there is nothing more to offer.
    EXPECT_EQ(hall.upgradeInfo, nullptr) << "level 1 stops at step 2";
    // Finishing brings one new worker, on top of the three. The next check makes sure that the
    // newcomer is also among the level's objects and not just in the hall's list.
    EXPECT_EQ(hall.workers.Count(), 4);
    EXPECT_GE(Level().objects.IndexOf(hall.workers.At(3)), 0);
    EXPECT_EQ(goal.current, 1);
    EXPECT_EQ(Played("base_upgrade_finish"), 1);
    const auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    EXPECT_EQ(ambient.heldObjectSounds.Count(), 1);
}

TEST_F(MainBuildingTest, TheIconsShowTheOfferAndHideAtTheCapInDemolitionAndAfterTheGoals)
{
    struct Case {
        const char* name;
        int32_t stock;
        // The lambdas capture nothing, so they fit a plain function pointer; a change that isn't
        // on the hall reaches the level or the panel through the static accessors.
        void (*change)(Game::MainBuilding& hall);
        bool coloured;
        bool grey;
    };
    // Coloured means the stock pays the next upgrade, grey that it doesn't: with 10 of everything
    // the 40 wood are missing. In the remaining rows the stock of 100 would pay, so hiding both
    // icons must come from the state itself.
    const Case cases[] = {
        {"affordable", 100, [](Game::MainBuilding&) {}, true, false},
        {"too dear", 10, [](Game::MainBuilding&) {}, false, true},
        {"at the cap", 100,
         [](Game::MainBuilding& hall) {
             hall.step = 2;
             hall.UpdateNextRow();
         },
         false, false},
        {"demolition mode", 100, [](Game::MainBuilding&) { Hud().demolitionMode = true; }, false,
         false},
        {"goals confirmed", 100, [](Game::MainBuilding&) { Level().completed = true; }, false,
         false},
        {"queued", 100, [](Game::MainBuilding& hall) { hall.workProgress = 0.0f; }, false, false},
    };
    for (const Case& c : cases) {
        Game::MainBuilding& hall = Hall();
        // One hall serves all rows, so whatever an earlier row changed is put back first.
        // UpdateNextRow has to follow the step, since the next row is derived from it.
        hall.step = 1;
        hall.UpdateNextRow();
        hall.workProgress = -1.0f;
        Hud().demolitionMode = false;
        Level().completed = false;
        SetStock(c.stock, c.stock, c.stock, c.stock);
        // The row's change comes after the resets, which would undo it, and before the step in
        // which the icons are set.
        c.change(hall);
        Step();
        EXPECT_EQ(hall.upgradeIcon->shown, c.coloured) << c.name;
        EXPECT_EQ(hall.upgradeIconGray->shown, c.grey) << c.name;
    }
}

TEST_F(MainBuildingTest, AClickAtTheCapOnlyExplains)
{
    Game::MainBuilding& hall = Hall();
    // The hall starts at step 1, so a cap of 1 leaves no upgrade. The cap is read when the next
    // row is worked out, hence the call after it.
    gGame->levelsInfo.At(Level().levelIndex).MaxMainBuildingLevel = 1;
    hall.UpdateNextRow();
    // The stock is ample, so a refused click can't be put down to the price.
    SetStock(100, 100, 100, 100);
    Step();
    ClickHall();
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(Stock(), (std::array<int32_t, 4>{100, 100, 100, 100}));
    EXPECT_EQ(hall.workProgress, -1.0f);
}

TEST_F(MainBuildingTest, TheDoorSoundsOnceABurstAndAlwaysOnAChangeOfWay)
{
    Game::MainBuilding& hall = Hall();
    hall.OpenDoor();
    // 0.3 s is inside the guard of 0.5 s, so the second opening stays silent; the 0.6 s further
    // down are past it. Closing right after opening sounds despite the guard, as the guard holds
    // for one direction.
    hall.Update(0.3f);
    hall.OpenDoor();
    EXPECT_EQ(Played("building_ppl_out"), 1) << "two out within 0.5 s";
    hall.CloseDoor();
    EXPECT_EQ(Played("building_ppl_in"), 1) << "a change of way sounds at once";
    hall.Update(0.6f);
    hall.CloseDoor();
    EXPECT_EQ(Played("building_ppl_in"), 2) << "the guard ran out";
}

TEST_F(MainBuildingTest, PeopleRunWhileAWorkerIsOutAtWorkUnlessTheLevelIsPaused)
{
    Game::MainBuilding& hall = Hall();
    SetStock(100, 100, 100, 100);
    Step();
    ClickHall();
    // Both conditions are awaited together, as the worker has to come out before there is a loop
    // to find.
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond,
                          [&] { return TheWorker().outside && hall.runSoundInstance; }));
    EXPECT_EQ(Played("people_run"), 1);
    auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    ambient.pauseMenuOpen = true;
    Step();
    EXPECT_FALSE(hall.runSoundInstance);
    // The count goes from 1 to 0 and back to 1, so it is no running total: a loop that was dropped
    // no longer counts.
    EXPECT_EQ(Played("people_run"), 0);
    ambient.pauseMenuOpen = false;
    Step();
    EXPECT_EQ(Played("people_run"), 1);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return hall.step == 2; }));
    // The upgrade is complete before the crew are home, so the running sound may end only after
    // this wait. One more step lets the hall notice that nobody is out.
    ASSERT_TRUE(StepUntilEverybodyIsIn(60 * 20));
    Step();
    EXPECT_EQ(Played("people_run"), 0) << "everybody home";
}

} // namespace

namespace {

// Demo level 6, the forest clearing, as the player finds it: the hall at
// (40, 280), the mushroom field and the nest to the south, the cap at step 3
// and two upgrades to make.
class ForestClearingHallTest : public leveltest::LevelFixture {
protected:
    // Loads the demo level as it comes, without the prepared rows and stock of the tests above, so
    // the checks depend on the level's own data.
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(6);
        Step();
    }

    static Game::MainBuilding& Hall()
    {
        return *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    }

    // The hall's wall clicked, the pointer brought there first; then frames
    // until its step is reached.
    bool Upgrade(int32_t step)
    {
        MoveTo(152, 440);
        Step();
        Click(152, 440);
        // The wait is limited to 5400 frames, so an upgrade that never starts or finishes ends in
        // a plain false. The comparison for equality also rejects a hall that has gone past the
        // wanted step.
        for (int frame = 0; frame < 60 * 90 && Hall().step < step; ++frame) {
            Step();
        }
        return Hall().step == step;
    }

    // The upgrade sign beside the roof: its arrow's green.
    static bool SignShown()
    {
        const leveltest::Rgb arrow = leveltest::Pixel(Screenshot(), 238, 381);
        // A grey point with three equal channels can't pass, because green must be above 150 and
        // red below it. So this tells the coloured sign from the grey one, and from none, on the
        // screen itself.
        return arrow.g > 150 && arrow.r < 150 && arrow.b < 120;
    }
};

TEST_F(ForestClearingHallTest, TheSmallStockWaitsForGatheringThenOneUpgradeReachesTheCap)
{
    Game::MainBuilding& hall = Hall();
    EXPECT_EQ(hall.x, 40.0f);
    EXPECT_EQ(hall.workers.Count(), 1);
    // The counts are asserted before the first element of each list is used, which would be out of
    // range on an empty list.
    ASSERT_EQ(ObjectsOf<Game::Mushrooms>().size(), 1u);
    ASSERT_EQ(ObjectsOf<Game::Nest>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::Mushrooms>()[0]->x, 340.0f);
    EXPECT_EQ(ObjectsOf<Game::Nest>()[0]->y, 650.0f);
    Step(30);
    EXPECT_TRUE(hall.upgradeIconGray->shown) << "the start stock does not pay the upgrade";
    EXPECT_FALSE(hall.upgradeIcon->shown);
    EXPECT_FALSE(SignShown());
    const Game::GoalItem& goal =
        *Game::GoalsPanel::OfCurrentLevel().GetGoal(Game::MainBuilding::kUpgradeGoal);

    // Nothing but this code and 30 frames lie between the grey icon and the coloured one, so the
    // code is what makes the upgrade affordable here.
    Level().OnTypedCode(String("qorpdubelk"));
    Step(30);
    EXPECT_TRUE(hall.upgradeIcon->shown);
    EXPECT_TRUE(SignShown());
    ASSERT_TRUE(Upgrade(2));
    EXPECT_EQ(hall.workers.Count(), 2);
    EXPECT_EQ(goal.current, 1);
    Step(30);
    EXPECT_FALSE(hall.upgradeIcon->shown) << "the level's cap";
    // Both icons have to be gone. If the price were the reason, the grey one would have taken the
    // place of the coloured one.
    EXPECT_FALSE(hall.upgradeIconGray->shown);
    EXPECT_FALSE(SignShown());
}

} // namespace
} // namespace buildingtest

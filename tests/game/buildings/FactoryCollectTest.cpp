// The factories' collection on level 1's farm, played with the pointer and
// the level's own workers: booking per worker, the production bonus, the
// click rule and the boost effect.
#include "FarmLevel.h"

#include "environment/ParticlesObject.h"
#include "gui/PopUpWindow.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// Drives the farm's collect job from the click to the booking and compares stock, float texts and
// the farm's own state on the way. Some tests click and step the level until the workers have
// walked there; others call StartCollect, DoAction or Update, or invoke a step's onStart and
// onFinish, to reach a state without waiting. Costs, crew and duration are written into the farm's
// action row before the collection starts, as the job is made from them. workProgress ties the
// checks together: negative is idle, 0 is a job taken but not begun, above 0 is work.
class FactoryCollectTest : public FarmLevel {
protected:
    Game::ObjectInfo& Row() { return *farm->actionInfo; }
    int32_t Food() { return Level().ResourceAmounts()[0]; }

    // The float texts that spell "+amount", made since `before` were counted.
    int GainTexts(size_t before, int32_t amount)
    {
        // Skipping by index works as long as texts are listed in the order they were made and no
        // earlier one has gone; a lost one would move a new text into the skipped range.
        const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
        int found = 0;
        for (size_t i = before; i < texts.size(); ++i) {
            found += Spells(*texts[i], WString(u"+") + WString::FromInt(amount)) ? 1 : 0;
        }
        return found;
    }
};

TEST_F(FactoryCollectTest, TwoCollectingWorkersEachBookTheProfitsAndTheFarmIsFreeAgain)
{
    AddSecondWorker();
    Row().PeoplesCollectCost = 2;
    Row().FoodCollectCost = 1;
    // With 10 food and a cost of 1 the stock drops to 9, so any later value above 9 must come from
    // a profit.
    SetStock(10, 0, 0, 0);
    const int32_t profit = Row().FoodProfit;
    ASSERT_GT(profit, 0);
    const size_t textsBefore = ObjectsOf<Game::FloatText>().size();
    ClickOn(*farm);
    ASSERT_EQ(WorkerJobCount(), 1);
    EXPECT_EQ(Food(), 9) << "the collect cost is paid at once";
    EXPECT_EQ(farm->workProgress, 0.0f);
    ClickOn(*farm);
    EXPECT_EQ(WorkerJobCount(), 1) << "a click on a busy farm does nothing";

    // Stops at the first frame with a gain. Had the workers booked in different frames, the next
    // check would see 9 plus a single profit.
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return Food() > 9; }));
    EXPECT_EQ(Food(), 9 + 2 * profit) << "both workers booked in the same frame";
    EXPECT_TRUE(farm->IsIdle());
    EXPECT_FALSE(farm->almostDone);
    EXPECT_EQ(GainTexts(textsBefore, profit), 2);
    for (const Handle& unit : Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding)->workers) {
        const auto& worker = *Game::ObjectAs<Game::Worker>(unit);
        EXPECT_TRUE(worker.outside);
        EXPECT_FALSE(worker.IsCarrying()) << "nothing is left to deliver";
    }
    // The count is 1 rather than 2 because the finished collection no longer counts as a job.
    ClickOn(*farm);
    EXPECT_EQ(WorkerJobCount(), 1) << "a new collection while the workers walk back";
}

TEST_F(FactoryCollectTest, TheFinishOfOneWorkerFreesTheFarmWhileTheOtherIsInside)
{
    const HandleOf<Game::Worker> second = AddSecondWorker();
    Row().PeoplesCollectCost = 2;
    farm->StartCollect();
    Game::Task& first = *CollectStep(farm, 0);
    Game::Task& last = *CollectStep(farm, 1);
    // No frame has run to assign workers, so each step gets its unit by hand before its callbacks
    // are invoked.
    first.unit = Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding)->workers.At(0);
    last.unit = second;
    // Both workers enter before either finishes; otherwise the second could not still be inside
    // when the first one frees the farm.
    for (Game::Task* step : {&first, &last}) {
        ASSERT_FALSE(step->onFinish.IsEmpty()) << "every unit's step books";
        step->onStart.Invoke(Handle(step->ownIndex));
    }
    EXPECT_FALSE(second->outside) << "inside the farm";
    first.onFinish.Invoke(Handle(first.ownIndex));
    EXPECT_TRUE(farm->IsIdle());
    EXPECT_FALSE(second->outside);
    // The first job still has an unfinished step, so a new collection beside it makes two.
    farm->DoAction();
    EXPECT_EQ(WorkerJobCount(), 2) << "a second collection is queued at once";
}

TEST_F(FactoryCollectTest, AProductionFactorOfTwoHalvesTheStepAndItEndsAlmostDoneLate)
{
    Row().TimeCollectCost = 10.0f;
    Game::ProductionSpeedFactor = 2.0f;
    ClickOn(*farm);
    const Game::Task* step = CollectStep(farm, 0);
    ASSERT_NE(step, nullptr);
    // 10 s from the row divided by the factor 2 gives 5 s.
    EXPECT_EQ(step->duration, 5.0f);
    EXPECT_EQ(step->usesWorkBonus, 1);
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return farm->workProgress > 0.0f; }))
        << "the worker is in";
    float lastProgress = farm->workProgress;
    bool climbs = true;
    // The idle check ends the loop if the collection finishes without almostDone ever being
    // raised.
    while (!farm->almostDone && !farm->IsIdle()) {
        Step();
        // Going idle drops workProgress back below 0, which must not count as a fall in progress.
        climbs = climbs && (farm->workProgress >= lastProgress || farm->IsIdle());
        lastProgress = farm->workProgress;
        ASSERT_LT(step->elapsed, 5.0f);
    }
    EXPECT_TRUE(climbs);
    // The flag comes 0.3 s before the end of the 5 s step. The upper bound leaves room for one
    // frame, since elapsed moves on by whole frames.
    EXPECT_GE(step->elapsed, 4.7f - 0.001f);
    EXPECT_LT(step->elapsed, 4.7f + 0.018f) << "raised in the first frame past 4.7 s";
    EXPECT_NEAR(farm->workProgress, step->elapsed / 5.0f, 1e-6f);
}

TEST_F(FactoryCollectTest, ACollectionWithoutDurationEndsIdleButCountsNothing)
{
    Row().TimeCollectCost = 0.0f;
    ASSERT_GT(Row().FoodProfit, 0);
    ClickOn(*farm);
    // Read after the click, so a collect cost already paid does not look like a change.
    const int32_t food = Food();
    ASSERT_FALSE(farm->IsIdle());
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return farm->IsIdle(); }));
    // One more second gives a late booking the chance to show up.
    Step(kStepsPerSecond);
    EXPECT_EQ(Food(), food);
}

TEST_F(FactoryCollectTest, DemolitionModeWinsOverBrokenAndBurntFarms)
{
    struct Case {
        bool broken;
        bool burnt;
    };
    // Repair and collection are both affordable, so demolition wins by precedence and not because
    // the others lack resources.
    SetStock(100, 100, 100, 100);
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        farm->broken = c.broken;
        farm->burnt = c.burnt;
        farm->demolishing = false;
        Hud().demolitionMode = true;
        farm->DoAction();
        EXPECT_TRUE(farm->demolishing) << c.broken << c.burnt;
        // Drops the demolition job so that the next case starts from a farm without work.
        farm->CancelAction();
    }
}

TEST_F(FactoryCollectTest, BurntRuinsRefuseWithThePopUpAndPayNothing)
{
    farm->burnt = true;
    SetStock(10, 10, 10, 10);
    farm->DoAction();
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{10, 10, 10, 10}));
    ASSERT_TRUE(farm->ruinsPopUp);
    EXPECT_TRUE(farm->ruinsPopUp->open);
    EXPECT_EQ(Played("wrongclick"), 1);
}

TEST_F(FactoryCollectTest, ABrokenFarmIsRepairedNotCollected)
{
    farm->broken = true;
    SetStock(100, 100, 100, 100);
    farm->DoAction();
    // CollectStep matches a job by its target alone, so it finds a repair as well; the step's
    // action tells the two apart.
    const Game::Task* step = CollectStep(farm, 0);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->action, String("build"));
}

TEST_F(FactoryCollectTest, TheBoostRunsOnlyOnAnIdleStandingFarmWhileTheFactorIsUp)
{
    struct Case {
        float factor;
        float timer;
        float built;
        bool burnt;
        bool runs;
    };
    // The first case meets every condition. Each later one breaks exactly one of them: factor,
    // idleness, finished building, not burnt.
    for (const Case& c :
         {Case{2.0f, -1.0f, 1.0f, false, true}, Case{1.0f, -1.0f, 1.0f, false, false},
          Case{2.0f, 0.5f, 1.0f, false, false}, Case{2.0f, -1.0f, 0.9f, false, false},
          Case{2.0f, -1.0f, 1.0f, true, false}}) {
        // A busy farm leaves the effect untouched, so without this stop the result of an earlier
        // case could carry over.
        farm->boostEffect->Stop();
        Game::ProductionSpeedFactor = c.factor;
        farm->workProgress = c.timer;
        farm->buildProgress = c.built;
        farm->burnt = c.burnt;
        farm->Update(0.017f);
        EXPECT_EQ(farm->boostEffect->playing, c.runs)
            << c.factor << " " << c.timer << " " << c.built;
    }
    Game::ProductionSpeedFactor = 2.0f;
    farm->burnt = false;
    farm->buildProgress = 1.0f;
    farm->workProgress = -1.0f;
    farm->Update(0.017f);
    ASSERT_TRUE(farm->boostEffect->playing);
    farm->workProgress = 0.5f;
    farm->Update(0.017f);
    EXPECT_TRUE(farm->boostEffect->playing) << "a busy farm leaves it as it is";
    // workProgress is still 0.5 here, so a factor of 1 stops the effect even on a busy farm.
    Game::ProductionSpeedFactor = 1.0f;
    farm->Update(0.017f);
    EXPECT_FALSE(farm->boostEffect->playing) << "stopped at a factor of 1";
}

} // namespace
} // namespace buildingtest

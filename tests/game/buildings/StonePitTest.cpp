// The stone pits on level 1 laid out as level 6's north edge: the pit's
// workers pick in view, the mine's lift and its two work sounds, both under
// the production bonus, and the refusal of a row without collect time.
#include "MillLevel.h"

#include "objects/Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace buildingtest {
namespace {

// The tests read the collect plans and state of two stone buildings from the shared level fixture,
// the open pit and the mine with its lift. Some fire a plan step's callback or set the lift by
// hand, others click and step the level until a worker has done the job. Each test writes the
// collect time, the production factor or the lift before it acts, because the durations and lift
// speeds it then checks come from them. Elapsed times are compared with a tolerance of one or two
// fixed steps.
class StonePitTest : public MillLevel {
protected:
    static int32_t Stone() { return Level().ResourceAmounts()[2]; }

    // Updates at the fixed step until the mine's lift rests; the seconds
    // that took (at most 5).
    float LiftSeconds()
    {
        // The time is summed per update, so the result is a whole number of 0.017 s steps and can
        // overshoot the true trip by up to one. The 5 s bound ends the loop if the lift never
        // comes to rest.
        float seconds = 0.0f;
        while (mine->liftAnimation && seconds < 5.0f) {
            mine->Update(0.017f);
            seconds += 0.017f;
        }
        return seconds;
    }
};

TEST_F(StonePitTest, UnderAFactorOfTwoBothPitsWorkHalfTheCollectTimeAndTheMineSoundsShort)
{
    struct Case {
        float factor;
        float duration;
        const char* sound;
    };
    // The step lasts the row's time divided by the factor: 10 / 1 = 10 s and 10 / 2 = 5 s. Both
    // are exact in float, so plain equality is enough.
    for (const Case& c : {Case{1.0f, 10.0f, "mine_work"}, Case{2.0f, 5.0f, "mine_work_short"}}) {
        Game::ProductionSpeedFactor = c.factor;
        pit->actionInfo->TimeCollectCost = 10.0f;
        mine->actionInfo->TimeCollectCost = 10.0f;
        pit->StartCollect();
        mine->StartCollect();
        const Game::Task& picking = *CollectStep(pit, 0);
        Game::Task& mining = *CollectStep(mine, 0);
        EXPECT_EQ(picking.duration, c.duration) << c.factor;
        EXPECT_EQ(mining.duration, c.duration) << c.factor;
        EXPECT_EQ(picking.action, String("pick"));
        EXPECT_EQ(mining.action, String("action"));

        // Sounds already playing are noted first, so that only one started by the callback below
        // counts and not one left over from the previous case.
        const std::vector<const SoundInstance*> earlier = Playing(c.sound);
        const char* other = c.factor > 1.0f ? "mine_work" : "mine_work_short";
        const std::vector<const SoundInstance*> earlierOther = Playing(other);
        // The start callback is fired by hand, without waiting for a walk, so the step must first
        // be given the worker whom the callback sends down.
        mining.unit = Handle(FirstWorker().ownIndex);
        mining.onStart.Invoke(Handle(mining.ownIndex));
        EXPECT_TRUE(PlayedSince(earlier, c.sound)) << c.factor;
        EXPECT_FALSE(PlayedSince(earlierOther, other)) << c.factor;
        EXPECT_EQ(mine->liftAnimation, mine->liftDown) << "the lift goes down at the start";
        EXPECT_FALSE(FirstWorker().outside) << "the mine's worker goes down";
        // Both jobs are dropped and the worker is put back outside, so that the second case starts
        // from the same state as the first.
        pit->CancelAction();
        mine->CancelAction();
        FirstWorker().outside = true;
    }
}

TEST_F(StonePitTest, ThePitsWorkerPicksInViewAndThePitRaisesNoAlmostDoneFlag)
{
    Game::ProductionSpeedFactor = 2.0f;
    pit->actionInfo->TimeCollectCost = 10.0f;
    const int32_t stone = Stone();
    ClickOn(*pit);
    HandleOf<Game::Task> step(Handle(CollectStep(pit, 0)->ownIndex));
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return step->elapsed > 0.0f; }))
        << "the worker is there";
    Game::Worker& worker = FirstWorker();
    EXPECT_EQ(Game::ObjectAs<Game::Task>(worker.currentStep), step.Get());
    // The flags gather what holds on every frame of the work and are checked once after the loop,
    // so that a failure is reported once and not per frame.
    bool inView = true;
    bool raised = false;
    float lastProgress = 0.0f;
    bool climbs = true;
    while (!pit->IsIdle()) {
        inView = inView && worker.outside;
        raised = raised || pit->almostDone;
        climbs = climbs && pit->workProgress >= lastProgress;
        lastProgress = pit->workProgress;
        Step();
        // The 10 s row under a factor of two gives a 5 s step. The limit leaves a few frames of
        // slack and ends the test if the step runs on.
        ASSERT_LT(step->elapsed, 5.1f);
    }
    EXPECT_TRUE(inView);
    EXPECT_FALSE(raised);
    EXPECT_TRUE(climbs);
    // The value was read before the last step, while the pit was still busy, so it shows how far
    // the bar got before the work ended.
    EXPECT_GT(lastProgress, 0.99f);
    EXPECT_EQ(Stone(), stone + pit->actionInfo->StoneProfit) << "booked as he stops";
    EXPECT_TRUE(worker.outside);
}

TEST_F(StonePitTest, TheLiftGoesDownAtTheStartRestsAndComesUpForTheLastOfTheStep)
{
    mine->actionInfo->TimeCollectCost = 3.0f;
    ClickOn(*mine);
    HandleOf<Game::Task> step(Handle(CollectStep(mine, 0)->ownIndex));
    ASSERT_TRUE(
        StepUntil(30 * kStepsPerSecond, [&] { return static_cast<bool>(mine->liftAnimation); }));
    EXPECT_LT(step->elapsed, 0.02f) << "down as the worker starts";
    EXPECT_EQ(mine->liftAnimation, mine->liftDown);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return !mine->liftAnimation; }));
    const float lift = mine->LiftUpSeconds();
    ASSERT_GT(lift, 0.0f);
    // The tolerance of 0.035 s covers two fixed steps of 0.017 s, one for seeing the start and one
    // for seeing the end.
    EXPECT_NEAR(step->elapsed, lift, 0.035f) << "one trip down at real time";
    ASSERT_TRUE(
        StepUntil(3 * kStepsPerSecond, [&] { return static_cast<bool>(mine->liftAnimation); }));
    EXPECT_EQ(mine->liftAnimation, mine->liftUp);
    // The two bounds enclose the moment of the rise: not before the remaining time has shrunk to
    // one trip, and at most two steps after that.
    const float left = step->duration - step->elapsed;
    EXPECT_LE(left, lift);
    EXPECT_GT(left, lift - 0.035f) << "up as soon as no more time is left than it takes";
}

TEST_F(StonePitTest, TheLiftRunsFasterUnderTheBonusButNeverSlowerThanRealTime)
{
    const float trip = mine->LiftUpSeconds();
    for (const float factor : {0.5f, 1.0f, 2.0f, 4.0f}) {
        Game::ProductionSpeedFactor = factor;
        // The same animation is used for each factor, so it has to go back to its start before it
        // is set as the running one.
        mine->liftDown->Rewind();
        mine->liftAnimation = mine->liftDown;
        // The divisor is held at 1 or more: a factor of 0.5 still gives the full trip, while 4
        // gives a quarter of it. The tolerance is just over one step.
        EXPECT_NEAR(LiftSeconds(), trip / std::max(1.0f, factor), 0.018f) << factor;
    }
}

TEST_F(StonePitTest, APitRowWithoutCollectTimeRefusesTheClickAndPaysNothing)
{
    for (Game::Factory* refusing :
         {static_cast<Game::Factory*>(pit.Get()), static_cast<Game::Factory*>(mine.Get())}) {
        // Zero and a negative time are both tried, as either leaves the step without a usable
        // length.
        for (const float time : {0.0f, -1.0f}) {
            refusing->actionInfo->TimeCollectCost = time;
            // The stock is filled again each round, so the comparison with four tens below would
            // show even a small charge.
            SetStock(10, 10, 10, 10);
            const std::vector<const SoundInstance*> earlier = Playing("wrongclick");
            ClickOn(*refusing);
            EXPECT_EQ(WorkerJobCount(), 0) << refusing->KindName().Chars() << " " << time;
            EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{10, 10, 10, 10}));
            EXPECT_TRUE(refusing->IsIdle());
            EXPECT_TRUE(PlayedSince(earlier, "wrongclick"));
        }
    }
    EXPECT_NE(Log().find("StoneFactory2: the cost row has no \"time collect cost\""),
              std::string::npos);
}

} // namespace
} // namespace buildingtest

// Stones, snow drifts and ice on level 1's grass, made by the factory from
// the demo kinds: the work order each click builds, its cancel, the work
// shown as fading, the clearing (road, gain, goal, experience, sound) and
// the removal one update later; the druid cast's timing and refusal.
#include "RoadObstacleLevel.h"

#include "buildings/DruidHut.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/AmbientSoundManager.h"
#include "flow/GameplayFactors.h"
#include "framework/media/Resources.h"
#include "hud/ExpirienceManager.h"
#include "objects/OrientedAnimation.h"
#include "obstacles/RoadIce.h"
#include "obstacles/RoadSnow.h"
#include "obstacles/RoadStone.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/people/Druid.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The stones and drifts each have a different variant, because OfVariant returns the first match
// and throws when there is none. Two stones are placed with snow="1", the normal one and the dusty
// one, so the tests can tell a variant that has a cover from one that has none.
constexpr const char* kObstacles =
    R"(<editor name="Objects\RoadStoneSmall" type="3" x="40" y="560"/>
       <editor name="Objects\RoadStone" type="3" x="200" y="560" snow="1"/>
       <editor name="Objects\RoadStoneBig" type="3" x="360" y="560"/>
       <editor name="Objects\RoadStone_dust" type="3" x="520" y="560" snow="1"/>
       <editor name="Objects\RoadSnowSmall" type="3" x="40" y="640"/>
       <editor name="Objects\RoadSnowBig" type="3" x="200" y="640"/>
       <editor name="Objects\RoadIce" type="3" x="360" y="640"/>)";

class RoadObstacleTest : public obstacletest::RoadObstacleLevel {
protected:
    // SetUpWith also opens the road goal, stocks 100 food with the other resources at zero, and
    // runs one step, so orders can be paid for and the objects have been updated once before a
    // test begins.
    void SetUp() override { SetUpWith(kObstacles); }
};

// One row per kind of work order. The obstacle is found through a function, so the lookup happens
// when the row is run, in a level that already exists. The units are both the expected cost in
// people and the expected number of work plans.
struct OrderCase {
    const char* kind;
    Game::RoadObstacle* (*find)();
    int units;
    const char* action;
    bool carries;
};

// Each case cancels its own job at the end, so the next one starts with the full food stock and an
// empty queue; the job count of one below relies on that.
TEST_F(RoadObstacleTest, EachKindOrdersItsWorkersWithStaggeredIdlesOnceAndRefundsWhileQueued)
{
    const OrderCase cases[] = {
        {"small stone", []() -> Game::RoadObstacle* { return &OfVariant<Game::RoadStone>(0); }, 1,
         "pick", true},
        {"big stone", []() -> Game::RoadObstacle* { return &OfVariant<Game::RoadStone>(2); }, 2,
         "pick", true},
        {"small drift", []() -> Game::RoadObstacle* { return &OfVariant<Game::RoadSnow>(0); }, 1,
         "action", false},
        {"big drift", []() -> Game::RoadObstacle* { return &OfVariant<Game::RoadSnow>(2); }, 3,
         "action", false},
        {"ice", []() -> Game::RoadObstacle* { return ObjectsOf<Game::RoadIce>().at(0); }, 1, "pick",
         false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Game::RoadObstacle& obstacle = *c.find();
        const Game::ObjectInfo& row = *obstacle.actionInfo;
        const Handle self(obstacle.ownIndex);
        // Stops here if the kind's row disagrees, since the plan loop below indexes by this
        // number.
        ASSERT_EQ(row.PeopelsCost, c.units);
        const int food = Food();
        obstacle.DoAction();
        EXPECT_EQ(obstacle.workProgress, 0.0f);
        EXPECT_EQ(Food(), food - row.FoodCost);
        Game::GlobalTask* job = JobOf(Level().workerTasks, self);
        ASSERT_NE(job, nullptr);
        // The job carries the price as a profit, which is what a cancel can pay back.
        EXPECT_EQ(job->cost.FoodProfit, row.FoodCost);
        ASSERT_EQ(job->workPlans.Count(), c.units);
        for (int32_t n = 0; n < c.units; ++n) {
            EXPECT_EQ(Game::ObjectAs<Game::Task>(job->approachPlans.At(n))->finalTarget, self);
            const Game::Task& work = PlanStep(*job, n, 0);
            EXPECT_EQ(work.action, String(c.action));
            EXPECT_EQ(work.duration, row.TimeCost);
            EXPECT_EQ(work.usesWorkBonus, 1);
            // With three workers on the big drift, a finish callback on each plan would clear it
            // three times; the other plans leave theirs empty.
            EXPECT_EQ(work.onFinish.IsEmpty(), n != 0) << "only the first worker reports";
            const Game::Task& idle = PlanStep(*job, n, 1);
            EXPECT_EQ(idle.action, String("idle"));
            // The idle grows with the worker's index: exactly 0 for the first, 1 to 1.5 for the
            // second, 2 to 2.5 for the third, so they do not all leave at once.
            EXPECT_GE(idle.duration, static_cast<float>(n));
            EXPECT_LE(idle.duration, n == 0 ? 0.0f : n + 0.5f);
            const Game::Task& last = LastPlanStep(*job, n);
            // Compares addresses, not contents: where nothing is carried, the idle is itself the
            // last step of the plan.
            EXPECT_EQ(&last != &idle, c.carries);
            if (c.carries) {
                EXPECT_EQ(last.action, String("carry"));
                EXPECT_EQ(last.finalTarget, Level().mainBuilding);
            }
        }
        obstacle.OnTouchDown({}, 0);
        EXPECT_EQ(WorkerJobCount(), 1) << "a second click queues nothing";
        // A touch with -1 cancels, while the touch with 0 above leaves the queued job alone.
        obstacle.OnTouchDown({}, -1);
        EXPECT_EQ(JobOf(Level().workerTasks, self), nullptr);
        EXPECT_EQ(obstacle.workProgress, -1.0f);
        EXPECT_EQ(Food(), food) << "the cost comes back while the job waits";
    }
}

TEST_F(RoadObstacleTest, ClearingOpensTheRoadCreditsTheGainCountsAndLeavesOneUpdateLate)
{
    Game::RoadStone& stone = OfVariant<Game::RoadStone>(1);
    // Taken before the clearing, because after the last step the stone has left the level and is
    // looked up by this handle alone.
    const Handle held(stone.ownIndex);
    EXPECT_TRUE(stone.snowOverlay) << "the normal stone has a cover";
    EXPECT_EQ(stone.x, 200.0f);
    EXPECT_EQ(stone.w, 128.0f);
    const float cellX = stone.x + 58.0f;
    const float cellY = stone.y + 45.0f;
    EXPECT_TRUE(Blocked(cellX, cellY));
    const int food = Food();
    stone.DoAction();

    // 3 of 6 seconds worked, which gives the progress of 0.5 below.
    HandleOf<Game::Task> step = WorkedStep(3.0f, 6.0f);
    stone.OnWorkStarted(step);
    EXPECT_FALSE(stone.selectable);
    stone.OnWorkProgress(step);
    EXPECT_EQ(stone.progress, 0.5f);
    EXPECT_EQ(stone.workProgress, 0.5f);
    // The alpha follows the square root of what is left: sqrt(1 - 0.5) is about 0.707, and 0.707 *
    // 255 gives 180.
    EXPECT_EQ(Color::White.WithAlpha(stone.DrawAlpha()).a, 180);
    stone.OnTouchDown({}, -1);
    EXPECT_NE(JobOf(Level().workerTasks, Handle(stone.ownIndex)), nullptr)
        << "no cancel once the work runs";
    EXPECT_EQ(Food(), food - stone.actionInfo->FoodCost);
    // The callbacks are run by hand: no worker sets out for the job.
    WorkerJobs().queue.Clear();

    // The counters are read before the clearing, so the checks below measure only what OnCleared
    // adds.
    const int goal = Goal(Game::RoadObstacle::kRoadWoodsGoal).current;
    const int points = Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    const int stones = Stone();
    const int finishes = Played("work_finish");
    stone.OnCleared(step);
    EXPECT_FALSE(Blocked(cellX, cellY)) << "the road opens";
    EXPECT_FALSE(stone.roadObstacle);
    EXPECT_EQ(stone.workProgress, -1.0f);
    // The gain is scaled by the resource factor first and then cut to a whole number.
    EXPECT_EQ(Stone(), stones + static_cast<int>(stone.actionInfo->StoneProfit *
                                                 Game::ResourceAmountFactor));
    EXPECT_EQ(Goal(Game::RoadObstacle::kRoadWoodsGoal).current, goal + 1);
    EXPECT_FALSE(stone.goalLink);
    EXPECT_GT(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, points);
    EXPECT_EQ(Played("work_finish"), finishes + 1);
    // At progress 1 nothing is left to draw, so the stone is invisible during the update it still
    // stays in the level.
    EXPECT_EQ(Color::White.WithAlpha(stone.DrawAlpha()).a, 0);
    EXPECT_GE(Level().objects.IndexOf(held), 0) << "until its next update";
    Step();
    EXPECT_LT(Level().objects.IndexOf(held), 0);
}

TEST_F(RoadObstacleTest, TheFinishSoundWaitsForAFreeChannelAndTheRestRuns)
{
    auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    // A playing notice sound occupies the channel. The assertion after it makes sure of that, or
    // the unchanged sound count would prove nothing.
    ambient.noticeSounds.Add(Resources::GetSound(String("game_start"))->Play(true));
    ASSERT_FALSE(ambient.IsEffectChannelFree());
    Game::RoadIce& ice = *ObjectsOf<Game::RoadIce>().at(0);
    const int goal = Goal(Game::RoadObstacle::kRoadWoodsGoal).current;
    const int finishes = Played("work_finish");
    ice.OnCleared(WorkedStep(5.0f, 5.0f));
    EXPECT_EQ(Played("work_finish"), finishes);
    EXPECT_EQ(Goal(Game::RoadObstacle::kRoadWoodsGoal).current, goal + 1);
    EXPECT_EQ(ice.progress, 1.0f);
}

TEST_F(RoadObstacleTest, AStepWithoutLengthKeepsMinusOneButDrawsWithinRange)
{
    Game::RoadSnow& drift = OfVariant<Game::RoadSnow>(0);
    // A duration of zero gives no share to compute, so progress becomes -1 instead of the result
    // of a division.
    drift.OnWorkProgress(WorkedStep(1.0f, 0.0f));
    EXPECT_EQ(drift.progress, -1.0f);
    EXPECT_EQ(drift.workProgress, -1.0f);
    EXPECT_EQ(drift.DrawAlpha(), 1.0f) << "sqrt(2) held to 1";
    EXPECT_EQ(Color::White.WithAlpha(drift.DrawAlpha()).a, 255);

    // With progress back at 0 the square root is 1, so the alpha comes from the fade alone: 0.5 *
    // 255 is 127.5, cut to 127.
    drift.progress = 0.0f;
    drift.shown = false;
    Step(kStepsPerSecond);
    EXPECT_EQ(drift.fade, 0.5f) << "never below half";
    EXPECT_FALSE(drift.selectable);
    EXPECT_EQ(Color::White.WithAlpha(drift.DrawAlpha()).a, 127);
}

TEST_F(RoadObstacleTest, OnlyVariantsWithPicturesAreMadeAndOnlyTheirCoversShow)
{
    Game::RoadStone& dusty = OfVariant<Game::RoadStone>(11);
    EXPECT_FALSE(dusty.snowOverlay) << "placed with snow, but the dusty stone has no cover";
    EXPECT_EQ(dusty.actionInfo, &gGame->objectsInfo.RoadStone);
    EXPECT_EQ(dusty.textKey, String("road stone info"));
    EXPECT_EQ(OfVariant<Game::RoadSnow>(2).actionInfo, &gGame->objectsInfo.RoadSnowBig);

    Game::GameObjectEditor placement;
    Game::RoadStoneEditor stone;
    Game::RoadSnowEditor drift;
    // These variants have no pictures, so CreateObject returns a null handle and logs the class
    // and variant.
    for (auto [kind, variant] :
         {std::pair<Game::ObjectEditor*, int32_t>{&stone, 5}, {&stone, 13}, {&drift, 3}}) {
        kind->Variant = variant;
        EXPECT_TRUE(Level().CreateObject(kind, &placement).IsNull()) << variant;
    }
    EXPECT_NE(Log().find("is a Game::RoadStone of variant 13, which has no pictures"),
              std::string::npos);
    EXPECT_NE(Log().find("is a Game::RoadSnow of variant 3"), std::string::npos);
}

TEST_F(RoadObstacleTest, ADruidCastIsTimedByTheFirstHutDruidWithOneAndRefusedWithoutOne)
{
    Game::ObjectInfo row;
    row.FoodCost = 4;
    row.PeopelsCost = 1;
    HandleOf<mapobjecttest::Clickable> totem =
        Put<mapobjecttest::Clickable>({700.0f, 300.0f, 40.0f, 40.0f}, &row);
    totem->usesDruids = true;
    Game::WorkStep cast;
    cast.druidCast = true;
    const int food = Food();
    const int refusals = Played("wrongclick");
    // The refusal comes before the payment: food and work progress stay as they were, and the
    // player gets a sound and a log line.
    EXPECT_FALSE(Game::OrderStandardJob(*totem, row, cast));
    EXPECT_EQ(Food(), food) << "nothing spent";
    EXPECT_EQ(totem->workProgress, -1.0f);
    EXPECT_EQ(Played("wrongclick"), refusals + 1);
    EXPECT_NE(Log().find("no druid of the level's huts can cast"), std::string::npos);

    // This hut comes first but has no druid, so the search has to pass over it and take its time
    // from the next one.
    AddHut(false);
    EXPECT_FALSE(Game::DruidCastLength(Level()).has_value()) << "a hut without its druid";
    HandleOf<Game::DruidHut> hut = AddHut(true);
    const auto& druid = *Game::ObjectAs<Game::Druid>(hut->druid);
    Handle set;
    druid.animations.Find(String("cast"), set);
    const Game::Animation& first = *Game::ObjectAs<Game::OrientedAnimation>(set)->Slot(0);
    // One cycle of the first orientation's cast animation: frames times seconds per frame. The
    // job's step must last this long, whatever the row's own time cost.
    const float cycle = static_cast<float>(first.sprite->FrameCount()) * first.frameTime;
    ASSERT_EQ(Game::DruidCastLength(Level()), cycle);
    HandleOf<Game::GlobalTask> job = Game::OrderStandardJob(*totem, row, cast);
    ASSERT_TRUE(job);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, cycle);
}

TEST_F(RoadObstacleTest, TheTraceShowsACoveredObstacle)
{
    // The observer starts before the stone is covered, so the change falls between its start and
    // AfterStep.
    levelplay::TraceObserver observer;
    observer.Start(Level());
    OfVariant<Game::RoadStone>(0).shown = false;
    // Qualified, because a plain Step here would find the fixture's own method.
    levelplay::Step(false);
    std::ostringstream out;
    // The time is passed in milliseconds and printed in seconds: 17 becomes 0.017.
    observer.AfterStep(Level(), 17, out);
    EXPECT_NE(out.str().find("0.017 Objects\\RoadStoneSmall#0 shown 0\n"), std::string::npos)
        << out.str();
}

} // namespace

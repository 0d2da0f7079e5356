// Falling boulders and growing drifts, puddles and stones on level 1's grass,
// made by the factory from the demo kinds, and the manager that brings them
// out: arming and activation, the fall and its bounce, the growth stages and
// their blocking, clearing and cool-down, and the manager's cycle, choice,
// route check and off switches. Seeded by the fixture.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "framework/core/ObjectTable.h"
#include "hud/LevelFailedDialog.h"
#include "hud/ShopDialog.h"
#include "objects/FallArc.h"
#include "obstacles/DynamicObstaclesManager.h"
#include "obstacles/RoadObstacle.h"
#include "obstacles/StoneFall.h"
#include "obstacles/SuperRoadSnow.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/people/Worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace dynamicobstacletest {

// The boulder with order 0 is the grouped one that Spawn passes over, so five of the six can come
// out: two boulders and three growing obstacles. The counts expected in the spawn tests rest on
// this list.
constexpr const char* kObstacles =
    R"(<editor name="Objects\StoneFall_0" type="3" x="40" y="560"/>
       <editor name="Objects\StoneFall_2" type="3" x="200" y="560"/>
       <editor name="Objects\StoneFall_1" type="3" x="360" y="560" order="0"/>
       <editor name="Objects\dynamic_superRoadSnow" type="3" x="40" y="640"/>
       <editor name="Objects\dynamic_superRoadPuddle" type="3" x="200" y="640"/>
       <editor name="Objects\dynamic_superRoadStone" type="3" x="360" y="640"/>)";

using Mode = MetadataNative::StoneFallSpawnMode;

class DynamicObstacleTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        // Has to be filled before the base SetUp runs, which builds the level from it.
        levelObjects = std::string(kMainBuilding) + kObstacles;
        QuestLevel::SetUp();
        SetStock(100, 0, 0, 0);
        // The manager keeps still unless a test turns its cycle on.
        Settings().Time = 1000.0f;
        // With a chance of 0 even a cycle that did end would place nothing.
        Settings().Chance = 0;
        Settings().Value = 0;
        // The countdown was started from the level's own settings, so changing Time alone would
        // not hold back the cycle already running.
        Manager().countdown = 1000.0f;
        Step();
    }
    // Plays of the named sound that start over the steps; the sound scene lets
    // go of ended notices, so a count of those kept would drop them.
    int NewPlays(const std::string& name, int steps)
    {
        // Sums only the rises from step to step. If the sound scene holds 1, 1, 0 and then 1
        // plays, the differences are 0, -1 and 1, and the drop is cut to 0, so one new play is
        // counted.
        int plays = 0;
        int before = Played(name);
        for (int i = 0; i < steps; ++i) {
            Step();
            const int now = Played(name);
            plays += std::max(0, now - before);
            before = now;
        }
        return plays;
    }

    static Game::DynamicObstaclesManager& Manager()
    {
        return *Game::ObjectAs<Game::DynamicObstaclesManager>(Level().dynamicObstacles);
    }
    // A reference into the manager's own record, so a test's assignment takes effect at once,
    // without a reload.
    static MetadataNative::StoneFallSettings& Settings() { return *Manager().settings->record; }
    static Game::StoneFall& Fall(int32_t i) { return *ObjectsOf<Game::StoneFall>().at(i); }
    // Looks at the placed kind through instanceDescriptor, because the object's own typeDescriptor
    // changes as it grows: a drift at stage 0 already carries the small drift's kind. Variant 200
    // is the drift, 250 the puddle and 300 the heap of stones.
    static Game::SuperRoadSnow& Growing(int32_t variant)
    {
        for (Game::SuperRoadSnow* object : ObjectsOf<Game::SuperRoadSnow>()) {
            if (object->instanceDescriptor->TypeDescriptor->Variant == variant) {
                return *object;
            }
        }
        throw std::runtime_error("no such variant placed");
    }
    // Reads the flag of the cell under a scene point, with the coordinates cut to whole pixels. It
    // tells what the map holds now, so a test that changes an obstacle's fields by hand must
    // refresh the map first.
    static bool Blocked(float x, float y)
    {
        const Game::IntPoint at{static_cast<int32_t>(x), static_cast<int32_t>(y)};
        return (Map().cellFlags.At(Map().CellIndexOf(at)) & Game::LevelMap::kBlocked) != 0;
    }
    // Includes obstacles whose delay is still running, since they are armed before they become
    // active. They come in the order of ObjectsOf, which lets two runs be compared entry by entry.
    static std::vector<Game::DynamicObstacle*> Armed()
    {
        std::vector<Game::DynamicObstacle*> armed;
        for (Game::DynamicObstacle* obstacle : ObjectsOf<Game::DynamicObstacle>()) {
            if (obstacle->armed) {
                armed.push_back(obstacle);
            }
        }
        return armed;
    }
    // Everything hidden again and ready, as after a long cool-down.
    static void HideAll()
    {
        for (Game::DynamicObstacle* obstacle : ObjectsOf<Game::DynamicObstacle>()) {
            obstacle->armed = obstacle->active = false;
            // The hidden outline blocks nothing, so the cells are freed by the refresh after the
            // loop; without this they would stay blocked although the obstacle is no longer armed.
            obstacle->outlineIndex = obstacle->hiddenVariant;
            obstacle->countdown = obstacle->coolDown = 0.0f;
        }
        Map().Refresh(true, false);
    }
    // Stands in for a worker's running step, so the work callbacks can be called directly: 3
    // seconds elapsed of 6 reads as half done.
    static HandleOf<Game::Task> WorkedStep(float elapsed, float duration)
    {
        HandleOf<Game::Task> step =
            New<Game::Task>(Handle(New<Game::Worker>()), String("pick"), true, duration);
        step->elapsed = elapsed;
        return step;
    }
};

TEST_F(DynamicObstacleTest, ArmingActivatesAtZeroAtOnceAndTheCoolDownRunsOnlyWhileInactive)
{
    Game::StoneFall& boulder = Fall(0);
    // A delay of 0 must not wait for the next update, hence the checks with no step in between.
    boulder.Arm(0.0f);
    EXPECT_TRUE(boulder.active) << "inside the call";
    EXPECT_TRUE(boulder.roadObstacle);

    Game::StoneFall& later = Fall(1);
    later.Arm(0.1f);
    // A step is about 0.017 s: five make 0.085 s, short of the 0.1 s delay, and seven make 0.119
    // s, past it.
    Step(5);
    EXPECT_FALSE(later.active);
    Step(2);
    EXPECT_TRUE(later.active) << "once the countdown reached 0";

    later.coolDown = 5.0f;
    Step(10);
    EXPECT_EQ(later.coolDown, 5.0f) << "still active";
    // Cleared by hand to single out the condition: the same ten steps that left the cool-down at 5
    // now lower it.
    later.active = false;
    Step(10);
    EXPECT_LT(later.coolDown, 5.0f);
}

TEST_F(DynamicObstacleTest, AWarningRestartsTheEffectAndPlaysTheAttentionSoundIntoTheEffectList)
{
    auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    Game::SuperRoadSnow& drift = Growing(200);
    // Compared as a difference, because other notices may already be in the list.
    const int32_t voices = ambient.noticeSounds.Count();
    drift.Warn();
    EXPECT_TRUE(drift.warningEffect->playing);
    EXPECT_EQ(Played("snowdrift_attention"), 1);
    EXPECT_EQ(ambient.noticeSounds.Count(), voices + 1);
    drift.StopWarning();
    EXPECT_FALSE(drift.warningEffect->playing);

    Fall(0).Warn();
    EXPECT_EQ(ambient.noticeSounds.Count(), voices + 1) << "the boulder has no warning";
}

TEST_F(DynamicObstacleTest, AHiddenBoulderBlocksNothingAndOneArmedFallsBouncesOnceAndLies)
{
    Game::StoneFall& boulder = Fall(0);
    // This point, 64 right of and 105 below the boulder's corner, lies in its blocking area; the
    // test for a cut-off worker opens its gap around the same spot.
    const float cellX = boulder.x + 64.0f;
    const float cellY = boulder.y + 105.0f;
    EXPECT_EQ(boulder.outlineIndex, boulder.hiddenVariant);
    EXPECT_FALSE(Blocked(cellX, cellY)) << "hidden, it leaves its road open";
    EXPECT_EQ(boulder.fallY, -boulder.h) << "above the scene";
    EXPECT_EQ(boulder.layer, 6);

    // Arming blocks the road at once while the boulder waits out its half second above the scene,
    // so workers are routed round it before it lands.
    boulder.Arm(0.5f);
    EXPECT_TRUE(Blocked(cellX, cellY)) << "routes go round it from the arming";
    EXPECT_EQ(boulder.fallY, -boulder.h) << "nothing shows during the delay";
    // This local counts steps, not bounces. It ends the loop after 120 steps, about two seconds,
    // if the boulder never lands.
    int bounces = 0;
    while (boulder.bounces == 0 && bounces++ < 120) {
        Step();
        EXPECT_FALSE(boulder.selectable) << "still falling";
    }
    EXPECT_EQ(Played("stone_fall"), 1) << "at the first landing";
    // The rebound is worked out from the constant start speed and not from the speed at impact, so
    // it is the same whatever height the boulder fell from.
    EXPECT_EQ(boulder.speed, Game::StoneFall::kFallSpeed * Game::StoneFall::kBounce);
    // A speed of exactly 0 marks the boulder as lying; after the second landing it is set so
    // rather than bouncing again.
    ASSERT_TRUE(StepUntil(30, [&] { return boulder.speed == 0.0f; }));
    EXPECT_EQ(Played("stone_fall"), 1) << "not at the second";
    EXPECT_EQ(boulder.fallY, boulder.y);
    EXPECT_EQ(boulder.layer, 0);
    EXPECT_TRUE(boulder.selectable) << "lying still, armed, at full fade";
    EXPECT_EQ(Color::White.WithAlpha(boulder.ShadowAlpha()).a, 255);
}

TEST_F(DynamicObstacleTest, TheArcFallsUnderGravityFromItsStartSpeed)
{
    EXPECT_EQ(Game::FallArcY(-80.0f, 1000.0f, 0.0f), -80.0f);
    // The arc is start + speed * t + half the gravity * t squared, with y growing downwards. After
    // 0.5 s the speed gives 1000 * 0.5 = 500 and gravity 1000 * 0.25 = 250, so the boulder is at
    // 670.
    EXPECT_EQ(Game::FallArcY(-80.0f, 1000.0f, 0.5f), -80.0f + 250.0f + 500.0f);
    // A negative speed goes up: 100 + 2.5 - 5 = 97.5, which is above the start.
    EXPECT_EQ(Game::FallArcY(100.0f, -100.0f, 0.05f), 100.0f + 2.5f - 5.0f) << "a bounce rises";
}

TEST_F(DynamicObstacleTest, APickedBoulderFadesThenHidesWithACoolDownAndNoGoal)
{
    Game::StoneFall& boulder = Fall(0);
    boulder.Arm(0.0f);
    ASSERT_TRUE(StepUntil(120, [&] { return boulder.selectable; }));
    // The landing's thud has died away.
    Step(kStepsPerSecond);
    const int goal = Goal(Game::RoadObstacle::kRoadWoodsGoal).current;
    const int food = Level().ResourceAmounts()[0];
    boulder.DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(boulder.ownIndex));
    ASSERT_NE(job, nullptr);
    // One work plan for each person the row asks for.
    EXPECT_EQ(job->workPlans.Count(), boulder.actionInfo->PeopelsCost);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("pick"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle")) << "nothing is carried";
    EXPECT_EQ(Level().ResourceAmounts()[0], food - boulder.actionInfo->FoodCost);
    // A touch on a boulder with a queued job cancels it, and the job leaves the task list within
    // the call.
    boulder.OnTouchDown({}, -1);
    EXPECT_EQ(JobOf(Level().workerTasks, Handle(boulder.ownIndex)), nullptr);
    Step();
    EXPECT_TRUE(boulder.selectable) << "a cancelled job leaves it clickable";

    boulder.DoAction();
    // Empties the queue so that no real worker takes the job while the callbacks are driven by
    // hand.
    WorkerJobs().queue.Clear();
    HandleOf<Game::Task> step = WorkedStep(3.0f, 6.0f);
    boulder.OnWorkStarted(step);
    boulder.OnWorkProgress(step);
    // Fade is what is left of the work: 3 of 6 seconds done leaves 1 - 0.5.
    EXPECT_EQ(boulder.fade, 0.5f);
    Step();
    EXPECT_FALSE(boulder.selectable) << "not while picked";
    boulder.OnWorkFinished(step);
    EXPECT_FALSE(boulder.armed);
    EXPECT_FALSE(boulder.active);
    EXPECT_FALSE(boulder.roadObstacle);
    EXPECT_FALSE(Blocked(boulder.x + 64.0f, boulder.y + 105.0f));
    EXPECT_EQ(boulder.coolDown, Game::DynamicObstacle::kCoolDown);
    // Back above the scene and, below, at full fade, so the next arming starts a whole new fall
    // with a boulder that can be seen.
    EXPECT_EQ(boulder.fallY, -boulder.h);
    EXPECT_EQ(boulder.fade, 1.0f);
    // Compared with the count taken before the job: these boulders are road obstacles, yet
    // clearing one must not feed the road goal.
    EXPECT_EQ(Goal(Game::RoadObstacle::kRoadWoodsGoal).current, goal) << "no goal progress";
    EXPECT_EQ(Played("work_finish"), 1);
}

// Follows one drift through its three stages. Each stage swaps in the kind, the action row and the
// worker slots of its size, while the blocking comes from the placed kind's areas, picked by
// outlineIndex.
TEST_F(DynamicObstacleTest, ADriftGrowsAStageASecondAfterEachWaitBlockingMoreAndFreezesWhileQueued)
{
    Game::SuperRoadSnow& drift = Growing(200);
    // The wait before each growth comes from the row of the current stage: the small drift's row
    // before stage 1, the plain drift's before stage 2.
    const float wait0 = gGame->objectsInfo.RoadSnowSmall.TimeUpdate;
    const float wait1 = gGame->objectsInfo.RoadSnow.TimeUpdate;
    ASSERT_GT(wait0, 0.0f);
    // Two probes in one row of the drift: the middle is covered from stage 0 on, while the edge is
    // reached only by the widest area.
    const float edgeX = drift.x + 13.0f;
    const float middleX = drift.x + 64.0f;
    const float rowY = drift.y + 45.0f;
    EXPECT_FALSE(Blocked(middleX, rowY)) << "hidden";
    drift.Arm(0.0f);
    // Arming with no delay makes it active, but it still has to grow for a second before stage 0,
    // which the next wait allows with two steps to spare.
    EXPECT_EQ(drift.stage, -1);
    ASSERT_TRUE(StepUntil(kStepsPerSecond + 2, [&] { return drift.stage == 0; }));
    // The outline runs one ahead of the stage: -1 uses 0, the hidden one, and stages 0, 1 and 2
    // use 1, 2 and 3.
    EXPECT_EQ(drift.outlineIndex, 1);
    EXPECT_TRUE(Blocked(middleX, rowY)) << "the placed kind's area 1";
    EXPECT_FALSE(Blocked(edgeX, rowY)) << "the small stage leaves the edges open";
    EXPECT_EQ(drift.typeDescriptor->Name, String("Objects\\RoadSnowSmall"));
    EXPECT_EQ(drift.actionInfo, &gGame->objectsInfo.RoadSnowSmall);
    // The slots have to follow the kind that was taken, or workers would be sent to places that do
    // not fit its enter points.
    EXPECT_EQ(drift.workerSlots.Count(), drift.typeDescriptor->EnterPoints.Count());
    EXPECT_TRUE(drift.selectable);
    EXPECT_EQ(Played("snowdrift_on"), 1);

    // Imitates a queued job by its progress value alone, so no worker comes to clear the drift
    // during the three seconds.
    drift.workProgress = 0.0f;
    const float frozen = drift.stageTimer;
    Step(3 * kStepsPerSecond);
    EXPECT_EQ(drift.stageTimer, frozen) << "a queued job freezes the growth";
    drift.workProgress = -1.0f;

    const int waitSteps = static_cast<int>(wait0 * kStepsPerSecond);
    // The next stage may not come early: it must stay away until about four seconds before the end
    // of the wait, and then arrive within the following six, which cover the rest of the wait and
    // the second of growing.
    EXPECT_FALSE(StepUntil(waitSteps - 4 * kStepsPerSecond, [&] { return drift.stage == 1; }));
    ASSERT_TRUE(StepUntil(6 * kStepsPerSecond, [&] { return drift.stage == 1; }));
    EXPECT_EQ(drift.outlineIndex, 2);
    EXPECT_EQ(Played("snowdrift_on"), 1) << "the stage's own play; the first one has ended";
    // The two extra seconds hold the one second of growth and some margin.
    ASSERT_TRUE(StepUntil(static_cast<int>((wait1 + 2.0f) * kStepsPerSecond),
                          [&] { return drift.stage == 2; }));
    EXPECT_EQ(drift.outlineIndex, 3);
    EXPECT_TRUE(Blocked(edgeX, rowY)) << "the last stage is the widest";
    // At the last stage the timer rests at 0, as there is no further growth to wait for.
    EXPECT_EQ(drift.stageTimer, 0.0f);
    EXPECT_EQ(Played("snowdrift_on"), 1);
    EXPECT_EQ(NewPlays("snowdrift_on", 2 * kStepsPerSecond), 0);
    EXPECT_FALSE(drift.growing) << "it never grows further";
}

TEST_F(DynamicObstacleTest, AClearedDriftIsHiddenOnItsPlacedAreasAndCoolsDown)
{
    Game::SuperRoadSnow& drift = Growing(200);
    drift.Arm(0.0f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond + 2, [&] { return drift.stage == 0; }));
    // Finishes the work directly, since only the state left behind matters here.
    drift.OnWorkFinished(WorkedStep(3.0f, 3.0f));
    EXPECT_EQ(drift.stage, -1);
    // Outline 0 refers to the placed kind's areas again. The stage had put the small drift's kind
    // in place, and its area under the same index would block the road.
    EXPECT_EQ(drift.outlineIndex, 0);
    EXPECT_FALSE(Blocked(drift.x + 64.0f, drift.y + 45.0f))
        << "the plain small drift's area does not apply to the hidden one";
    EXPECT_EQ(drift.coolDown, Game::DynamicObstacle::kCoolDown);
    // The smallest row is back as well, so the next outbreak is priced as a small drift from its
    // start.
    EXPECT_EQ(drift.actionInfo, &gGame->objectsInfo.RoadSnowSmall);
    Step(kStepsPerSecond);
    EXPECT_EQ(drift.stage, -1) << "inactive, it does not grow";
}

TEST_F(DynamicObstacleTest, ThePuddleIsScaledByStageAndTheStonesAreCarriedHome)
{
    Game::SuperRoadSnow& puddle = Growing(250);
    // Each stage adds 0.15 to a base of 0.7.
    const float scales[] = {0.7f, 0.85f, 1.0f};
    for (int32_t stage = 0; stage < 3; ++stage) {
        puddle.stage = stage;
        puddle.growProgress = 0.0f;
        EXPECT_NEAR(puddle.PuddleScale(), scales[stage], 1e-6f) << stage;
    }
    // Growth closes the gap to the next stage: stage 0 at full progress gives 0.7 + 0.15 = 0.85,
    // the same as stage 1 at no progress, so the puddle does not jump when the stage changes.
    puddle.growProgress = 1.0f;
    puddle.stage = 0;
    EXPECT_NEAR(puddle.PuddleScale(), 0.85f, 1e-6f) << "growing smoothly";
    Game::SuperRoadSnow& stones = Growing(300);
    EXPECT_TRUE(stones.stoneVariant);
    EXPECT_EQ(stones.effects.Count(), 3);
    // Called on the heap while it is still hidden, as only the plan is checked; its duration
    // therefore comes from the smallest row.
    stones.DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(stones.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("pick"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, gGame->objectsInfo.RoadStoneSmall.TimeCost);
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("carry")) << "the stones go home";
}

TEST_F(DynamicObstacleTest, TheFactoryMakesOnlyTheVariantsWithPictures)
{
    Game::GameObjectEditor placement;
    Game::StoneFallEditor boulder;
    Game::RoadSnowEditor growing;
    // 210 and 299 lie close to variants that do exist, to show that an unknown number is refused
    // and not taken for its neighbour.
    for (auto [kind, variant] :
         {std::pair<Game::ObjectEditor*, int32_t>{&boulder, 3}, {&growing, 210}, {&growing, 299}}) {
        kind->Variant = variant;
        // A refusal is an empty handle together with a log line naming the class and the variant,
        // which the searches below look for.
        EXPECT_TRUE(Level().CreateObject(kind, &placement).IsNull()) << variant;
    }
    EXPECT_NE(Log().find("is a Game::StoneFall of variant 3, which has no pictures"),
              std::string::npos);
    EXPECT_NE(Log().find("is a Game::SuperRoadSnow of variant 210"), std::string::npos);
}

TEST_F(DynamicObstacleTest, ChanceZeroWarnsAndStopsTheWarningEachCycleButNeverSpawns)
{
    Settings().Time = 4.0f;
    Settings().Chance = 0;
    Settings().SpawnMode = Mode::All;
    // Set together with Time, since the running countdown would otherwise still hold the 1000
    // seconds from SetUp.
    Manager().countdown = 4.0f;
    Game::SuperRoadSnow& drift = Growing(200);
    // A little over a second into the four-second cycle, when the warning must be on but the roll
    // is still to come.
    Step(kStepsPerSecond + 5);
    EXPECT_TRUE(Manager().warned);
    EXPECT_TRUE(drift.warningEffect->playing);
    EXPECT_EQ(Played("snowdrift_attention"), 1);
    // Takes the total just past four seconds, so the cycle has rolled once, and lost.
    Step(3 * kStepsPerSecond + 5);
    EXPECT_FALSE(drift.warningEffect->playing) << "stopped at the roll";
    // Eight more seconds are two more cycles, with one warning in each.
    EXPECT_EQ(NewPlays("snowdrift_attention", 8 * kStepsPerSecond), 2);
    EXPECT_TRUE(Armed().empty());
}

TEST_F(DynamicObstacleTest, ASpawnPlacesTheAbsoluteValueOrOneForZeroNeverAGroupedOneWithDelays)
{
    Settings().SpawnMode = Mode::All;
    // A value of -2 places two, 0 still places one, and 9 is held to the five that are not
    // grouped.
    for (auto [value, placed] : {std::pair{-2, 2}, std::pair{0, 1}, std::pair{9, 5}}) {
        SCOPED_TRACE(value);
        // Each case has to start with everything hidden, or obstacles armed by the case before
        // would be counted again.
        HideAll();
        Manager().Spawn(value);
        const std::vector<Game::DynamicObstacle*> armed = Armed();
        EXPECT_EQ(static_cast<int>(armed.size()), placed);
        for (const Game::DynamicObstacle* obstacle : armed) {
            EXPECT_NE(obstacle->instanceDescriptor->Order, 0) << "grouped ones stay hidden";
            EXPECT_GE(obstacle->countdown, 0.0f);
            EXPECT_LE(obstacle->countdown, 1.5f);
            // The shown outline is set at the arming, before the delay has run out, so the road is
            // already taken.
            EXPECT_EQ(obstacle->outlineIndex, obstacle->shownVariant);
        }
    }
    // The step in SetUp took the countdown slightly below Time, so being equal again proves that
    // it was reset.
    EXPECT_EQ(Manager().countdown, Settings().Time);
}

TEST_F(DynamicObstacleTest, TheModesChooseTheKindsAndOnlyModeOneShakes)
{
    struct ModeCase {
        Mode mode;
        int falls;
        int drifts;
        bool quake;
    };
    // With mode SnowOnly all three growing obstacles can come out, the heap of stones included;
    // the two stone modes allow that heap and the two ungrouped boulders.
    for (const ModeCase& c : {ModeCase{Mode::StoneFallOnly, 2, 1, false},
                              ModeCase{Mode::StoneFallAndEarthquake, 2, 1, true},
                              ModeCase{Mode::SnowOnly, 0, 3, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        HideAll();
        // Cleared by hand, since the quake started by one case would otherwise still be on in the
        // next.
        Level().quakeActive = false;
        Settings().SpawnMode = c.mode;
        // Ten is more than any mode has to offer, so everything allowed comes out and the counts
        // do not depend on the random choice.
        Manager().Spawn(10);
        int falls = 0;
        int drifts = 0;
        for (const Game::DynamicObstacle* obstacle : Armed()) {
            (dynamic_cast<const Game::StoneFall*>(obstacle) ? falls : drifts) += 1;
        }
        EXPECT_EQ(falls, c.falls);
        EXPECT_EQ(drifts, c.drifts) << "the heap of stones counts as stone";
        EXPECT_EQ(Level().quakeActive, c.quake);
    }
}

TEST_F(DynamicObstacleTest, ASeededSpawnRepeatsItsChoiceAndDelays)
{
    Settings().SpawnMode = Mode::All;
    std::vector<std::pair<Game::DynamicObstacle*, float>> runs[2];
    for (auto& run : runs) {
        HideAll();
        // Setting the state anew before each run makes both draw the same numbers; any further
        // draw between here and the spawn would have to happen in both runs.
        ObjectTable::Instance->randomState = 77;
        Manager().Spawn(2);
        for (Game::DynamicObstacle* obstacle : Armed()) {
            run.emplace_back(obstacle, obstacle->countdown);
        }
    }
    EXPECT_EQ(runs[0].size(), 2u);
    // Compares the obstacles themselves and their exact delays, not just how many came out.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(DynamicObstacleTest, ACandidateThatCutsAWorkerOffIsHiddenAgainAndTheOthersPlaced)
{
    // A wall of rock down the column of the first boulder's middle, open
    // only under its blocking area; a worker beyond it.
    Game::StoneFall& cutting = Fall(0);
    const PathMap& grid = *Map().pathMap.Get();
    // Scene coordinates are turned into cells by dividing by the cell size and cutting off the
    // fraction.
    const auto column = static_cast<int32_t>((cutting.x + 64.0f) / grid.cellWidth);
    const auto gapTop = static_cast<int32_t>((cutting.y + 100.0f) / grid.cellHeight);
    const auto gapBottom = static_cast<int32_t>((cutting.y + 110.0f) / grid.cellHeight);
    for (NavCell& cell : Map().pathMap->cells) {
        // The gap spans the rows from 100 to 110 below the boulder's top, around the probe at 105,
        // so the boulder's own area is what would close it.
        const bool wall = cell.column == column && (cell.row < gapTop || cell.row > gapBottom);
        // Writes every cell, not only the wall, so the level's own ground cannot offer or close
        // another way round.
        cell.value = wall ? 0 : 1;
    }
    HandleOf<Game::Worker> worker = New<Game::Worker>();
    // Three cells to the left of the wall, level with the gap, so the worker depends on the gap to
    // get home.
    worker->x = cutting.x + 64.0f - 3.0f * grid.cellWidth;
    worker->y = cutting.y + 105.0f;
    Level().AddObject(worker);
    // Brings the map up to date with the changed cells before the spawn checks its routes.
    Map().Refresh(true, false);
    Settings().SpawnMode = Mode::StoneFallOnly;
    // A value different from Time, so that a reset could be told from none at the end.
    Manager().countdown = 1.0f;
    // The two boulders and the heap of stones.
    Manager().Spawn(3);
    EXPECT_FALSE(cutting.armed);
    EXPECT_EQ(cutting.outlineIndex, cutting.hiddenVariant);
    EXPECT_FALSE(Blocked(cutting.x + 64.0f, cutting.y + 105.0f));
    EXPECT_TRUE(Fall(1).armed);
    EXPECT_TRUE(Growing(300).armed);
    // Two of the three wanted were placed. A reset would have set 1000, the value of Time, instead
    // of leaving the 1.
    EXPECT_EQ(Manager().countdown, 1.0f) << "one short: the walk ended without a reset";
}

TEST_F(DynamicObstacleTest, WithoutAMainBuildingTheWorkersAreSkippedWithOneLogLine)
{
    Level().AddObject(New<Game::Worker>());
    // Kept so that the building can be put back before the checks and the tear-down.
    const Handle home = Level().mainBuilding;
    Level().mainBuilding = Handle();
    Settings().SpawnMode = Mode::All;
    Manager().Spawn(1);
    // Hides what the first spawn placed, so the count below is the second spawn's alone and shows
    // that spawning goes on without the route check.
    HideAll();
    Manager().Spawn(1);
    Level().mainBuilding = home;
    EXPECT_EQ(Armed().size(), 1u);
    const std::string log = Log();
    const std::string line = "has workers but no main building";
    ASSERT_NE(log.find(line), std::string::npos);
    // The first and the last match are at the same place only if the text occurs a single time,
    // though Spawn ran twice.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "once";
}

TEST_F(DynamicObstacleTest, GoalsCompleteTheShopAndALostLevelKeepEverythingHidden)
{
    Settings().SpawnMode = Mode::All;
    // Set high, so that a lost roll cannot be what keeps the obstacles hidden.
    Settings().Chance = 101;
    Level().completed = true;
    Manager().countdown = 0.0f;
    Manager().Spawn(3);
    EXPECT_TRUE(Armed().empty());
    // With the goals complete the spawn places nothing but still restarts the clock, unlike the
    // lost level at the end of this test, where it stays at 0.
    EXPECT_EQ(Manager().countdown, Settings().Time);
    Level().completed = false;

    Hud().shopDialog->shown = true;
    Manager().Spawn(3);
    EXPECT_TRUE(Armed().empty()) << "the shop is open";
    // Closed again so that the last part tests the lost level alone.
    Hud().shopDialog->shown = false;

    HandleOf<Game::LevelFailedDialog> lost = New<Game::LevelFailedDialog>();
    // Showing the dialog is what switches the manager off, even for one made here and not taken
    // from the HUD.
    lost->Show();
    EXPECT_FALSE(Manager().enabled);
    // An ended countdown would start a roll in the very next step if the manager were still
    // running.
    Manager().countdown = 0.0f;
    Step(3);
    Manager().Spawn(3);
    EXPECT_TRUE(Armed().empty());
    EXPECT_EQ(Manager().countdown, 0.0f) << "its clock stands";
}

TEST_F(DynamicObstacleTest, TheManagerStandsWhileThePauseHoldsTheLevel)
{
    Settings().Time = 2.0f;
    Manager().countdown = 2.0f;
    Level().paused = true;
    Step(kStepsPerSecond);
    EXPECT_EQ(Manager().countdown, 2.0f);
    Level().paused = false;
    // The same number of steps as under the pause, so the pause alone accounts for the difference.
    Step(kStepsPerSecond);
    EXPECT_LT(Manager().countdown, 2.0f);
}

// Blocking as the walk grid has it: from the placed kind's areas, whichever
// stage's kind the obstacle has taken; free again once cleared.
TEST_F(DynamicObstacleTest, TheTraceShowsAnObstacleOutAndAStageGrown)
{
    levelplay::TraceObserver observer;
    // Started before the arming, so that becoming active and blocking are reported as changes.
    observer.Start(Level());
    Game::SuperRoadSnow& drift = Growing(300);
    drift.Arm(0.0f);
    std::ostringstream out;
    uint32_t ms = 0;
    const auto tracedStep = [&] {
        levelplay::Step(false);
        // The trace time moves on by 17 ms with each step, in line with the length of a step.
        observer.AfterStep(Level(), ms += 17, out);
    };
    // The limit of 5000 ms ends the loop if the heap never grows; the search for the stage line
    // then fails.
    while (drift.stage < 0 && ms < 5000) {
        tracedStep();
    }
    const std::string grown = out.str();
    const std::string name = "Objects\\dynamic_superRoadStone#0";
    EXPECT_NE(grown.find(name + " active 1\n"), std::string::npos) << grown;
    const size_t stage = grown.find(name + " stage 0\n");
    EXPECT_NE(stage, std::string::npos) << grown;
    // Text positions stand for time here: the blocking line must come before the stage line. If it
    // is absent, find returns npos, the largest value, and the comparison fails as well.
    EXPECT_LT(grown.find(name + " blocking 16\n"), stage)
        << "the cells of its areas from the arming: " << grown;
    EXPECT_EQ(grown.find(name + " blocking 0\n"), std::string::npos) << grown;
    ASSERT_TRUE(Blocked(drift.x + 64.0f, drift.y + 45.0f)) << "as the grid has it";

    drift.OnWorkFinished(WorkedStep(3.0f, 3.0f));
    tracedStep();
    // The stream keeps all earlier output, so the search starts where the text before the clearing
    // ended.
    EXPECT_NE(out.str().find(name + " blocking 0\n", grown.size()), std::string::npos)
        << out.str().substr(grown.size());
}

} // namespace dynamicobstacletest

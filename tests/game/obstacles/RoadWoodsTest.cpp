// Pits, puddles, thorns and woods on level 1's grass, made by the factory
// from the demo kinds: the pits' and puddles' orders and dust, a pit under
// woods, the thorns' shadow, the woods' fire and its two-step clearing, cave
// roots and the bridge woods.
#include "RoadObstacleLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "npcs/QuestFlowers.h"
#include "objects/AnimationObject.h"
#include "objects/GameObjectDepth.h"
#include "obstacles/RoadPit.h"
#include "obstacles/RoadPuddle.h"
#include "obstacles/RoadSnow.h"
#include "obstacles/RoadThorns.h"
#include "obstacles/RoadWoods.h"

#include <gtest/gtest.h>

namespace {

// A pit under woods on the left, another under snow; flowers under thorns;
// the other kinds apart.
constexpr const char* kCoveringObstacles =
    R"(<editor name="Objects\RoadPit" type="3" x="40" y="560"/>
       <editor name="Objects\RoadWoods" type="3" x="40" y="560"/>
       <editor name="Objects\QuestItems\Flowers_red" type="3" x="200" y="560"/>
       <editor name="Objects\road_thorns" type="3" x="200" y="560"/>
       <editor name="Objects\RoadPitBig" type="3" x="360" y="560"/>
       <editor name="Objects\RoadPitSmall" type="3" x="520" y="560"/>
       <editor name="Objects\RoadSnow" type="3" x="520" y="560"/>
       <editor name="Objects\RoadPuddle" type="3" x="40" y="660"/>
       <editor name="Objects\RoadPuddleSmall" type="3" x="200" y="660"/>
       <editor name="Objects\RoadPuddleMedium" type="3" x="360" y="660"/>
       <editor name="Objects\RoadWoodsBig" type="3" x="520" y="660"/>
       <editor name="Objects\cave_roots_2" type="3" x="680" y="660"/>
       <editor name="Objects\burning_road_bridge_woods" type="3" x="680" y="560"/>)";

// Each test gets a fresh level with the same thirteen placements. The first four tests' callbacks
// are run by hand with a step of a chosen share; two later tests open the walk map and let a real
// worker do the job.
class RoadWoodsTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override { SetUpWith(kCoveringObstacles); }

    // Takes a handle, not a reference, so it can still be asked once the object has left the
    // level. Tests therefore save the handle before the call that clears the object.
    static bool InLevel(const Handle& object) { return Level().objects.IndexOf(object) >= 0; }
    // The level's other object at the same placement, by class.
    template <class T> static T& PlacedAt(int32_t x)
    {
        // Only x is compared, so the class has to settle the rest: x 40 holds a pit, woods and a
        // puddle. The cave roots and the bridge woods are both RoadWoods at x 680, so tests find
        // those by variant. The exact float comparison holds because the placements are small
        // whole numbers.
        for (T* object : ObjectsOf<T>()) {
            if (object->PlacedPosition().x == static_cast<float>(x)) {
                return *object;
            }
        }
        // The result is a reference and cannot be null, so a missing placement has to end the test
        // here.
        throw std::runtime_error("nothing placed there");
    }
};

// One line of the table below. Everything is resolved inside the loop, against the level and the
// rows as they are then.
struct PitCase {
    const char* kind;
    // A plain function pointer, which the captureless lambdas convert to. It returns the pit type
    // for puddles too, so one loop body checks both classes.
    Game::RoadPit* (*find)();
    // A member pointer applied to gGame->objectsInfo, so the check compares addresses: the object
    // must use that very row, not an equal one.
    Game::ObjectInfo Game::ObjectsInfo::*row;
    const char* text;
    // Whether starting the fill sets the dust playing. The dust object itself is expected in every
    // case, also where this is false.
    bool dust;
};

TEST_F(RoadWoodsTest, PitsAndPuddlesComeCarryingFillWithActionAndOnlyTheBigPitAndPuddlesRaiseDust)
{
    // Pit variant 1 is left out, as it lies under the woods and has its own test. The small pit
    // lies under snow, but the loop calls its methods directly and needs no click to reach it. The
    // small puddle has its own row yet shares the normal puddle's text.
    const PitCase cases[] = {
        {"big pit", []() -> Game::RoadPit* { return &OfVariant<Game::RoadPit>(0); },
         &Game::ObjectsInfo::RoadPitBig, "road pit big info", true},
        {"small pit", []() -> Game::RoadPit* { return &OfVariant<Game::RoadPit>(2); },
         &Game::ObjectsInfo::RoadPitSmall, "road pit small info", false},
        {"puddle", []() -> Game::RoadPit* { return &OfVariant<Game::RoadPuddle>(0); },
         &Game::ObjectsInfo::RoadPuddle, "road puddle info", true},
        {"small puddle", []() -> Game::RoadPit* { return &OfVariant<Game::RoadPuddle>(1); },
         &Game::ObjectsInfo::RoadPuddleSmall, "road puddle info", true},
        {"medium puddle", []() -> Game::RoadPit* { return &OfVariant<Game::RoadPuddle>(2); },
         &Game::ObjectsInfo::RoadPuddleMedium, "road puddle medium info", true},
    };
    for (const PitCase& c : cases) {
        // Names the case in a failure message. A failed ASSERT leaves the whole test, so the cases
        // after it are then not run.
        SCOPED_TRACE(c.kind);
        Game::RoadPit& pit = *c.find();
        EXPECT_EQ(pit.actionInfo, &(gGame->objectsInfo.*c.row));
        EXPECT_EQ(pit.textKey, String(c.text));
        EXPECT_EQ(pit.layer, -4);
        ASSERT_TRUE(pit.dust);
        const Handle self(pit.ownIndex);
        pit.DoAction();
        Game::GlobalTask* job = JobOf(Level().workerTasks, self);
        ASSERT_NE(job, nullptr);
        // The walk to the pit is kept apart from the work plans: the worker carries his load on
        // the approach, and the first work step is already the filling.
        const auto& approach = *Game::ObjectAs<Game::Task>(job->approachPlans.At(0));
        EXPECT_EQ(approach.action, String("carry"));
        EXPECT_EQ(approach.finalTarget, self);
        EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
        EXPECT_EQ(PlanStep(*job, 0, 0).duration, pit.actionInfo->TimeCost);
        EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle")) << "no carry home";
        WorkerJobs().queue.Clear();

        // The step is at 0 of 4 seconds, so only the start itself can raise the dust or stop
        // further clicks.
        pit.OnFillStarted(WorkedStep(0.0f, 4.0f));
        EXPECT_FALSE(pit.selectable);
        EXPECT_EQ(pit.dust->playing, c.dust);
        if (c.dust) {
            EXPECT_TRUE(InLevel(Handle(pit.dust->ownIndex)));
            EXPECT_FLOAT_EQ(pit.dust->DepthKey(), pit.DepthKey() + 1.0f) << "just in front";
        }
        pit.OnFillFinished(WorkedStep(4.0f, 4.0f));
        EXPECT_FALSE(pit.dust->playing) << "the dust dies out on its own";
        EXPECT_EQ(pit.progress, 1.0f);
    }
}

// The two classes treat an unknown variant differently: a pit is refused with a null handle and a
// log line, while a puddle falls back to the normal one's row, picture and dust.
TEST_F(RoadWoodsTest, OnlyPitsOfTheThreeSizesAreMadeAndEveryOtherPuddleIsTheNormalOne)
{
    Game::GameObjectEditor placement;
    Game::RoadPitEditor pit;
    pit.Variant = 3;
    EXPECT_TRUE(Level().CreateObject(&pit, &placement).IsNull());
    EXPECT_NE(Log().find("is a Game::RoadPit of variant 3, which has no pictures"),
              std::string::npos);
    Game::RoadPuddleEditor puddle;
    puddle.Variant = 7;
    const Handle made = Level().CreateObject(&puddle, &placement);
    const auto* normal = Game::ObjectAs<Game::RoadPuddle>(made);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->actionInfo, &gGame->objectsInfo.RoadPuddle);
    EXPECT_TRUE(normal->mainImage);
    EXPECT_TRUE(normal->raisesDust);
}

TEST_F(RoadWoodsTest, APitUnderWoodsIsHalfFadedAndOutOfReachUntilTheWoodsAreCleared)
{
    Game::RoadPit& pit = OfVariant<Game::RoadPit>(1);
    Game::RoadWoods& woods = PlacedAt<Game::RoadWoods>(40);
    // The touch flag follows the interactive flag one update later.
    Step();
    EXPECT_FALSE(pit.shown);
    EXPECT_EQ(pit.fade, 0.5f);
    EXPECT_FALSE(pit.selectable);
    EXPECT_FALSE(pit.acceptsTouch);
    // The fade is used as it is: 0.5 * 255 = 127.5, which comes out as 127. A square root, as on
    // the cleared bush, would give 180.
    EXPECT_EQ(Color::White.WithAlpha(pit.DrawAlpha()).a, 127);
    EXPECT_LT(pit.layer, woods.layer) << "drawn under the woods";

    // Taken before the clearing, because the woods reference must not be used once the step below
    // has removed them.
    const Handle heldWoods(woods.ownIndex);
    woods.OnCleared(WorkedStep(4.0f, 4.0f));
    Step();
    EXPECT_FALSE(InLevel(heldWoods));
    EXPECT_TRUE(pit.shown) << "linked again as the woods leave";
    // One step is enough to show the pit, but its fade climbs from 0.5 over several; a second
    // later it is full and the pit takes clicks.
    Step(kStepsPerSecond);
    EXPECT_EQ(pit.fade, 1.0f);
    EXPECT_TRUE(pit.selectable);
    pit.DoAction();
    EXPECT_NE(JobOf(Level().workerTasks, Handle(pit.ownIndex)), nullptr);
}

TEST_F(RoadWoodsTest, APitUnderSnowIsShownOnceTheDriftIsCleared)
{
    Game::RoadPit& pit = OfVariant<Game::RoadPit>(2);
    EXPECT_FALSE(pit.shown);
    Game::RoadSnow& drift = *ObjectsOf<Game::RoadSnow>().at(0);
    drift.OnCleared(WorkedStep(4.0f, 4.0f));
    Step(2);
    EXPECT_TRUE(pit.shown);
    // Two steps are too few to rely on a full fade, so the test asks only that it has left the
    // covered value of 0.5.
    EXPECT_GT(pit.fade, 0.5f) << "fading in";
}

TEST_F(RoadWoodsTest, TheThornsShadowFadesLinearlyCannotBeTouchedAndLeavesWithTheBush)
{
    Game::RoadThorns& thorns = *ObjectsOf<Game::RoadThorns>().at(0);
    Game::QuestFlowers& flowers = *ObjectsOf<Game::QuestFlowers>().at(0);
    ASSERT_TRUE(thorns.shadow);
    const Game::AnimationObject& shadow = *thorns.shadow;
    // The shadow is an object of the level in its own right, so its removal is checked by its own
    // handle, apart from the bush's.
    const Handle heldShadow(shadow.ownIndex);
    EXPECT_TRUE(InLevel(heldShadow));
    EXPECT_EQ(shadow.layer, -2);
    EXPECT_FALSE(shadow.acceptsTouch);
    EXPECT_FALSE(thorns.shadowRecord.Visible);
    // The record repeats the placement of the thorns in the layout, 200 and 560.
    EXPECT_EQ(thorns.shadowRecord.X, 200);
    EXPECT_EQ(thorns.shadowRecord.Y, 560);
    EXPECT_EQ(shadow.x, thorns.x) << "under the bush";
    EXPECT_FALSE(flowers.uncovered);
    EXPECT_EQ(thorns.actionInfo, &gGame->objectsInfo.RoadThorns);

    thorns.DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(thorns.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("axe"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle"));
    WorkerJobs().queue.Clear();
    thorns.OnWorkProgress(WorkedStep(2.0f, 4.0f));
    Step();
    // At 2 of 4 seconds half the work is left. The shadow takes that half directly, 0.5 * 255 =
    // 127, while the bush takes sqrt(0.5) = 0.707, giving 180, so it stays denser than its shadow.
    EXPECT_EQ(shadow.colour.a, 127);
    EXPECT_EQ(Color::White.WithAlpha(thorns.DrawAlpha()).a, 180) << "the bush by the square root";

    const Handle heldThorns(thorns.ownIndex);
    thorns.OnCleared(WorkedStep(4.0f, 4.0f));
    Step();
    EXPECT_FALSE(InLevel(heldThorns));
    EXPECT_FALSE(InLevel(heldShadow)) << "in the same step";
    EXPECT_TRUE(flowers.uncovered) << "the flowers it covered are linked again";
}

TEST_F(RoadWoodsTest, BurningWoodsBurnOutInTwoSecondsAndAreWateredThenChopped)
{
    Game::RoadWoods& woods = PlacedAt<Game::RoadWoods>(40);
    EXPECT_EQ(woods.actionInfo, &gGame->objectsInfo.RoadWoods);
    woods.Ignite();
    // Igniting swaps both the row and the text at once, before anything has burnt, so costs, time
    // and gain come from the burning row from here on.
    EXPECT_EQ(woods.actionInfo, &gGame->objectsInfo.BurningRoadWoods);
    EXPECT_EQ(woods.textKey, String("burning road woods info"));
    Step(kStepsPerSecond);
    EXPECT_FALSE(woods.burnt);
    EXPECT_TRUE(woods.fireParticles->playing) << "ablaze past half the burn";
    Step(kStepsPerSecond);
    EXPECT_TRUE(woods.burnt);
    EXPECT_EQ(woods.burnLevel, 1.0f);

    const Game::ObjectInfo& row = *woods.actionInfo;
    const int food = Food();
    // Set by hand, so that the click is accepted without opening the walk map. The 0 passed next
    // places the order; the same call with -1 further down calls it off.
    woods.reachable = true;
    woods.OnTouchDown({}, 0);
    const Handle self(woods.ownIndex);
    Game::GlobalTask* job = JobOf(Level().workerTasks, self);
    ASSERT_NE(job, nullptr);
    // One work plan for each worker the row asks for. PlanStep takes the plan first and the step
    // within it second, so water and axe are steps 0 and 1 of the same worker.
    ASSERT_EQ(job->workPlans.Count(), row.PeopelsCost);
    const Game::Task& water = PlanStep(*job, 0, 0);
    const Game::Task& axe = PlanStep(*job, 0, 1);
    EXPECT_EQ(water.action, String("water"));
    // The two steps share the row's time equally: with a time of 6 seconds, 3 would go to the
    // water and 3 to the axe.
    EXPECT_EQ(water.duration, 0.5f * row.TimeCost);
    EXPECT_TRUE(water.onStart.IsEmpty() && water.onFinish.IsEmpty());
    EXPECT_EQ(axe.action, String("axe"));
    EXPECT_EQ(axe.duration, 0.5f * row.TimeCost);
    EXPECT_FALSE(axe.onStart.IsEmpty() || axe.onProgress.IsEmpty() || axe.onFinish.IsEmpty());
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle")) << "no carry home";
    // The food is taken when the order is placed, not when work starts, which is why calling the
    // job off has to give it back.
    EXPECT_EQ(Food(), food - row.FoodCost);

    // The callbacks wait for the axe: the job still cancels while water is poured.
    woods.OnTouchDown({}, -1);
    EXPECT_EQ(JobOf(Level().workerTasks, self), nullptr);
    EXPECT_EQ(Food(), food) << "the burning row's cost comes back";
    EXPECT_TRUE(woods.burning) << "the fire goes on";

    const int wood = Wood();
    woods.DoBurningAction();
    WorkerJobs().queue.Clear();
    woods.OnExtinguishStarted(WorkedStep(0.0f, 3.0f));
    EXPECT_FALSE(woods.burning);
    woods.OnExtinguishProgress(WorkedStep(1.5f, 3.0f));
    // At 1.5 of 3 seconds the work is half done. The burn level runs the other way, from 1 down to
    // 0, so both meet at 0.5 here.
    EXPECT_EQ(woods.burnLevel, 0.5f);
    EXPECT_EQ(woods.progress, 0.5f);
    EXPECT_EQ(woods.workProgress, 0.5f);
    Step();
    EXPECT_FALSE(woods.fireParticles->playing) << "the flames die with the chopping";
    woods.OnExtinguishFinished(WorkedStep(3.0f, 3.0f));
    EXPECT_EQ(woods.burnLevel, 0.0f);
    EXPECT_EQ(Wood(), wood + static_cast<int>(row.WoodProfit * Game::ResourceAmountFactor))
        << "the burning row's gain";
    // The flames are a separate object that leaves with the woods, so their handle must be read
    // while the woods still exist.
    const Handle flames(woods.fireParticles->ownIndex);
    Step();
    EXPECT_FALSE(InLevel(self));
    EXPECT_FALSE(InLevel(flames));
}

TEST_F(RoadWoodsTest, AWorkerOnHisWayToBurningWoodsCanBeCalledOffAndWhenLetGoWatersAndChops)
{
    OpenWalkMap();
    Game::RoadWoods& woods = PlacedAt<Game::RoadWoods>(40);
    woods.Ignite();
    Step(3 * kStepsPerSecond);
    ASSERT_TRUE(woods.burnt);
    const Handle self(woods.ownIndex);
    const auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    const auto& worker = *Game::ObjectAs<Game::Worker>(home.workers.At(0));
    const int food = Food();
    woods.DoBurningAction();
    // Waits until the worker has really been given a step, so the cancel that follows meets a man
    // under way and not just a queued job.
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !worker.currentStep.IsNull(); }));
    woods.OnTouchDown({}, -1);
    EXPECT_EQ(JobOf(Level().workerTasks, self), nullptr);
    EXPECT_EQ(Food(), food) << "the burning row's cost comes back";
    Step(kStepsPerSecond);
    EXPECT_TRUE(woods.burning) << "the fire goes on";
    // The work timer tells the phases apart: -1 with no work begun, 0 while water is poured, above
    // 0 once the axe is at work.
    EXPECT_EQ(woods.workProgress, -1.0f);

    woods.DoBurningAction();
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] {
        // Looked up anew on each pass, since the worker moves from step to step and may have none.
        // Elapsed time above 0 means the pouring has begun, not merely been assigned.
        const auto* step = Game::ObjectAs<Game::Task>(worker.currentStep);
        return step != nullptr && step->action == String("water") && step->elapsed > 0.0f;
    }));
    EXPECT_TRUE(woods.burning) << "it burns on while the water is poured";
    EXPECT_EQ(woods.workProgress, 0.0f);
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return woods.workProgress > 0.0f; }));
    EXPECT_FALSE(woods.burning) << "put out as the axe starts";
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return !InLevel(self); }));
    EXPECT_TRUE(OfVariant<Game::RoadPit>(1).shown) << "the pit under it is shown";
}

// The work timer stays 0 while the water is poured: a right click then,
// with the job gone from the task manager, still calls the worker off and
// refunds the burning row's cost; the fire goes on.
TEST_F(RoadWoodsTest, AWorkerPouringWaterIsCalledOffWithTheRefund)
{
    OpenWalkMap();
    Game::RoadWoods& woods = PlacedAt<Game::RoadWoods>(40);
    woods.Ignite();
    Step(3 * kStepsPerSecond);
    const Handle self(woods.ownIndex);
    const int food = Food();
    woods.DoBurningAction();
    // Kept from the woods themselves, because the manager drops the job before the pouring starts
    // and JobOf can no longer find it.
    const HandleOf<Game::GlobalTask> job = woods.lateCancelJob;
    ASSERT_TRUE(job);
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] {
        const Game::Task* water = FirstUnitDoing(*job, "water");
        return water != nullptr && water->elapsed > 0.0f;
    }));
    ASSERT_EQ(JobOf(Level().workerTasks, self), nullptr) << "the manager let it go";
    ASSERT_EQ(woods.workProgress, 0.0f);

    woods.OnTouchDown({}, -1);
    EXPECT_EQ(woods.workProgress, -1.0f);
    EXPECT_EQ(Food(), food) << "the burning row's cost comes back";
    Step();
    EXPECT_EQ(FirstUnitDoing(*job, "water"), nullptr) << "the worker stopped pouring";
    // Water and axe together last one TimeCost, so twice that leaves ample time for a worker who
    // had not stopped to finish the clearing.
    Step(2 * static_cast<int>(woods.actionInfo->TimeCost) * kStepsPerSecond);
    EXPECT_TRUE(woods.burning) << "nobody chops";
    EXPECT_TRUE(InLevel(self));
    woods.OnTouchDown({}, -1);
    EXPECT_EQ(Food(), food) << "refunded once";
}

TEST_F(RoadWoodsTest, CaveRootsNeverBurnBigWoodsBurnByTheirRowsAndTheBridgeWoodsStartBurntOut)
{
    Game::RoadWoods& roots = OfVariant<Game::RoadWoods>(12);
    EXPECT_FALSE(roots.canBurn);
    EXPECT_FALSE(roots.shadow);
    EXPECT_FALSE(roots.fireParticles);
    EXPECT_EQ(roots.actionInfo, &gGame->objectsInfo.Tree);
    EXPECT_EQ(roots.textKey, String("cave roots info"));
    // The call has no effect on roots, as canBurn is false. Three seconds is longer than the two a
    // burn takes, so a late start would show.
    roots.Ignite();
    Step(3 * kStepsPerSecond);
    EXPECT_FALSE(roots.burning);
    EXPECT_EQ(roots.burnLevel, 0.0f);
    roots.DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(roots.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("axe"));
    // Unlike the burning woods, whose plan ends idle, the roots are worked by the tree row and the
    // worker carries something home.
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("carry"));

    Game::RoadWoods& big = OfVariant<Game::RoadWoods>(1);
    EXPECT_EQ(big.actionInfo, &gGame->objectsInfo.RoadWoodsBig);
    EXPECT_TRUE(big.shadow && big.snowOverlay && big.burnedImage);
    big.Ignite();
    EXPECT_EQ(big.actionInfo, &gGame->objectsInfo.BurningBigRoadWoods);
    EXPECT_EQ(big.textKey, String("burning road woods big info"));

    Game::RoadWoods& bridge = OfVariant<Game::RoadWoods>(Game::RoadWoods::kBridgeWoods);
    // No Ignite is called here: the bridge woods are placed burning, fully burnt and with their
    // flames already playing.
    EXPECT_TRUE(bridge.burning);
    EXPECT_TRUE(bridge.burnt);
    EXPECT_EQ(bridge.burnLevel, 1.0f);
    EXPECT_FALSE(bridge.shadow);
    EXPECT_TRUE(bridge.burnedImage);
    EXPECT_EQ(bridge.actionInfo, &gGame->objectsInfo.BurningRoadBridgeWoods);
    EXPECT_TRUE(bridge.fireParticles->playing);

    Game::GameObjectEditor placement;
    Game::RoadWoodsEditor bare;
    // A variant without pictures is still made, unlike such a pit, and falls back to the plain
    // woods' row.
    bare.Variant = 5;
    const auto* other = Game::ObjectAs<Game::RoadWoods>(Level().CreateObject(&bare, &placement));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->canBurn) << "burnable without pictures";
    EXPECT_FALSE(other->mainImage);
    EXPECT_FALSE(other->shadow);
    EXPECT_EQ(other->actionInfo, &gGame->objectsInfo.RoadWoods);
}

TEST_F(RoadWoodsTest, PutOutBridgeWoodsShowTheirCharredHeapWhereTheWholeWoodsShowWood)
{
    Game::RoadWoods& bridge = OfVariant<Game::RoadWoods>(Game::RoadWoods::kBridgeWoods);
    // Put out: no flames over the heap, no woods under it.
    bridge.burning = false;
    bridge.burnLevel = 0.0f;
    Step();
    ASSERT_FALSE(bridge.fireParticles->playing);
    // Where the trunks cross, 64 and 46 points into the picture.
    const leveltest::Rgb charred = leveltest::Pixel(DrawFrame(), 744, 606);
    // Only this flag changes between the two frames, with no step in between, so the differing
    // pixel comes from the picture it selects.
    bridge.burnt = false;
    const leveltest::Rgb whole = leveltest::Pixel(DrawFrame(), 744, 606);
    // Wood is told by its tint, red more than 30 above blue; char by its darkness, the three
    // channels together below 200 of 765.
    EXPECT_GT(whole.r, whole.b + 30) << whole.r << " " << whole.g << " " << whole.b;
    EXPECT_LT(charred.r + charred.g + charred.b, 200)
        << charred.r << " " << charred.g << " " << charred.b;
}

} // namespace

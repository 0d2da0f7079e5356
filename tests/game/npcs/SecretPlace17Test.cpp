// The seventeenth level's boat in the reeds and a bush on level 1's grass
// beside the main building, with the lovers the boat hides and the level's
// map point: the goal group that gates them, the sparkle while they may be
// explored, the boat chopped away by two real workers, and the bush searched
// with its sparkle kept, its searchers then off to the map point.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "factory/ObjectFactory.h"
#include "flow/GameScreen.h"
#include "flow/LevelMapPoint.h"
#include "npcs/Indian17.h"
#include "npcs/SecretBoat17.h"
#include "npcs/SecretBush17.h"
#include "tools/levelplay/TraceObserver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using Game::SecretBoat17;
using Game::SecretBush17;

class SecretPlace17Test : public buildingtest::QuestLevel {
protected:
    static constexpr int32_t kEarlierGoal = 1;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\SecretBoat17" type="3" x="220" y="500"/>)"
                       R"(<editor name="Objects\secret_bush_1" type="3" x="640" y="520"/>)"
                       R"(<editor name="Objects\MapPoint" type="3" x="560" y="420"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(SecretBoat17::kGoal, 1);
        SetGoal(SecretBush17::kGoal, 1);
        SetGoal(Game::Indian17::kGoal, 1);
        boat = TheOne<SecretBoat17>();
        bush = TheOne<SecretBush17>();
        lovers = New<Game::Indian17>();
        lovers->SetPosition({360.0f, 560.0f});
        Game::GameScreen::Add(gGame->currentLevel, lovers);
        AddSecondWorker();
        Step();
    }
    void TearDown() override
    {
        lovers.Release();
        bush.Release();
        boat.Release();
        QuestLevel::TearDown();
    }

    HandleOf<SecretBoat17> boat;
    HandleOf<SecretBush17> bush;
    HandleOf<Game::Indian17> lovers;
};

// Not clickable and not sparkling while the goal's group is open or once
// the goal is reached; usable and sparkling in between.
TEST_F(SecretPlace17Test, TheGoalGatesTheClickAndTheSparkle)
{
    ASSERT_TRUE(boat && bush);
    for (Game::SecretPlace17* place : {static_cast<Game::SecretPlace17*>(boat.Get()),
                                       static_cast<Game::SecretPlace17*>(bush.Get())}) {
        EXPECT_TRUE(place->selectable) << place->textKey.Chars();
        EXPECT_TRUE(place->sparkles->playing) << place->textKey.Chars();
    }
    SetGoal(SecretBoat17::kGoal, 1, {kEarlierGoal});
    SetGoal(kEarlierGoal, 1);
    Step();
    EXPECT_FALSE(boat->selectable) << "the group is open";
    EXPECT_FALSE(boat->sparkles->playing);
    ASSERT_TRUE(Complete(kEarlierGoal));
    Step();
    EXPECT_TRUE(boat->selectable);
    ASSERT_TRUE(Complete(SecretBoat17::kGoal));
    Step();
    EXPECT_FALSE(boat->selectable) << "the goal is reached";
    EXPECT_FALSE(boat->sparkles->playing);
}

// Two workers: only the first one's "axe" reports; the second idles 1 to
// 1.5 s after it. The boat fades with the work, stops sparkling, and at the
// end is gone, the lovers come out and the goal counts once.
TEST_F(SecretPlace17Test, TwoWorkersChopTheBoatAwayAndTheLoversComeOut)
{
    ASSERT_EQ(boat->actionInfo->PeopelsCost, 2);
    ClickCentre(*boat);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, boat);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("axe"));
    EXPECT_FALSE(PlanStep(*job, 0, 0).onProgress.IsEmpty());
    EXPECT_TRUE(PlanStep(*job, 1, 0).onFinish.IsEmpty());
    EXPECT_EQ(PlanStep(*job, 0, 1).duration, 0.0f);
    EXPECT_GE(PlanStep(*job, 1, 1).duration, 1.0f);
    EXPECT_LE(PlanStep(*job, 1, 1).duration, 1.5f);

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return boat->fade < 0.9f; }));
    EXPECT_GT(boat->fade, 0.0f);
    EXPECT_FALSE(boat->selectable);
    EXPECT_FALSE(boat->sparkles->playing);
    EXPECT_FALSE(lovers->shown);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return boat->workProgress == -1.0f; }));
    EXPECT_EQ(boat->fade, 0.0f);
    EXPECT_TRUE(lovers->shown);
    EXPECT_EQ(Goal(SecretBoat17::kGoal).current, 1);
    EXPECT_TRUE(boat->goalLink.IsNull());
    Step(kStepsPerSecond);
    EXPECT_FALSE(boat->selectable);
}

// The bush has no progress report: queued and searched it keeps sparkling
// until the end; then it is done for good, and the workers rest a second
// before they walk home.
TEST_F(SecretPlace17Test, TheBushSparklesUntilItIsSearched)
{
    ClickCentre(*bush);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, bush);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_TRUE(PlanStep(*job, 0, 0).onProgress.IsEmpty());
    EXPECT_EQ(PlanStep(*job, 0, 1).duration, 1.0f);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] {
        EXPECT_TRUE(bush->done || bush->sparkles->playing);
        return bush->done;
    }));
    EXPECT_EQ(Goal(SecretBush17::kGoal).current, 1);
    Step();
    EXPECT_FALSE(bush->selectable);
    EXPECT_FALSE(bush->sparkles->playing);
}

// The level keeps its map point; after their rest the bush's searchers walk
// there and stand on it.
TEST_F(SecretPlace17Test, TheSearchersEndAtTheMapPoint)
{
    const HandleOf<Game::LevelMapPoint> point = TheOne<Game::LevelMapPoint>();
    ASSERT_EQ(Level().mapPoint, Handle(point));
    EXPECT_EQ(point->x, 560.0f);
    EXPECT_EQ(point->y, 420.0f);
    ClickCentre(*bush);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, bush);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(LastPlanStep(*job, 0).currentTarget, Level().mapPoint);
    const auto onThePoint = [] {
        for (const Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            const FloatPoint foot = worker->GetHotSpot();
            if (std::abs(worker->x + foot.x - 560.0f) < 2.0f &&
                std::abs(worker->y + foot.y - 420.0f) < 2.0f) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return bush->done; }));
    EXPECT_FALSE(onThePoint());
    EXPECT_TRUE(StepUntil(20 * kStepsPerSecond, onThePoint));
}

// A map point taken off the level is no longer the level's: the searchers
// then stay where they rested.
TEST_F(SecretPlace17Test, WithoutAMapPointTheSearchersStay)
{
    Level().RemoveObject(Level().mapPoint);
    EXPECT_TRUE(Level().mapPoint.IsNull());
    ClickCentre(*bush);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, bush);
    ASSERT_NE(job, nullptr);
    const Game::Task& last = LastPlanStep(*job, 0);
    EXPECT_EQ(last.action, String("idle"));
    EXPECT_EQ(last.duration, 1.0f);
}

// The trace shows the boat chopped away and the bush searched.
TEST_F(SecretPlace17Test, TheTraceShowsThePlacesExplored)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    std::ostringstream out;
    boat->OnWorkFinished(Handle());
    bush->OnWorkFinished(Handle());
    Step();
    observer.AfterStep(Level(), 17, out);
    const std::string trace = out.str();
    EXPECT_NE(trace.find("Objects\\SecretBoat17#0 active 1\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Objects\\secret_bush_1#0 active 1\n"), std::string::npos) << trace;
}

// A bush of a variant without a picture is not made; the factory says so.
TEST_F(SecretPlace17Test, AnUnlistedBushIsNotMade)
{
    Game::SecretBush17Editor type;
    type.Name = String("Objects\\secret_bush_7");
    type.Variant = 7;
    Game::GameObjectEditor placed;
    EXPECT_TRUE(Level().CreateObject(&type, &placed).IsNull());
    EXPECT_NE(Log().find("Game::SecretBush17 of variant 7"), std::string::npos) << Log();
}

} // namespace

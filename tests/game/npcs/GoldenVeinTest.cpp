// Golden veins and a totem on level 1's grass beside the main building: one
// vein within the totem's range and one beyond it, the head hunter's unlock,
// the mining that counts the gold, and the totem's cast that shows the gold,
// opens the cave door and brings the hidden places out.
#include "../buildings/QuestLevel.h"

#include "environment/ParticlesObject.h"
#include "hud/ExpirienceManager.h"
#include "npcs/CaveDoor.h"
#include "npcs/GoldenVein.h"
#include "npcs/HiddenObject.h"
#include "npcs/Totem.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Game::GoldenVein;
using Game::Totem;

class GoldenVeinTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\Totem\Indian_totem_red" type="3" x="250" y="500" range="200"/>)"
            R"(<editor name="Objects\goldenVein_0" type="3" x="350" y="500"/>)"
            R"(<editor name="Objects\goldenVein_2" type="3" x="800" y="560"/>)"
            R"(<editor name="Objects\CaveDoor\cave_door_32" type="3" x="660" y="300"/>)"
            R"(<editor name="Objects\level_03\road_to_cave" type="3" x="600" y="420"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(GoldenVein::kGoldGoal, 2);
        SetGoal(Totem::kActivateGoal, 1);
        totem = TheOne<Totem>();
        for (GoldenVein* vein : ObjectsOf<GoldenVein>()) {
            (vein->PlacedPosition().x < 500.0f ? near : far) =
                HandleOf<GoldenVein>(Handle(vein->ownIndex));
        }
        Step();
    }
    void TearDown() override
    {
        totem.Release();
        near.Release();
        far.Release();
        QuestLevel::TearDown();
    }
    static float HotSpotDistance(const Game::GameObject& a, const Game::GameObject& b)
    {
        const FloatPoint p = a.GetHotSpot();
        const FloatPoint q = b.GetHotSpot();
        return std::hypot(b.x + q.x - (a.x + p.x), b.y + q.y - (a.y + p.y));
    }
    static HandleOf<Game::Task> PickStep(float elapsed, float duration)
    {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("pick"), false, duration);
        step->elapsed = elapsed;
        return step;
    }

    HandleOf<Totem> totem;
    HandleOf<GoldenVein> near;
    HandleOf<GoldenVein> far;
};

// Locked and hidden at the start: the rock blocks, nothing is workable. The
// totem reveals only the vein whose hot spot lies within its range (exactly
// at the range counts); the gold fades in at one per second but the vein
// stays unworkable until the head hunter unlocks it, and then it sparkles.
TEST_F(GoldenVeinTest, RevealedVeinsWaitForTheUnlockAndOnlyThoseInRange)
{
    ASSERT_TRUE(totem && near && far);
    EXPECT_FALSE(near->selectable);
    EXPECT_EQ(near->outlineIndex, 0);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(near->goalLink), &Goal(GoldenVein::kGoldGoal));
    totem->instanceDescriptor->Range = HotSpotDistance(*totem, *near);
    ASSERT_LT(totem->instanceDescriptor->Range, HotSpotDistance(*totem, *far));
    totem->RevealNearbyObjects();
    EXPECT_TRUE(near->revealed);
    EXPECT_FALSE(far->revealed);
    Step(kStepsPerSecond / 2);
    EXPECT_GT(near->reveal, 0.0f);
    EXPECT_LT(near->reveal, 1.0f);
    Step(kStepsPerSecond);
    EXPECT_EQ(near->reveal, 1.0f);
    EXPECT_EQ(far->reveal, 0.0f);
    EXPECT_FALSE(near->selectable) << "revealed but locked";
    EXPECT_FALSE(near->sparkles->playing);

    near->unlocked = far->unlocked = true;
    Step();
    EXPECT_TRUE(near->selectable);
    EXPECT_TRUE(near->sparkles->playing);
    EXPECT_TRUE(near->gleam->playing);
    EXPECT_FALSE(far->selectable) << "unlocked but not revealed";
    EXPECT_EQ(far->reveal, 0.0f);
}

// An unlocked vein that a totem reveals sparkles at once; the range stops
// just short of the vein's hot spot.
TEST_F(GoldenVeinTest, ARevealOfAnUnlockedVeinSparklesAtOnceAndTheRangeIsExact)
{
    near->unlocked = true;
    totem->instanceDescriptor->Range = std::nextafter(HotSpotDistance(*totem, *near), 0.0f);
    totem->RevealNearbyObjects();
    EXPECT_FALSE(near->revealed);
    totem->instanceDescriptor->Range = HotSpotDistance(*totem, *near);
    totem->RevealNearbyObjects();
    EXPECT_TRUE(near->revealed);
    EXPECT_TRUE(near->sparkles->playing);
    EXPECT_TRUE(near->gleam->playing);
}

// A workable vein's job: "pick" for the row's time, idle, then the carry
// home. The pick stops the sparkles and raises the dust; the finish opens the
// walk grid, counts goal 96 once with the link kept, and the vein never
// becomes workable again.
TEST_F(GoldenVeinTest, MiningOpensTheWayAndCountsTheGoldOnce)
{
    near->unlocked = near->revealed = true;
    near->reveal = 1.0f;
    Step();
    ASSERT_TRUE(near->selectable);
    const int32_t experience =
        Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    near->DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, near);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("pick"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, near->actionInfo->TimeCost);
    EXPECT_EQ(PlanStep(*job, 0, 1).action, String("idle"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("carry"));

    near->OnPickStarted(Handle());
    EXPECT_FALSE(near->selectable);
    EXPECT_FALSE(near->sparkles->playing);
    EXPECT_TRUE(near->dust->playing);
    near->OnPickProgress(PickStep(2.0f, 8.0f));
    EXPECT_FLOAT_EQ(near->progress, 0.25f);
    EXPECT_FLOAT_EQ(near->workProgress, 0.25f);
    near->OnPickFinished(Handle());
    EXPECT_EQ(near->progress, 1.0f);
    EXPECT_EQ(near->workProgress, -1.0f);
    EXPECT_FALSE(near->dust->playing);
    EXPECT_EQ(near->outlineIndex, GoldenVein::kMinedArea);
    EXPECT_EQ(Goal(GoldenVein::kGoldGoal).current, 1);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(near->goalLink), &Goal(GoldenVein::kGoldGoal))
        << "the link stays";
    EXPECT_EQ(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, experience);
    Step(2 * kStepsPerSecond);
    EXPECT_FALSE(near->selectable) << "mined out for good";
}

// The totem is a druid's job; the finished cast wakes it once: the vein, the
// cave door and the hidden path in range, its experience and goal 54.
TEST_F(GoldenVeinTest, TheTotemsCastOpensTheCaveAndRevealsTheHiddenPlaces)
{
    EXPECT_TRUE(totem->selectable);
    const auto* hidden = TheOne<Game::HiddenObject>().Get();
    const auto* door = TheOne<Game::CaveDoor>().Get();
    totem->instanceDescriptor->Range =
        std::max(HotSpotDistance(*totem, *door), HotSpotDistance(*totem, *hidden));
    AddHut();
    totem->DoAction();
    ASSERT_NE(JobOf(Level().druidTasks, totem), nullptr);
    const int32_t experience =
        Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    totem->OnWorkStarted(Handle());
    totem->OnWorkFinished(Handle());
    EXPECT_EQ(totem->activation, 1.0f);
    EXPECT_FALSE(totem->selectable);
    EXPECT_EQ(totem->workProgress, -1.0f);
    EXPECT_TRUE(near->revealed);
    EXPECT_NE(TheOne<Game::CaveDoor>()->opening, 0);
    EXPECT_EQ(TheOne<Game::HiddenObject>()->shown, 1);
    EXPECT_GT(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, experience);
    EXPECT_EQ(Goal(Totem::kActivateGoal).current, 1);
    EXPECT_TRUE(totem->goalLink.IsNull());
}

// The trace shows the totem woken and the vein in range revealed.
TEST_F(GoldenVeinTest, TheTraceShowsTheTotemAndTheRevealedVein)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    std::ostringstream out;
    totem->OnWorkFinished(Handle());
    Step();
    observer.AfterStep(Level(), 17, out);
    const std::string trace = out.str();
    EXPECT_NE(trace.find("Objects\\Totem\\Indian_totem_red#0 active 1\n"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("Objects\\goldenVein_0#0 active 1\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Objects\\goldenVein_2#0 active"), std::string::npos) << trace;
}

} // namespace

// Two cave entrances on level 1's grass under one "explore caves" goal that
// waits for an earlier one: locked, then glittering and clickable; the job's
// search lasts the search sound when it is longer than a second; the first
// worker vanishes inside for it while the others wait outside; the goal
// gets its step from the main building and a completed goal stops the other
// entrance too.
#include "../buildings/QuestLevel.h"

#include "engine/SoundTestFiles.h"
#include "environment/ParticlesObject.h"
#include "framework/media/Resources.h"
#include "hud/GoalAdvancers.h"
#include "npcs/CaveEntrance.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

namespace {

using Game::CaveEntrance;

constexpr int32_t kCavesEarlierGoal = 60;

class CaveEntranceTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\CaveEntrance_0" type="3" x="600" y="520"/>
                          <editor name="Objects\CaveEntrance_1" type="3" x="180" y="560"/>)";
        QuestLevel::SetUp();
        SetGoal(kCavesEarlierGoal, 1);
        SetGoal(CaveEntrance::kGoal, 1, {kCavesEarlierGoal});
        SetStock(100, 0, 0, 0);
        Step();
        first = ObjectsOf<CaveEntrance>().at(0);
        second = ObjectsOf<CaveEntrance>().at(1);
    }
    // A silent sound of that many seconds.
    EngineRef<SoundSample> SoundOf(float seconds)
    {
        const auto frames = static_cast<size_t>(seconds * 11025.0f);
        WriteWork("data/sounds/search.wav",
                  soundfiles::Wav(soundfiles::Pcm16(1, 11025), std::string(frames * 2, '\0')));
        return Resources::GetSound(String("data\\sounds\\search.wav"));
    }
    static Game::Worker* WorkerOf(const Game::Task& step)
    {
        return Game::ObjectAs<Game::Worker>(step.unit);
    }

    CaveEntrance* first = nullptr;
    CaveEntrance* second = nullptr;
};

TEST_F(CaveEntranceTest, LockedUntilItsGoalsGroupIsDoneThenItGlittersAndTakesClicks)
{
    EXPECT_EQ(first->textKey, String("cave entrance info"));
    EXPECT_EQ(first->actionInfo, &gGame->objectsInfo.CaveEntrance);
    EXPECT_TRUE(Game::CanAdvanceGoal(CaveEntrance::kGoal, *first));
    EXPECT_EQ(first->x, 600.0f) << "the touch rectangle at the placement";
    EXPECT_EQ(first->w, first->typeDescriptor->TouchWidth);
    EXPECT_EQ(first->h, first->typeDescriptor->TouchHeight);
    EXPECT_FALSE(first->selectable);
    EXPECT_FALSE(first->questSparks->playing);
    ASSERT_TRUE(Complete(kCavesEarlierGoal));
    Step();
    for (const CaveEntrance* entrance : {first, second}) {
        EXPECT_TRUE(entrance->selectable);
        EXPECT_TRUE(entrance->questSparks->playing);
    }
}

// The demo's search sound is 2.4 s long; one of 0.8 s leaves the row's time.
TEST_F(CaveEntranceTest, TheSearchLastsTheSoundWhenItIsLongerThanASecond)
{
    const Game::ObjectInfo& row = gGame->objectsInfo.CaveEntrance;
    EXPECT_EQ(CaveEntrance::SearchDuration(SoundOf(0.8f).Get(), row), row.TimeCost);
    EXPECT_EQ(CaveEntrance::SearchDuration(nullptr, row), row.TimeCost);

    ASSERT_TRUE(Complete(kCavesEarlierGoal));
    Step();
    ClickCentre(*first);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(first->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_NEAR(PlanStep(*job, 0, 0).duration, 2.4f, 0.01f);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_EQ(PlanStep(*job, 0, 1).action, String("idle"));
    EXPECT_EQ(PlanStep(*job, 0, 1).duration, 1.0f);
    EXPECT_EQ(LastPlanStep(*job, 0).finalTarget, Level().mainBuilding) << "home";
}

// With two settlers sent, only the first goes in; the goal reached, the
// other entrance stops glittering and takes no clicks.
TEST_F(CaveEntranceTest, OnlyTheFirstWorkerVanishesAndTheSearchAdvancesTheGoalOnce)
{
    gGame->objectsInfo.CaveEntrance.PeopelsCost = 2;
    AddSecondWorker();
    ASSERT_TRUE(Complete(kCavesEarlierGoal));
    Step();
    ClickCentre(*first);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(first->ownIndex));
    ASSERT_NE(job, nullptr);
    // The job goes once the settlers took their plans: its steps are kept.
    const HandleOf<Game::Task> searchStep(Handle(PlanStep(*job, 0, 0).ownIndex));
    const HandleOf<Game::Task> waitingStep(Handle(PlanStep(*job, 1, 0).ownIndex));
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return first->workProgress > 0.0f; }));
    const Game::Task& search = *searchStep;
    const Game::Task& waiting = *waitingStep;
    ASSERT_NE(WorkerOf(search), nullptr);
    EXPECT_FALSE(WorkerOf(search)->outside) << "inside the cave";
    EXPECT_TRUE(first->dust->playing);
    EXPECT_FALSE(first->selectable);
    EXPECT_FALSE(first->acceptsTouch);
    ASSERT_NE(WorkerOf(waiting), nullptr);
    EXPECT_NE(WorkerOf(waiting), WorkerOf(search));
    EXPECT_TRUE(WorkerOf(waiting)->outside) << "the second waits outside";
    Game::Worker* searcher = WorkerOf(search);

    ASSERT_TRUE(StepUntil(4 * kStepsPerSecond, [&] { return first->searched != 0; }));
    EXPECT_TRUE(searcher->outside) << "out again";
    EXPECT_FALSE(first->dust->playing);
    EXPECT_EQ(first->workProgress, -1.0f);
    EXPECT_EQ(Goal(CaveEntrance::kGoal).current, 1);
    EXPECT_FALSE(first->goalLink);
    ASSERT_TRUE(StepUntilGoalsLanded(15 * kStepsPerSecond));
    Step();
    for (const CaveEntrance* entrance : {first, second}) {
        EXPECT_FALSE(entrance->selectable);
        EXPECT_FALSE(entrance->questSparks->playing);
    }
}

} // namespace

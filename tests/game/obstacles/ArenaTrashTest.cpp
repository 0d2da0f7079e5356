// The arena's debris on level 1's grass: clickable only between its goal
// group's completion and its own, cleared by one crew in three phases that
// each fade a layer and open part of the walk grid, the crew held between
// phases until all of it has come, the work timer rising in thirds.
#include "RoadObstacleLevel.h"

#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "obstacles/ArenaTrash.h"
#include "units/tasks/GlobalTask.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char* kDebris = R"(<editor name="Objects\Trash_1" type="3" x="300" y="520"/>)";
// The goal the debris waits for.
constexpr int32_t kEarlierGoal = 9;

class ArenaTrashTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override
    {
        SetUpWith(kDebris);
        SetGoal(kEarlierGoal, 1);
        SetGoal(Game::ArenaTrash::kCleanArenaGoal, 1, {kEarlierGoal});
        debris = ObjectsOf<Game::ArenaTrash>().at(0);
    }

    // The walk grid's cell at that point of the picture.
    bool BlockedAt(float dx, float dy) const { return Blocked(debris->x + dx, debris->y + dy); }
    // A worker's walk between phases, as the crew's barrier sees it.
    static HandleOf<Game::Task> MoveOf(const Handle& worker)
    {
        return New<Game::Task>(worker, String("move"), false, 0.0f);
    }

    Game::ArenaTrash* debris = nullptr;
};

TEST_F(ArenaTrashTest, ItTakesClicksOnlyOnceItsGroupIsDoneAndWhileItsGoalIsNot)
{
    Step();
    EXPECT_FALSE(debris->selectable) << "the earlier goal is open";
    ASSERT_TRUE(Complete(kEarlierGoal));
    Step();
    EXPECT_TRUE(debris->selectable);
    EXPECT_TRUE(debris->acceptsTouch);
    ASSERT_TRUE(Complete(Game::ArenaTrash::kCleanArenaGoal));
    Step();
    EXPECT_FALSE(debris->selectable) << "its own goal is done";
}

// Each phase's progress is a third of the work timer; each end clears its
// layer and opens its part of the grid; the last one counts the goal,
// keeps the link and gains the row's profits.
TEST_F(ArenaTrashTest, ThePhasesFadeTheirLayersOpenTheGridAndRaiseTheTimerInThirds)
{
    ASSERT_TRUE(Complete(kEarlierGoal));
    EXPECT_TRUE(BlockedAt(14, 96));
    const HandleOf<Game::Task> half = WorkedStep(1.5f, 3.0f);
    debris->OnGrassProgress(half);
    EXPECT_FLOAT_EQ(debris->workProgress, 1.0f / 6.0f);
    EXPECT_EQ(debris->grassAlpha, 0.5f);
    debris->OnGrassCleared(half);
    EXPECT_EQ(debris->grassAlpha, 0.0f);
    EXPECT_EQ(debris->outlineIndex, 1);
    EXPECT_FALSE(BlockedAt(14, 96));
    EXPECT_TRUE(BlockedAt(24, 96));

    debris->OnWoodsProgress(half);
    EXPECT_FLOAT_EQ(debris->workProgress, 0.5f);
    EXPECT_EQ(debris->woodsAlpha, 0.5f);
    EXPECT_TRUE(debris->woodsDust.At(0)->playing);
    debris->OnWoodsCleared(half);
    EXPECT_EQ(debris->outlineIndex, 2);
    EXPECT_FALSE(debris->woodsDust.At(0)->playing);
    EXPECT_FALSE(BlockedAt(24, 96));
    EXPECT_TRUE(BlockedAt(64, 96));

    const int wood = Wood();
    debris->OnStonesProgress(half);
    EXPECT_FLOAT_EQ(debris->workProgress, 5.0f / 6.0f);
    EXPECT_TRUE(debris->stonesDust.At(0)->playing);
    auto* ambient = Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return ambient->IsEffectChannelFree(); }))
        << "the goal's fanfare has played";
    debris->OnStonesCleared(WorkedStep(3.0f, 3.0f));
    EXPECT_EQ(debris->outlineIndex, 3);
    EXPECT_FALSE(BlockedAt(64, 96));
    EXPECT_FALSE(debris->roadObstacle);
    EXPECT_EQ(debris->workProgress, -1.0f);
    EXPECT_EQ(Goal(Game::ArenaTrash::kCleanArenaGoal).current, 1);
    EXPECT_TRUE(debris->goalLink) << "the link stays";
    EXPECT_GT(Wood(), wood);
    EXPECT_EQ(Played("work_finish"), 1);
}

// On screen the grass goes first, then the planks, then the stones.
TEST_F(ArenaTrashTest, TheHeapClearsInPhasesOnScreen)
{
    const auto at = [&](int dx, int dy) {
        return leveltest::Pixel(DrawFrame(), static_cast<int>(debris->x) + dx,
                                static_cast<int>(debris->y) + dy);
    };
    const int tuft[] = {20, 114}, plank[] = {110, 104}, stone[] = {62, 92};
    const leveltest::Rgb grass = at(tuft[0], tuft[1]);
    debris->OnGrassCleared(Handle());
    const leveltest::Rgb afterGrass = at(tuft[0], tuft[1]);
    const leveltest::Rgb wood = at(plank[0], plank[1]);
    debris->OnWoodsCleared(Handle());
    const leveltest::Rgb afterWoods = at(plank[0], plank[1]);
    const leveltest::Rgb rock = at(stone[0], stone[1]);
    debris->OnStonesCleared(Handle());
    EXPECT_FALSE(leveltest::Near(grass, afterGrass, 20));
    EXPECT_TRUE(leveltest::Near(afterGrass, at(tuft[0], tuft[1]), 4));
    // The planks over the dirt road: a browner brown.
    EXPECT_FALSE(leveltest::Near(wood, afterWoods, 8));
    EXPECT_TRUE(leveltest::Near(afterWoods, at(plank[0], plank[1]), 4));
    EXPECT_FALSE(leveltest::Near(rock, at(stone[0], stone[1]), 20));
}

// A crew of three: each walks to its own point of each phase, and the
// walks between phases hold every worker until the third has come.
TEST_F(ArenaTrashTest, ACrewOfThreeRegroupsAtItsPointsAndWaitsForAll)
{
    gGame->objectsInfo.Trash1.PeopelsCost = 3;
    gGame->objectsInfo.Trash1.FoodCost = 0;
    debris->DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(debris->ownIndex));
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->unitsNeeded, 3);
    const float third = gGame->objectsInfo.Trash1.TimeCost / 3.0f;
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Game::ObjectAs<Game::Task>(job->approachPlans.At(i))->workPoint, i);
        const char* actions[] = {"action", "move", "axe", "move", "pick"};
        for (int32_t k = 0; k < 5; ++k) {
            EXPECT_EQ(PlanStep(*job, i, k).action, String(actions[k]));
        }
        EXPECT_EQ(PlanStep(*job, i, 0).duration, third);
        EXPECT_EQ(PlanStep(*job, i, 1).workPoint, 3 + i);
        EXPECT_EQ(PlanStep(*job, i, 3).workPoint, 6 + i);
        EXPECT_EQ(LastPlanStep(*job, i).action, String("pick")) << "no idle step";
    }

    std::vector<HandleOf<Game::Worker>> crew;
    for (int i = 0; i < 3; ++i) {
        crew.push_back(New<Game::Worker>());
    }
    debris->WaitForCrew(MoveOf(crew[0]));
    debris->WaitForCrew(MoveOf(crew[1]));
    EXPECT_TRUE(crew[0]->held && crew[1]->held);
    EXPECT_EQ(debris->waitingCrew.Count(), 2);
    debris->WaitForCrew(MoveOf(Handle()));
    EXPECT_EQ(debris->waitingCrew.Count(), 2) << "no worker, no wait";
    debris->WaitForCrew(MoveOf(crew[2]));
    EXPECT_FALSE(crew[0]->held || crew[1]->held || crew[2]->held);
    EXPECT_EQ(debris->waitingCrew.Count(), 0);
}

// One worker clears the heap by a click: never held, the timer rising
// across the phases and the layers going one by one.
TEST_F(ArenaTrashTest, OneWorkerClearsTheHeapInThreePhases)
{
    ASSERT_TRUE(Complete(kEarlierGoal));
    const Handle self(debris->ownIndex);
    ClickCentre(*debris);
    ASSERT_NE(JobOf(Level().workerTasks, self), nullptr);
    std::vector<int32_t> areas = {debris->outlineIndex};
    float timer = 0.0f;
    bool rising = true;
    bool held = false;
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] {
        if (debris->outlineIndex != areas.back()) {
            areas.push_back(debris->outlineIndex);
        }
        if (debris->workProgress > 0.0f) {
            rising = rising && debris->workProgress >= timer;
            timer = debris->workProgress;
        }
        for (Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            held = held || worker->held;
        }
        return debris->outlineIndex == 3;
    }));
    EXPECT_EQ(areas, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(rising);
    EXPECT_GT(timer, 2.0f / 3.0f);
    EXPECT_FALSE(held) << "a crew of one is released as it starts each walk";
    EXPECT_EQ(debris->stonesAlpha, 0.0f);
    EXPECT_EQ(Goal(Game::ArenaTrash::kCleanArenaGoal).current, 1);
    Step();
    EXPECT_FALSE(debris->selectable);
}

} // namespace

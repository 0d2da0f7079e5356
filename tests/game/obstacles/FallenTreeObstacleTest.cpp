// The giant fallen tree on level 1's grass: it blocks the road under two
// sparkling effects, fades out over its remains as it is cut, and once cut
// opens the road and counts its goal once.
#include "RoadObstacleLevel.h"

#include "environment/ParticlesObject.h"
#include "obstacles/FallenTreeObstacle.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFallenTree =
    R"(<editor name="Objects\fallen_tree_26" type="3" x="300" y="520"/>)";

class FallenTreeObstacleTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override
    {
        SetUpWith(kFallenTree);
        SetGoal(Game::FallenTreeObstacle::kCrashGoal, 1);
        tree = ObjectsOf<Game::FallenTreeObstacle>().at(0);
    }

    bool SparksPlaying() const
    {
        return tree->sparks.At(0)->playing && tree->sparks.At(1)->playing;
    }
    // A pixel of the tree's picture, from its placement.
    leveltest::Rgb At(int dx, int dy) const
    {
        return leveltest::Pixel(DrawFrame(), static_cast<int>(tree->x) + dx,
                                static_cast<int>(tree->y) + dy);
    }

    Game::FallenTreeObstacle* tree = nullptr;
};

// The trunk's middle, where the remains leave a gap: the trunk, half of it
// over the ground at p 0.5, then the ground.
TEST_F(FallenTreeObstacleTest, TheTrunkFadesOverItsRemainsAsItIsCut)
{
    const int midX = 120, midY = 70, rootX = 30, rootY = 60;
    const leveltest::Rgb trunk = At(midX, midY);
    const leveltest::Rgb root = At(rootX, rootY);
    tree->OnWorkProgress(WorkedStep(4.0f, 8.0f));
    EXPECT_EQ(tree->progress, 0.5f);
    EXPECT_EQ(tree->workProgress, 0.5f);
    const leveltest::Rgb half = At(midX, midY);
    tree->progress = 1.0f;
    const leveltest::Rgb ground = At(midX, midY);
    EXPECT_TRUE(leveltest::Near(root, At(rootX, rootY), 6)) << "the root plate stays";
    EXPECT_FALSE(leveltest::Near(trunk, ground, 20));
    EXPECT_TRUE(leveltest::Near(
        half, {(trunk.r + ground.r) / 2, (trunk.g + ground.g) / 2, (trunk.b + ground.b) / 2}, 4));
}

// Lying: the trunk's cells closed, the sparks on, the dust off. The work's
// start stops the sparks for good and starts the dust; its end opens the
// road, counts the goal once and lets the link go.
TEST_F(FallenTreeObstacleTest, CutThroughItOpensTheRoadAndCountsOnce)
{
    const float trunkX = tree->x + 120.0f, trunkY = tree->y + 70.0f;
    EXPECT_TRUE(Blocked(trunkX, trunkY));
    EXPECT_TRUE(tree->roadObstacle);
    EXPECT_TRUE(SparksPlaying());
    EXPECT_FALSE(tree->dust->playing);
    tree->OnWorkStarted(Handle());
    EXPECT_FALSE(tree->selectable);
    EXPECT_FALSE(tree->sparks.At(0)->playing || tree->sparks.At(1)->playing);
    EXPECT_TRUE(tree->dust->playing);

    tree->OnWorkFinished(WorkedStep(8.0f, 8.0f));
    EXPECT_FALSE(Blocked(trunkX, trunkY));
    EXPECT_FALSE(tree->roadObstacle);
    EXPECT_FALSE(tree->dust->playing);
    EXPECT_EQ(tree->progress, 1.0f);
    EXPECT_EQ(tree->workProgress, -1.0f);
    EXPECT_EQ(Goal(Game::FallenTreeObstacle::kCrashGoal).current, 1);
    EXPECT_FALSE(tree->goalLink);
    Step(kStepsPerSecond);
    EXPECT_FALSE(SparksPlaying());
    EXPECT_GE(Level().objects.IndexOf(Handle(tree->ownIndex)), 0) << "the remains stay";
}

// A job cancelled while queued leaves the tree as it was: sparkling and
// clickable. A worker then cuts it through with the axe, nothing gained.
TEST_F(FallenTreeObstacleTest, ACancelledJobLeavesItSparklingAndAWorkerCutsItThrough)
{
    const int food = Food();
    ClickCentre(*tree);
    ASSERT_EQ(tree->workProgress, 0.0f);
    ClickAt(static_cast<int>(tree->x + tree->w / 2), static_cast<int>(tree->y + tree->h / 2), true);
    EXPECT_EQ(tree->workProgress, -1.0f);
    EXPECT_EQ(Food(), food) << "refunded";
    EXPECT_TRUE(SparksPlaying());
    EXPECT_TRUE(tree->selectable);

    ClickCentre(*tree);
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(tree->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("axe"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle"));
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return tree->progress == 1.0f; }));
    EXPECT_EQ(Food(), food - gGame->objectsInfo.FallenTree.FoodCost);
    EXPECT_EQ(Goal(Game::FallenTreeObstacle::kCrashGoal).current, 1);
}

} // namespace

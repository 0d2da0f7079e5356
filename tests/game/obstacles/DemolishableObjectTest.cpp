// The wreck on level 1's grass: four jobs, each taking a layer off with its
// own row's profits and one step of the wreck goal, the dust sorted in
// front of it, and nothing left to see or click after the fourth.
#include "RoadObstacleLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "objects/GameObjectDepth.h"
#include "obstacles/DemolishableObject.h"
#include "units/tasks/GlobalTask.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr const char* kWreck =
    R"(<editor name="Objects\demolishable_ship" type="3" x="40" y="540"/>)";

class DemolishableObjectTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override
    {
        SetUpWith(kWreck);
        SetGoal(Game::DemolishableObject::kDemolishGoal, 4);
        wreck = ObjectsOf<Game::DemolishableObject>().at(0);
    }

    static std::array<int, 4> Stock() { return Level().ResourceAmounts(); }

    Game::DemolishableObject* wreck = nullptr;
};

TEST_F(DemolishableObjectTest, FourJobsCreditEachLayersProfitsAndCountFourTimes)
{
    const Handle self(wreck->ownIndex);
    const std::array<Game::ObjectInfo Game::ObjectsInfo::*, 4> rows = {
        &Game::ObjectsInfo::DemolishableShip1, &Game::ObjectsInfo::DemolishableShip2,
        &Game::ObjectsInfo::DemolishableShip3, &Game::ObjectsInfo::DemolishableShip4};
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(layer);
        const Game::ObjectInfo& row = gGame->objectsInfo.*rows[layer];
        EXPECT_EQ(wreck->actionInfo, &row);
        EXPECT_EQ(wreck->textKey,
                  String(("demolishable ship " + std::to_string(layer + 1) + " info").c_str()));
        const std::array<int, 4> before = Stock();
        wreck->OnWorkProgress(WorkedStep(1.0f, 4.0f));
        EXPECT_EQ(wreck->fade, 0.75f) << "the top layer fades with the work";
        wreck->OnWorkFinished(WorkedStep(4.0f, 4.0f));
        EXPECT_EQ(wreck->stage, layer + 1);
        EXPECT_EQ(wreck->workProgress, -1.0f);
        const auto gained = [&](int32_t profit) {
            return static_cast<int>(static_cast<float>(profit) * Game::ResourceAmountFactor);
        };
        const std::array<int, 4> after = Stock();
        EXPECT_EQ(after[0], before[0] + gained(row.FoodProfit));
        EXPECT_EQ(after[1], before[1] + gained(row.WoodProfit));
        EXPECT_EQ(after[2], before[2] + gained(row.StoneProfit));
        EXPECT_EQ(after[3], before[3] + gained(row.SilverProfit));
        EXPECT_EQ(Goal(Game::DemolishableObject::kDemolishGoal).current, layer + 1);
        EXPECT_TRUE(wreck->goalLink) << "the link stays for the next layers";
    }
    EXPECT_EQ(wreck->fade, 0.0f);
    EXPECT_FALSE(wreck->selectable);
    EXPECT_FALSE(wreck->goalBound);
    Step();
    EXPECT_FALSE(wreck->acceptsTouch) << "the empty wreck ignores clicks";
    EXPECT_GE(Level().objects.IndexOf(self), 0) << "it stays, invisible";
}

// Each job takes its layer off the screen: the sail shows the ground once
// the mast is gone, the keel shows until the fourth job, then nothing is left.
TEST_F(DemolishableObjectTest, TheWreckLosesItsLayersOnScreen)
{
    const auto at = [&](int dx, int dy) {
        return leveltest::Pixel(Screenshot(), static_cast<int>(wreck->x) + dx,
                                static_cast<int>(wreck->y) + dy);
    };
    const int sailX = 124, sailY = 30, keelX = 60, keelY = 103;
    const leveltest::Rgb sail = at(sailX, sailY);
    wreck->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    Step();
    const leveltest::Rgb underSail = at(sailX, sailY);
    wreck->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    wreck->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    Step();
    const leveltest::Rgb keel = at(keelX, keelY);
    wreck->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    Step();
    const leveltest::Rgb ground = at(sailX, sailY);
    EXPECT_FALSE(leveltest::Near(sail, ground, 20));
    EXPECT_TRUE(leveltest::Near(underSail, ground, 4));
    EXPECT_FALSE(leveltest::Near(keel, at(keelX, keelY), 20));
}

// The dust sorts just in front of the wreck: its depth is the wreck's key
// and height, its own height and one more.
TEST_F(DemolishableObjectTest, TheDustIsDrawnInFrontOfTheWreck)
{
    ASSERT_EQ(wreck->dust.Count(), 2);
    wreck->OnWorkStarted(Handle());
    Step();
    for (const HandleOf<Game::ParticlesObject>& cloud : wreck->dust) {
        EXPECT_TRUE(cloud->playing);
        EXPECT_EQ(cloud->layer, 1);
        EXPECT_EQ(cloud->typeDescriptor->Depth, wreck->DepthKey() + wreck->h + cloud->h + 1.0f);
        EXPECT_EQ(cloud->anchor.x, wreck->x + wreck->w / 2.0f);
    }
    wreck->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    for (const HandleOf<Game::ParticlesObject>& cloud : wreck->dust) {
        EXPECT_FALSE(cloud->playing);
    }
}

// The job: "axe" for the layer's time, the wood carried home, then the
// stagger; a click sends the worker and the first layer comes off.
TEST_F(DemolishableObjectTest, AWorkerChopsTheTopLayerOffAndCarriesItHome)
{
    const Handle self(wreck->ownIndex);
    const int food = Food();
    ClickCentre(*wreck);
    Game::GlobalTask* job = JobOf(Level().workerTasks, self);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(Food(), food - gGame->objectsInfo.DemolishableShip1.FoodCost);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("axe"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, gGame->objectsInfo.DemolishableShip1.TimeCost);
    EXPECT_EQ(PlanStep(*job, 0, 1).action, String("carry"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle"));
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return wreck->stage == 1; }));
    EXPECT_EQ(wreck->actionInfo, &gGame->objectsInfo.DemolishableShip2);
    EXPECT_EQ(wreck->fade, 1.0f);
    EXPECT_EQ(Goal(Game::DemolishableObject::kDemolishGoal).current, 1);
}

} // namespace

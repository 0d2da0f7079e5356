// The mushroom field and the nest on level 1's pictures over open land: the
// field gathered by the level's worker on the berry bush's row and grown
// again; the nest empty at first until a random first fill.
#include "FoodLevel.h"

#include "buildings/Mushrooms.h"
#include "buildings/Nest.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"

#include <gtest/gtest.h>

#include <set>

namespace buildingtest {
namespace {

class MushroomsAndNestTest : public FoodLevel {
protected:
    void SetUp() override
    {
        SetUpFood(R"(<editor name="Objects\mushrooms" type="3" x="400" y="300"/>)"
                  R"(<editor name="Objects\nest" type="3" x="600" y="500"/>)");
    }
};

TEST_F(MushroomsAndNestTest, AWorkerGathersTheMushroomsAndTheyGrowBackOnTheBushRow)
{
    Game::Mushrooms& field = Only<Game::Mushrooms>();
    const Game::ObjectInfo& row = gGame->objectsInfo.Bush;
    EXPECT_EQ(field.actionInfo, &row) << "the berry bush's costs, profits and time";
    EXPECT_EQ(field.foodShare, 1.0f) << "full from the start";
    EXPECT_TRUE(field.selectable);
    EXPECT_EQ(field.w, 64.0f);
    const int food = Food();
    ClickAt(432, 340);
    ASSERT_EQ(WorkerJobCount(), 1);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return field.justGathered; }));
    Step();
    EXPECT_EQ(Food(), food + row.FoodProfit);
    EXPECT_EQ(field.foodShare, 0.0f);
    EXPECT_FALSE(field.selectable);

    Seconds(row.TimeUpdate - 1.2f);
    EXPECT_EQ(field.foodShare, 0.0f);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return field.foodShare == 1.0f; }));
    EXPECT_TRUE(field.selectable) << "ready again";
}

TEST_F(MushroomsAndNestTest, ANestStartsEmptyAndFillsFirstAfterHalfToOneAndAHalfPeriods)
{
    const float period = gGame->objectsInfo.Nest.TimeUpdate;
    ASSERT_GT(period, 0.0f);
    std::set<float> firstFills;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        ObjectTable::Instance->randomState = seed;
        HandleOf<Game::Nest> nest = New<Game::Nest>(gGame->currentLevel);
        EXPECT_EQ(nest->foodShare, 0.0f);
        EXPECT_TRUE(nest->justGathered);
        EXPECT_GE(nest->regrowthTimer, 0.5f * period) << seed;
        EXPECT_LE(nest->regrowthTimer, 1.5f * period) << seed;
        firstFills.insert(nest->regrowthTimer);
        Game::GameScreen::Remove(gGame->currentLevel, nest->shadow);
    }
    EXPECT_GT(firstFills.size(), 3u) << "drawn anew for each nest";

    // The placed nest, over its shadow (the berry bush's kind of shadow): no
    // eggs and no click until a second before it is full.
    Game::Nest& nest = Only<Game::Nest>();
    EXPECT_EQ(nest.shadow->layer, -2);
    EXPECT_EQ(nest.shadowPlacement.Y, 500);
    const float firstFill = nest.regrowthTimer;
    const int frames = static_cast<int>((firstFill - 1.0f) * 1000.0f / kStepMs) - 1;
    Step(frames);
    EXPECT_EQ(nest.foodShare, 0.0f);
    EXPECT_FALSE(nest.selectable);
    Step(2);
    EXPECT_GT(nest.foodShare, 0.0f) << "the eggs show in the last second";
    EXPECT_LT(nest.foodShare, 1.0f);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return nest.foodShare == 1.0f; }));
    EXPECT_TRUE(nest.selectable);
    EXPECT_FALSE(nest.justGathered);
}

} // namespace
} // namespace buildingtest

// A trader on level 1's grass beside the main building, who takes food for
// wood: the trade from its placement, paid at the click and refunded by a
// cancel, the talk that keeps him busy, and the goods at the level's
// resource-amount factor; and the ninth level's talking trader.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/GameplayFactors.h"
#include "npcs/Trader.h"
#include "npcs/Trader9.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Game::Trader;

class TraderTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\Trader" type="3" x="300" y="520" )"
                       R"(resourcesbuy="10" resourcesbuytype="0" )"
                       R"(resourcessale="10" resourcessaletype="1"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        trader = TheOne<Trader>();
        Step();
    }
    void TearDown() override
    {
        Game::ResourceAmountFactor = 1.0f;
        trader.Release();
        QuestLevel::TearDown();
    }
    static int Food() { return Level().ResourceAmounts()[0]; }
    static int Wood() { return Level().ResourceAmounts()[1]; }

    HandleOf<Trader> trader;
};

// Codes 0 to 3 pick food, wood, stone and silver; any other code sets no
// price, or no goods. The row always asks one worker.
TEST_F(TraderTest, ThePlacementSetsThePriceAndTheGoods)
{
    struct Case {
        int32_t buyType, saleType;
        std::array<int32_t, 4> price, goods; // food, wood, stone, silver
    };
    const Case cases[] = {
        {0, 1, {7, 0, 0, 0}, {0, 9, 0, 0}},  {2, 3, {0, 0, 7, 0}, {0, 0, 0, 9}},
        {1, 0, {0, 7, 0, 0}, {9, 0, 0, 0}},  {4, -1, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {-1, 2, {0, 0, 0, 0}, {0, 0, 9, 0}},
    };
    for (const Case& c : cases) {
        Game::GameObjectEditor placement;
        placement.ResourcesBuy = 7;
        placement.ResourcesBuyType = c.buyType;
        placement.ResourcesSale = 9;
        placement.ResourcesSaleType = c.saleType;
        HandleOf<Trader> made = New<Trader>(nullptr, &placement);
        const Game::ObjectInfo& row = made->row;
        EXPECT_EQ((std::array{row.FoodCost, row.WoodCost, row.StoneCost, row.SilverCost}), c.price)
            << c.buyType;
        EXPECT_EQ((std::array{row.FoodProfit, row.WoodProfit, row.StoneProfit, row.SilverProfit}),
                  c.goods)
            << c.saleType;
        EXPECT_EQ(row.PeopelsCost, 1);
        EXPECT_EQ(made->actionInfo, &made->row);
    }
}

// The price goes at the click; a right click while the job waits gives it
// back. A trade that runs: not clickable while the worker talks, the
// greeting once, the goods at factor 2 (20 wood for 10), and clickable at once
// afterwards.
TEST_F(TraderTest, ACancelRefundsAndATradeDeliversAtTheAmountFactor)
{
    ASSERT_TRUE(trader);
    EXPECT_TRUE(trader->selectable);
    const int food = Food();
    const int wood = Wood();
    ClickCentre(*trader);
    ASSERT_NE(JobOf(Level().workerTasks, trader), nullptr);
    EXPECT_EQ(Food(), food - 10) << "paid at the click";
    ClickAt(static_cast<int>(trader->x + trader->w / 2),
            static_cast<int>(trader->y + trader->h / 2), true);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return Food() == food; })) << "refunded";
    EXPECT_EQ(JobOf(Level().workerTasks, trader), nullptr);

    Game::ResourceAmountFactor = 2.0f;
    ClickCentre(*trader);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, trader);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("talk"));
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return trader->workProgress > 0.0f; }));
    EXPECT_FALSE(trader->selectable) << "no second trade while the worker talks";
    EXPECT_FALSE(trader->hoverHighlight);
    EXPECT_EQ(Played("trader"), 1);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return trader->workProgress == -1.0f; }));
    EXPECT_TRUE(trader->selectable);
    EXPECT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return Wood() == wood + 20; }))
        << Wood() - wood;
    EXPECT_EQ(Food(), food - 10);
}

// The talk lasts three plays of a worker's "talk", timed by a worker of its
// own: a main building that lists no worker still orders it.
TEST_F(TraderTest, TheTalkIsTimedWithoutTheMainBuildingsWorkers)
{
    const float length = Trader::TalkLength();
    const HandleOf<Game::Worker> worker = New<Game::Worker>();
    ASSERT_GT(Game::ActionCycle(*worker, "talk").value_or(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(length, 3.0f * *Game::ActionCycle(*worker, "talk"));
    auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    home.workers.Clear();
    trader->DoAction();
    const Game::GlobalTask* job = JobOf(Level().workerTasks, trader);
    ASSERT_NE(job, nullptr);
    EXPECT_FLOAT_EQ(PlanStep(*job, 0, 0).duration, length);
}

// The ninth level's trader is bound to goal 81, shows his quest icon and
// takes clicks; his talk counts the goal once and unbinds him.
TEST_F(TraderTest, TheNinthLevelsTraderCountsHisGoal)
{
    SetGoal(Game::Trader9::kGoal, 1);
    HandleOf<Game::Trader9> npc = New<Game::Trader9>();
    EXPECT_EQ(npc->dialogueName, String("npc_trader9"));
    EXPECT_EQ(npc->textKey, String("npc_trader9"));
    EXPECT_EQ(npc->actionInfo, &gGame->objectsInfo.SimpleNpc);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(npc->goalLink), &Goal(Game::Trader9::kGoal));
    EXPECT_TRUE(npc->questWanted && npc->goalBound && npc->selectable && npc->acceptsTouch);
    EXPECT_TRUE(npc->figure->sprite);
    npc->FinishTalk();
    EXPECT_EQ(Goal(Game::Trader9::kGoal).current, 1);
    EXPECT_TRUE(npc->goalLink.IsNull());
    EXPECT_FALSE(npc->selectable);
}

} // namespace

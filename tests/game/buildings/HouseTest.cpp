// Houses: the production timer and what halts it, one batch at a time, the
// collection and the upgrade a click starts, the upgrade goals and the
// built-house counters.
#include "HouseLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "gui/AnimatedInfoIcon.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/TicTacToeGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using buildingtest::HouseLevel;
using Game::House;

// Tests the rules of a house without letting the level run: Run calls the house's own Update in
// half-second frames, and the tests call the work callbacks themselves where a worker would.
// Results are read from the house's fields, from the queue of worker jobs and from the level's
// stock, goals and built counts. Values set on the level or in the globals reach every house made
// afterwards, so several tests set them before they build one.
class HouseTest : public HouseLevel {};

// Looks at silver alone, which is what the houses here store, so a batch without silver would
// count as none.
bool HoldsBatch(const House& house)
{
    return house.storedInfo.SilverProfit > 0;
}

TEST_F(HouseTest, ABatchLandsEachPeriodOnlyWhileNoneWaits)
{
    struct Case {
        float factor;
        float period;
    };
    // The factor divides the period of 30 s, so a factor of 2 lands the batch after 15 s.
    for (const Case c : {Case{1.0f, 30.0f}, Case{2.0f, 15.0f}}) {
        SCOPED_TRACE(c.factor);
        Game::ProductionSpeedFactor = c.factor;
        HandleOf<House> house = Built(0);
        const int played = Played("building_resource_generation_completed");
        // Stops one frame early: 29.5 s are 59 updates without a batch, and the next one completes
        // the 30 s.
        Run(*house, c.period - 0.5f);
        EXPECT_FALSE(HoldsBatch(*house));
        EXPECT_FALSE(house->shieldIcon->shown);
        Run(*house, 0.5f);
        EXPECT_EQ(house->storedInfo.SilverProfit, 5);
        EXPECT_EQ(house->pendingBatches, 1);
        EXPECT_TRUE(house->shieldIcon->shown);
        EXPECT_TRUE(house->silverIcon->shown);
        EXPECT_EQ(Played("building_resource_generation_completed"), played + 1);
        // Time for four more batches passes. The stored silver stays at 5 and the timer at 0,
        // because time does not count while a batch waits.
        Run(*house, 4.0f * c.period);
        EXPECT_EQ(house->storedInfo.SilverProfit, 5) << "the timer waits for the collection";
        EXPECT_EQ(house->productionTimer, 0.0f);
    }
}

TEST_F(HouseTest, TheTimerStandsWhileAnyConditionFails)
{
    // Each entry spoils a single condition on a house that would otherwise produce, which shows
    // that any one of them is enough to stop the timer.
    const std::vector<std::pair<const char*, std::function<void(House&)>>> halts = {
        {"broken", [](House& h) { h.broken = true; }},
        {"frozen", [](House& h) { h.frozen = true; }},
        {"iced", [](House& h) { h.iceLevel = 1.0f; }},
        {"burning",
         [](House& h) {
             h.canBurn = true;
             h.burning = true;
         }},
        {"burnt", [](House& h) { h.burnt = true; }},
        {"job queued", [](House& h) { h.workProgress = 0.0f; }},
        {"upgrading", [](House& h) { h.upgradeWorking = true; }},
        {"unfinished", [](House& h) { h.buildProgress = 0.5f; }},
        {"mini-game",
         [](House&) {
             HandleOf<Game::TicTacToeGame> game = New<Game::TicTacToeGame>();
             game->running = true;
             Level().miniGame = game;
         }},
    };
    for (const auto& [name, halt] : halts) {
        SCOPED_TRACE(name);
        HandleOf<House> house = Built(0);
        halt(*house);
        // Ice melts: ten seconds leave it above a quarter.
        Run(*house, std::string(name) == "iced" ? 10.0f : 40.0f);
        EXPECT_EQ(house->productionTimer, 0.0f);
        EXPECT_FALSE(HoldsBatch(*house));
        // The mini-game belongs to the level and not to the house, so it has to be cleared or it
        // would halt houses made later.
        Level().miniGame = Handle();
    }
}

TEST_F(HouseTest, OnePassAFrameAndNoBatchForABadPeriodTheLimitOrAWonLevel)
{
    // A copy, so that changing the period leaves the game's shared row alone.
    Game::ObjectInfo row = gGame->objectsInfo.House1;
    HandleOf<House> house = Built(0);
    house->actionInfo = &row;
    for (const float period : {-5.0f, 0.0f}) {
        row.TimeUpdate = period;
        // Far beyond either period, so a plain comparison of timer and period would land a batch.
        // A period of 0 or less must give none, and a progress of 0.
        house->productionTimer = 100.0f;
        house->Update(0.5f);
        EXPECT_FALSE(HoldsBatch(*house)) << period;
        EXPECT_EQ(house->GetProductionProgress(), 0.0f);
    }
    row.TimeUpdate = 1.0f;
    // Room for five batches, so the single batch below comes from the one pass per update and not
    // from the limit. The timer goes to 0, dropping the overdue time.
    house->batchLimit = 5;
    house->Update(0.5f);
    EXPECT_EQ(house->pendingBatches, 1) << "a long-overdue timer yields one batch";
    EXPECT_EQ(house->productionTimer, 0.0f);

    HandleOf<House> full = Built(0);
    full->batchLimit = 0;
    // The timer resets at 30 s although no batch may land, and with none waiting it runs on, so 31
    // s leave it at 1.
    Run(*full, 31.0f);
    EXPECT_FALSE(HoldsBatch(*full));
    EXPECT_EQ(full->productionTimer, 1.0f) << "reset at the period even at the limit";

    HandleOf<House> late = Built(0);
    Level().completed = true;
    Run(*late, 31.0f);
    EXPECT_FALSE(HoldsBatch(*late));
    EXPECT_FALSE(late->shieldIcon->shown);
    EXPECT_FALSE(late->upgradeIcon->shown);
}

TEST_F(HouseTest, AClickCollectsAWaitingBatchBeforeItUpgrades)
{
    SetStock(100, 100, 100, 100);
    AddWorkers(2);
    HandleOf<House> house = Built(0);
    house->storedInfo.SilverProfit = 5;
    house->pendingBatches = 1;
    // The stock and workers would allow an upgrade, so the job found below proves that the waiting
    // batch goes first.
    ASSERT_TRUE(house->CanUpgrade());
    house->DoAction();
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    const auto& job = *Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0));
    const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(0));
    ASSERT_EQ(plan.steps.Count(), 2);
    const auto& fetch = *Game::ObjectAs<Game::Task>(plan.steps.At(0));
    const auto& carry = *Game::ObjectAs<Game::Task>(plan.steps.At(1));
    EXPECT_EQ(fetch.action, String("action"));
    EXPECT_EQ(fetch.usesWorkBonus, 0);
    EXPECT_EQ(fetch.duration, 2.0f);
    EXPECT_EQ(carry.action, String("carry"));
    EXPECT_EQ(carry.finalTarget, Level().mainBuilding);
    // The house is marked as taken as soon as the job is queued, which also stops its timer.
    EXPECT_EQ(house->workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts()[1], 100) << "no upgrade was paid";

    const int32_t silver = Level().ResourceAmounts()[3];
    HandleOf<Game::Worker> worker = New<Game::Worker>();
    // Called by hand with a step of a new worker. It empties the store, frees the house for its
    // next job and books the silver without waiting for the carry home.
    house->OnCollectDone(New<Game::Task>(worker));
    EXPECT_FALSE(HoldsBatch(*house));
    EXPECT_EQ(house->pendingBatches, 0);
    EXPECT_EQ(house->workProgress, -1.0f);
    EXPECT_FALSE(house->shieldIcon->shown);
    EXPECT_EQ(Level().ResourceAmounts()[3], silver + 5) << "booked at once";
}

TEST_F(HouseTest, AnEmptyHouseUpgradesWhenTheLevelAllowsAndTheRowCosts)
{
    SetStock(100, 100, 100, 100);
    AddWorkers(2);
    HandleOf<House> house = Built(0);
    house->DoAction();
    ASSERT_EQ(WorkerJobCount(), 1);
    const auto& job = *Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0));
    const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(0));
    // Building brings nothing home, so the plan has no carry step, unlike a collection. Its one
    // step also uses the work bonus, which fetching does not.
    ASSERT_EQ(plan.steps.Count(), 1);
    const auto& hammer = *Game::ObjectAs<Game::Task>(plan.steps.At(0));
    EXPECT_EQ(hammer.action, String("build"));
    EXPECT_EQ(hammer.usesWorkBonus, 1);
    EXPECT_EQ(hammer.duration, 12.0f);
    // The price is taken when the job is queued: 100 - 30 leaves 70 wood and 100 - 15 leaves 85
    // stone. The job keeps the price as a positive WoodProfit of 30.
    EXPECT_EQ(Level().ResourceAmounts()[1], 70);
    EXPECT_EQ(Level().ResourceAmounts()[2], 85);
    EXPECT_EQ(job.cost.WoodProfit, 30);

    HandleOf<House> top = Built(0);
    top->step = House::kTopStep;
    // The step was changed by hand, so the row has to be selected again; otherwise the house would
    // keep the upgrade of its first step.
    top->SelectUpgradeRow();
    Game::ObjectInfo free;
    HandleOf<House> freeRow = Built(0);
    freeRow->upgradeInfo = &free;
    for (House* refused : {top.Get(), freeRow.Get()}) {
        EXPECT_FALSE(refused->CanUpgrade());
        refused->DoAction();
        // Still the one job of the first house: neither refused house queued anything.
        EXPECT_EQ(WorkerJobCount(), 1);
        refused->Update(0.5f);
        EXPECT_FALSE(refused->upgradeIcon->shown);
        EXPECT_FALSE(refused->upgradeGrayIcon->shown);
    }
}

TEST_F(HouseTest, UpgradesAdvanceTheFirstThenTheSecondUpgradeGoal)
{
    // Both goals are opened before the house is built, because the house already links to the
    // first of them when it is checked.
    Game::GoalItem& first = Goal(39);
    Game::GoalItem& second = Goal(45);
    HandleOf<House> house = Built(1);
    EXPECT_EQ(house->goalLink.Get(), &first);
    house->OnUpgradeStart(Handle());
    EXPECT_TRUE(house->upgradeWorking);
    house->OnUpgradeFinished(Handle());
    EXPECT_EQ(first.current, 1);
    EXPECT_EQ(house->goalLink.Get(), &second);
    EXPECT_EQ(house->step, 2);
    EXPECT_FALSE(house->upgradeWorking);
    // The finished upgrade moves production to the row of step 2 and the offer to the row of step
    // 3, so yield, limit and next price change together.
    EXPECT_EQ(house->actionInfo, &gGame->objectsInfo.House2Up2);
    EXPECT_EQ(house->batchLimit, 3);
    EXPECT_EQ(house->upgradeInfo, &gGame->objectsInfo.House2Up3);
    // No start is reported this time: the finish alone advances the step and the goal. At step 3
    // there is no further row, hence the null upgradeInfo.
    house->OnUpgradeFinished(Handle());
    EXPECT_EQ(second.current, 1);
    EXPECT_TRUE(house->goalLink.IsNull());
    EXPECT_EQ(house->step, 3);
    EXPECT_EQ(house->upgradeInfo, nullptr);
    // The stars are brought up to date in Update, so they are read after one. Step 3 shows two,
    // one for each upgrade.
    house->Update(0.1f);
    EXPECT_TRUE(house->starIcons.At(0)->shown);
    EXPECT_TRUE(house->starIcons.At(1)->shown);
}

TEST_F(HouseTest, TheBuiltHouseCounterFollowsBuildsAndNeverGoesBelowZero)
{
    Game::GoalItem& built = Goal(15);
    Game::GoalItem& demolished = Goal(27, 2);
    HandleOf<House> prebuilt = Built(2);
    // Built sets buildProgress directly and skips OnBuildFinished, so the count is still 0 here.
    // Taking one away would give -1; it is held at 0, while the demolition goal still counts.
    prebuilt->OnDemolishFinished();
    EXPECT_EQ(Level().builtCounts[2], 0) << "a house from the level start was never counted";
    EXPECT_EQ(demolished.current, 1);

    HandleOf<House> house = Built(2);
    const int played = Played("house_finish");
    // This house goes through the callback, so the count rises to 1 and its demolition brings it
    // back to 0.
    house->OnBuildFinished();
    EXPECT_EQ(Level().builtCounts[2], 1);
    EXPECT_EQ(built.current, 1);
    EXPECT_EQ(Played("house_finish"), played + 1);
    house->OnDemolishFinished();
    EXPECT_EQ(Level().builtCounts[2], 0);
    EXPECT_EQ(demolished.current, 2);
}

} // namespace

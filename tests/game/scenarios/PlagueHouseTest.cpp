// Plague houses on level 1's grass, with the plague quest on, the main
// building and a druids' hut: the stock filled one period at a time and only
// while empty, the ready sound with the collect prompt, the boost particles
// with the production bonus, an infection counted once, the failed ending
// once every house is infected (also when the level is loaded so), the cure
// by the druids and the collection.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "gui/AnimatedInfoIcon.h"
#include "hud/LevelCompletedManager.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/TicTacToeGame.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Game::PlagueHouse;

constexpr const char* kPlagueOn =
    R"(<field name="PlagueQuest"><simplefield name="EnableQuest" value="true"/></field>)";
constexpr const char* kDruidHut =
    R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

// Three houses, each placed broken or not, in file order.
std::string PlagueHouses(const std::array<bool, 3>& broken = {})
{
    std::string placed;
    const int xs[] = {560, 700, 840};
    for (size_t k = 0; k < broken.size(); ++k) {
        placed += R"(<editor name="Objects\plague\house_)" + std::to_string(k) +
                  R"(" type="3" x=")" + std::to_string(xs[k]) + R"(" y="420")" +
                  (broken[k] ? R"( broken="1")" : "") + "/>";
    }
    return placed;
}

class PlagueHouseTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + kDruidHut + PlagueHouses();
        levelMetadata = kPlagueOn;
        QuestLevel::SetUp();
        SetStock(100, 100, 100, 100);
        houses = ObjectsOf<PlagueHouse>();
        Step();
    }
    void TearDown() override
    {
        Game::ProductionSpeedFactor = 1.0f;
        QuestLevel::TearDown();
    }
    static Game::ObjectInfo& ProfitRow() { return gGame->objectsInfo.PlagueHouseProfit; }
    static Game::LevelScenarioPlague& Plague()
    {
        return *Game::ObjectAs<Game::LevelScenarioPlague>(Level().scenario);
    }
    static int32_t Stocked(const PlagueHouse& house)
    {
        const Game::ObjectInfo& stock = house.storedInfo;
        return stock.WoodProfit + stock.StoneProfit + stock.SilverProfit + stock.FoodProfit;
    }
    static int32_t RowProfit()
    {
        const Game::ObjectInfo& row = ProfitRow();
        return row.WoodProfit + row.StoneProfit + row.SilverProfit + row.FoodProfit;
    }

    std::vector<PlagueHouse*> houses;
};

// Kind k takes picture k and the icon place of the houses' record k + 2; the
// timers start spread over the period; the healthy row is the profit row.
TEST_F(PlagueHouseTest, EachKindTakesItsPictureAndTheNextHouseRecord)
{
    ASSERT_EQ(houses.size(), 3u);
    MetadataNative::Houses& records =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Houses;
    const MetadataNative::House* expected[] = {&records.House2, &records.House3, &records.House4};
    const float period = ProfitRow().TimeUpdate;
    ASSERT_GT(period, 0.0f);
    for (size_t k = 0; k < houses.size(); ++k) {
        const PlagueHouse& house = *houses[k];
        EXPECT_TRUE(house.image->sprite) << k;
        EXPECT_EQ(house.buildingFields->record, &expected[k]->FactoriesField.BuildingFields) << k;
        EXPECT_EQ(house.actionInfo, &ProfitRow());
        EXPECT_EQ(house.textKey, String("plague house profit"));
        EXPECT_FALSE(house.usesDruids);
        EXPECT_GE(house.productionTimer, -period / 2.0f - 1.0f) << k;
        EXPECT_LE(house.productionTimer, period / 2.0f + 1.0f) << k;
        EXPECT_GT(house.w, 0.0f);
    }
    EXPECT_NE(houses[0]->productionTimer, houses[1]->productionTimer) << "not in step";
}

// A variant without a look: the factory makes nothing and says so.
TEST_F(PlagueHouseTest, AnUnlistedVariantIsNotMade)
{
    Game::PlagueHouseEditor type;
    type.Name = String("Objects\\plague\\made_here");
    Game::GameObjectEditor placed;
    for (const int32_t variant : {-1, 5}) {
        type.Variant = variant;
        EXPECT_TRUE(Level().CreateObject(&type, &placed).IsNull()) << variant;
    }
    EXPECT_NE(Log().find("Game::PlagueHouse of variant 5"), std::string::npos);
}

// One period's profits land once the timer passes the period, with the
// collect sign and the sound; while the stock is full the timer stands, so
// the stock never holds more than one period's profits.
TEST_F(PlagueHouseTest, TheStockIsFilledOnlyWhenEmpty)
{
    PlagueHouse& house = *houses[0];
    const float period = ProfitRow().TimeUpdate;
    ASSERT_GT(RowProfit(), 0);
    house.productionTimer = period - 0.01f;
    Step();
    EXPECT_EQ(Stocked(house), RowProfit());
    EXPECT_EQ(house.productionTimer, 0.0f);
    EXPECT_TRUE(house.shieldIcon->shown);
    EXPECT_TRUE(house.silverIcon->shown);
    EXPECT_GE(Played("building_resource_generation_completed"), 1);
    Step(static_cast<int>(2 * period) * kStepsPerSecond);
    EXPECT_EQ(Stocked(house), RowProfit()) << "one period at a time";
    EXPECT_EQ(house.productionTimer, 0.0f);
}

// The ready sound comes with the collect prompt only: not in demolition
// mode, nor when a period ends with nothing in the stock.
TEST_F(PlagueHouseTest, TheReadySoundComesWithTheCollectPromptOnly)
{
    struct Case {
        const char* name;
        bool demolition;
        bool profits;
        int plays;
    };
    const Case cases[] = {
        {"prompt", false, true, 1}, {"demolition mode", true, true, 0}, {"empty", false, false, 0}};
    Game::ObjectInfo& row = ProfitRow();
    const Game::ObjectInfo kept = row;
    PlagueHouse& house = *houses[0];
    for (const Case& c : cases) {
        for (PlagueHouse* each : houses) {
            each->productionTimer = 0.0f;
        }
        house.productionTimer = row.TimeUpdate - 0.001f;
        house.storedInfo.WoodProfit = house.storedInfo.StoneProfit = 0;
        house.storedInfo.SilverProfit = house.storedInfo.FoodProfit = 0;
        if (!c.profits) {
            row.WoodProfit = row.StoneProfit = row.SilverProfit = row.FoodProfit = 0;
        }
        Hud().demolitionMode = c.demolition;
        const int plays =
            PlaysStartedUntil("building_resource_generation_completed", 1, [] { return false; });
        EXPECT_EQ(house.productionTimer, 0.0f) << c.name << ": the period ended";
        EXPECT_EQ(plays, c.plays) << c.name;
        EXPECT_EQ(house.shieldIcon->shown, c.plays > 0) << c.name;
        Hud().demolitionMode = false;
        row = kept;
    }
}

// The timer stands while a job is queued, while infected and while the
// mini-game runs; a period of 0 never ends.
TEST_F(PlagueHouseTest, TheTimerStandsWhileTheHouseCannotProduce)
{
    struct Halt {
        const char* name;
        std::function<void(PlagueHouse&)> set;
    };
    const Halt halts[] = {
        {"job", [](PlagueHouse& h) { h.workProgress = 0.0f; }},
        {"infected", [](PlagueHouse& h) { h.infected = true; }},
        {"mini-game",
         [](PlagueHouse&) {
             HandleOf<Game::TicTacToeGame> game = New<Game::TicTacToeGame>();
             game->running = true;
             Level().miniGame = game;
         }},
    };
    PlagueHouse& house = *houses[1];
    for (const Halt& halt : halts) {
        house.productionTimer = 1.0f;
        halt.set(house);
        Step(10);
        EXPECT_EQ(house.productionTimer, 1.0f) << halt.name;
        house.workProgress = -1.0f;
        house.infected = false;
        Level().miniGame.Release();
    }
    Step();
    EXPECT_GT(house.productionTimer, 1.0f) << "producing again";

    Game::ObjectInfo& row = ProfitRow();
    const float period = row.TimeUpdate;
    row.TimeUpdate = 0.0f;
    house.productionTimer = 5.0f;
    Step(5);
    EXPECT_EQ(Stocked(house), 0);
    EXPECT_EQ(house.GetProgress(), 0.0f);
    row.TimeUpdate = period;
    house.productionTimer = period / 4.0f;
    EXPECT_FLOAT_EQ(house.GetProgress(), 0.25f);
}

// With the bonus the idle empty houses boost and run faster; the particles
// stop as soon as the bonus ends, whatever the house does.
TEST_F(PlagueHouseTest, BoostParticlesFollowTheProductionBonus)
{
    PlagueHouse& idle = *houses[0];
    PlagueHouse& busy = *houses[1];
    busy.storedInfo.SilverProfit = 1;
    idle.productionTimer = busy.productionTimer = 0.0f;
    Game::ProductionSpeedFactor = 2.0f;
    Step();
    EXPECT_TRUE(idle.boostParticles->playing);
    EXPECT_FALSE(busy.boostParticles->playing) << "a full stock does not produce";
    EXPECT_NEAR(idle.productionTimer, 2.0f * 0.017f, 1e-4f);
    Game::ProductionSpeedFactor = 1.0f;
    Step();
    EXPECT_FALSE(idle.boostParticles->playing);
}

// A second infection changes nothing; the row, the key and the druids'
// flag switch with the plague, the cure switches them back and uncounts.
TEST_F(PlagueHouseTest, InfectingTwiceCountsOnce)
{
    PlagueHouse& house = *houses[0];
    const int32_t before = Plague().infectedHouses;
    house.Infect();
    house.Infect();
    EXPECT_EQ(Plague().infectedHouses, before + 1);
    EXPECT_EQ(house.actionInfo, &gGame->objectsInfo.PlagueHousePrice);
    EXPECT_EQ(house.textKey, String("plague house price"));
    EXPECT_TRUE(house.usesDruids);
    EXPECT_EQ(house.GetProgress(), 0.0f);
    Step(kStepsPerSecond);
    EXPECT_NEAR(house.plagueFade, 0.5f, 0.02f);
    EXPECT_TRUE(house.plagueParticles->playing);

    house.OnCured(Handle());
    EXPECT_EQ(Plague().infectedHouses, before);
    EXPECT_FALSE(house.infected);
    EXPECT_EQ(house.actionInfo, &ProfitRow());
    EXPECT_FALSE(house.usesDruids);
    Step(3 * kStepsPerSecond);
    EXPECT_EQ(house.plagueFade, 0.0f);
    EXPECT_FALSE(house.plagueParticles->playing);
}

// The last healthy house infected loses the level: one failed end, which a
// cure and a new infection do not repeat.
TEST_F(PlagueHouseTest, AllInfectedGivesOneFailedEnding)
{
    houses[0]->Infect();
    houses[1]->Infect();
    EXPECT_TRUE(Level().completedManager.IsNull());
    EXPECT_FALSE(Level().completed);
    houses[2]->Infect();
    const auto* end = Game::ObjectAs<Game::LevelCompletedManager>(Level().completedManager);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->failed);
    EXPECT_TRUE(end->started);
    EXPECT_TRUE(Level().completed);
    houses[2]->OnCured(Handle());
    houses[2]->Infect();
    EXPECT_EQ(Game::ObjectAs<Game::LevelCompletedManager>(Level().completedManager), end);
    Step(kStepsPerSecond);
    EXPECT_EQ(Game::ObjectAs<Game::LevelCompletedManager>(Level().completedManager), end);
}

// Houses placed broken start infected; the level is lost as it loads only
// when all of them are, not when the first one made is, nor when all but
// the last one made are.
TEST_F(PlagueHouseTest, OnlyAllPlacedBrokenFailsWhileLoading)
{
    struct Case {
        int32_t level;
        std::array<bool, 3> broken;
        bool lost;
    };
    const Case cases[] = {{2, {true, false, false}, false},
                          {3, {true, true, true}, true},
                          {4, {true, true, false}, false}};
    for (const Case& c : cases) {
        WriteLevel(c.level, std::string(kMainBuilding) + PlagueHouses(c.broken));
        WriteLevelMetadata(c.level, kPlagueOn);
        LoadLevel(c.level);
        const std::vector<PlagueHouse*> placed = ObjectsOf<PlagueHouse>();
        ASSERT_EQ(placed.size(), 3u);
        for (size_t k = 0; k < placed.size(); ++k) {
            EXPECT_EQ(placed[k]->infected, c.broken[k]) << c.level << " " << k;
        }
        const auto* end = Game::ObjectAs<Game::LevelCompletedManager>(Level().completedManager);
        EXPECT_EQ(Level().completed, c.lost) << c.level;
        ASSERT_EQ(end != nullptr, c.lost) << c.level;
        if (c.lost) {
            EXPECT_TRUE(end->failed);
            EXPECT_TRUE(end->started);
        } else {
            EXPECT_EQ(Plague().infectedHouses,
                      static_cast<int32_t>(std::count(c.broken.begin(), c.broken.end(), true)))
                << "counted by the scenario's start";
        }
        Step(kStepsPerSecond);
        EXPECT_EQ(Game::ObjectAs<Game::LevelCompletedManager>(Level().completedManager), end);
        EXPECT_EQ(Level().completed, c.lost) << c.level;
    }
}

// A click on an infected house pays the price and sends the druid, who
// casts for one cycle of his cast; the house is healthy afterwards.
TEST_F(PlagueHouseTest, DruidsCureAnInfectedHouse)
{
    PlagueHouse& house = *houses[2];
    house.Infect();
    const Game::ObjectInfo& price = gGame->objectsInfo.PlagueHousePrice;
    const int food = Level().ResourceAmounts()[0];
    Step();
    ClickCentre(house);
    EXPECT_EQ(Level().ResourceAmounts()[0], food - price.FoodCost);
    const Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(house.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return house.workProgress > 0.0f; }))
        << "a druid comes";
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return !house.infected; }));
    EXPECT_EQ(house.workProgress, -1.0f);
    EXPECT_EQ(house.actionInfo, &ProfitRow());
}

// A click on a full house sends a worker, who fetches the goods home: the
// stock is emptied and the sign goes. An empty house refuses the click.
TEST_F(PlagueHouseTest, WorkersCollectTheStock)
{
    PlagueHouse& house = *houses[0];
    house.productionTimer = ProfitRow().TimeUpdate;
    Step();
    ASSERT_GT(Stocked(house), 0);
    ClickCentre(house);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(house.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("carry"));
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return Stocked(house) == 0; }));
    EXPECT_EQ(house.workProgress, -1.0f);
    EXPECT_FALSE(house.shieldIcon->shown);

    PlagueHouse& empty = *houses[1];
    empty.productionTimer = 0.0f;
    empty.DoAction();
    EXPECT_EQ(JobOf(Level().workerTasks, Handle(empty.ownIndex)), nullptr);
    EXPECT_EQ(empty.workProgress, -1.0f);
}

} // namespace

// The alchemy tools on level 1's grass beside the main building, with one
// or two druid huts and the level's alchemy scenario: which tool takes
// clicks, the silver that stays lit, the druids' and workers' jobs through
// the level's task managers and what they report to the scenario.
#include "../buildings/QuestLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/AlchemicAltar.h"
#include "scenarios/AlchemicBoiler.h"
#include "scenarios/AlchemicTable.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr const char* kAlchemyHut =
    R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

class AlchemicToolTest : public buildingtest::QuestLevel {
protected:
    // The tool kind n at (250, 300), the huts and the scenario at stage n.
    void SetUpTool(int32_t n, const std::string& huts)
    {
        levelObjects = std::string(kMainBuilding) + huts +
                       R"(<editor name="Objects\alchemic_tool_)" + std::to_string(n) +
                       R"(" type="3" x="250" y="300" range="20"/>)";
        QuestLevel::SetUp();
        scenario = New<Game::LevelScenarioAlchemy>();
        Level().scenario = scenario;
        scenario->stage = n;
        SetStock(100, 100, 100, 100);
        Step();
    }
    void TearDown() override
    {
        scenario.Release();
        QuestLevel::TearDown();
    }

    template <class T> HandleOf<T> LitTool()
    {
        HandleOf<T> tool = TheOne<T>();
        tool->active = true;
        Step();
        return tool;
    }
    static int Food() { return Level().ResourceAmounts()[0]; }
    static float DruidCycle(const char* action)
    {
        return Game::DruidActionCycle(Level(), action).value_or(-1.0f);
    }
    static const Game::Task& Plan(const Game::GlobalTask& job, int32_t n)
    {
        return *Game::ObjectAs<Game::Task>(job.workPlans.At(n));
    }

    HandleOf<Game::LevelScenarioAlchemy> scenario;
};

class AlchemicBoilerTest : public AlchemicToolTest {
protected:
    void SetUp() override { SetUpTool(0, kAlchemyHut); }
};

class AlchemicTableTest : public AlchemicToolTest {
protected:
    void SetUp() override { SetUpTool(1, kAlchemyHut); }
};

class AlchemicAltarTest : public AlchemicToolTest {
protected:
    void SetUp() override { SetUpTool(2, kAlchemyHut); }
};

// Only the lit tool takes clicks, and only while no work of it runs: idle
// or queued, not once a unit has begun. Its glow follows the lit flag at
// half a unit per second.
TEST_F(AlchemicBoilerTest, OnlyTheLitIdleToolTakesClicks)
{
    HandleOf<Game::AlchemicBoiler> boiler = TheOne<Game::AlchemicBoiler>();
    EXPECT_EQ(boiler->stageIndex, 0);
    EXPECT_EQ(boiler->w, 128.0f);
    EXPECT_EQ(boiler->h, 96.0f);
    struct Case {
        bool active;
        float work;
        bool clickable;
    };
    for (const Case c : {Case{false, -1.0f, false}, Case{true, -1.0f, true}, Case{true, 0.0f, true},
                         Case{true, 0.01f, false}, Case{false, 0.0f, false}}) {
        boiler->active = c.active;
        boiler->workProgress = c.work;
        Step();
        EXPECT_EQ(boiler->selectable, c.clickable) << c.active << " " << c.work;
        EXPECT_EQ(boiler->acceptsTouch, c.clickable) << c.active << " " << c.work;
    }
    boiler->workProgress = -1.0f;
    boiler->active = true;
    const float before = boiler->glow;
    Step(kStepsPerSecond);
    EXPECT_NEAR(boiler->glow - before, 0.5f, 0.02f);
    boiler->active = false;
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return boiler->glow == 0.0f; }));
    EXPECT_FALSE(boiler->selectable);
}

// The silver follows the work both ways until it is full; from then on it
// stays lit.
TEST_F(AlchemicBoilerTest, TheSilverStaysLitOnceFull)
{
    HandleOf<Game::AlchemicBoiler> boiler = TheOne<Game::AlchemicBoiler>();
    boiler->workProgress = 0.5f;
    Step(5);
    const float part = boiler->silverAlpha;
    EXPECT_NEAR(part, 5 * 4 * 0.017f, 0.01f);
    boiler->workProgress = -1.0f;
    Step(2);
    EXPECT_NEAR(boiler->silverAlpha, part - 2 * 4 * 0.017f, 0.01f) << "not yet latched";
    boiler->workProgress = 0.5f;
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return boiler->silverAlpha == 1.0f; }));
    boiler->workProgress = -1.0f;
    Step(kStepsPerSecond);
    EXPECT_EQ(boiler->silverAlpha, 1.0f);
}

// A click pays, marks the scenario busy and queues the druids' job: dig
// then cast, nothing after. The dig starts the smoke; the end of the cast
// stops it, keeps the fire, puts the boiler out and advances the stage.
TEST_F(AlchemicBoilerTest, ADruidDigsAndCastsAndTheStageAdvances)
{
    HandleOf<Game::AlchemicBoiler> boiler = LitTool<Game::AlchemicBoiler>();
    EXPECT_TRUE(boiler->fireParticles->playing) << "burns from the start";
    EXPECT_FALSE(boiler->smokeParticles->playing);
    ASSERT_TRUE(boiler->selectable);
    const int food = Food();
    ClickCentre(*boiler);
    EXPECT_TRUE(scenario->toolBusy);
    EXPECT_EQ(Food(), food - gGame->objectsInfo.AlchemicTool0.FoodCost);
    const Game::GlobalTask* job = JobOf(Level().druidTasks, boiler);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->forDruids, 1);
    ASSERT_EQ(Plan(*job, 0).steps.Count(), 2);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("dig"));
    EXPECT_FLOAT_EQ(PlanStep(*job, 0, 0).duration, DruidCycle("dig"));
    EXPECT_EQ(PlanStep(*job, 0, 1).action, String("cast"));
    EXPECT_FLOAT_EQ(PlanStep(*job, 0, 1).duration, DruidCycle("cast"));

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return boiler->smokeParticles->playing; }));
    EXPECT_GT(boiler->workProgress, 0.0f);
    EXPECT_FALSE(boiler->selectable) << "at work";
    EXPECT_EQ(scenario->stage, 0);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return !boiler->active; }));
    EXPECT_EQ(scenario->stage, 1);
    EXPECT_EQ(boiler->workProgress, -1.0f);
    EXPECT_FALSE(boiler->smokeParticles->playing);
    EXPECT_TRUE(boiler->fireParticles->playing);
    EXPECT_EQ(boiler->silverAlpha, 1.0f);
    Step();
    EXPECT_FALSE(boiler->selectable) << "dark once done";
}

// A queued job cancelled by a right click is refunded and frees the stage
// to fail; the boiler stays lit and clickable.
TEST_F(AlchemicBoilerTest, CancellingTheQueuedJobClearsTheBusyFlag)
{
    HandleOf<Game::AlchemicBoiler> boiler = LitTool<Game::AlchemicBoiler>();
    const int food = Food();
    boiler->DoAction();
    EXPECT_TRUE(scenario->toolBusy);
    EXPECT_EQ(boiler->workProgress, 0.0f);
    ASSERT_NE(JobOf(Level().druidTasks, boiler), nullptr);
    boiler->CancelAction();
    EXPECT_FALSE(scenario->toolBusy);
    EXPECT_EQ(JobOf(Level().druidTasks, boiler), nullptr);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return Food() == food; })) << "refunded";
    EXPECT_TRUE(boiler->active);
    EXPECT_TRUE(boiler->selectable);
}

// With two druids each one's dig reports, and only the first one's cast.
TEST_F(AlchemicTableTest, EveryDigReportsOnlyTheFirstCast)
{
    HandleOf<Game::AlchemicTable> table = LitTool<Game::AlchemicTable>();
    gGame->objectsInfo.AlchemicTool1.PeopelsCost = 2;
    table->DoAction();
    const Game::GlobalTask* pair = JobOf(Level().druidTasks, table);
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->workPlans.Count(), 2);
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_FALSE(PlanStep(*pair, slot, 0).onStart.IsEmpty()) << slot;
        EXPECT_EQ(PlanStep(*pair, slot, 1).onFinish.IsEmpty(), slot != 0) << slot;
    }
}

// The druid's dig sounds the table, his cast ends the stage; the steam
// tube comes to rest on an end frame.
TEST_F(AlchemicTableTest, TheDruidsWorkSoundsAndAdvances)
{
    HandleOf<Game::AlchemicTable> table = LitTool<Game::AlchemicTable>();
    ClickCentre(*table);
    ASSERT_NE(JobOf(Level().druidTasks, table), nullptr);
    const int plays =
        PlaysStartedUntil("alchemical_table", 60 * kStepsPerSecond, [&] { return !table->active; });
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(scenario->stage, 2);
    EXPECT_EQ(table->silverAlpha, 1.0f);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] {
        const Game::Animation& tube = *table->steamTube;
        return tube.frame == 0 || tube.frame == tube.sprite->FrameCount() - 1;
    })) << "the tube comes to rest on an end frame";
}

// The repaired altar's druids each end with a 3-second wait that reports.
TEST_F(AlchemicAltarTest, EveryDruidsClosingWaitReports)
{
    HandleOf<Game::AlchemicAltar> altar = LitTool<Game::AlchemicAltar>();
    altar->repair = 1.0f;
    altar->usesDruids = true;
    altar->actionInfo = &gGame->objectsInfo.AlchemicTool2;
    gGame->objectsInfo.AlchemicTool2.PeopelsCost = 2;
    altar->DoAction();
    const Game::GlobalTask* pair = JobOf(Level().druidTasks, altar);
    ASSERT_NE(pair, nullptr);
    for (int32_t slot = 0; slot < 2; ++slot) {
        ASSERT_EQ(Plan(*pair, slot).steps.Count(), 3);
        EXPECT_EQ(PlanStep(*pair, slot, 2).action, String("idle"));
        EXPECT_EQ(PlanStep(*pair, slot, 2).duration, Game::AlchemicAltar::kClosingWait);
        EXPECT_FALSE(PlanStep(*pair, slot, 2).onFinish.IsEmpty()) << slot;
    }
}

// Workers repair the broken altar first, in its dust: the repair fades the
// whole altar in, keeps the stage busy and does not advance it. Then the
// druid uses it, and his 3-second wait after the cast advances the stage.
TEST_F(AlchemicAltarTest, WorkersRepairItThenDruidsUseIt)
{
    HandleOf<Game::AlchemicAltar> altar = LitTool<Game::AlchemicAltar>();
    EXPECT_FALSE(altar->usesDruids);
    EXPECT_TRUE(altar->selectionRing->big);
    EXPECT_EQ(altar->textKey, String("alchemy 2 broken info"));
    gGame->objectsInfo.AlchemicTool2Broken.PeopelsCost = 1;
    ClickCentre(*altar);
    EXPECT_TRUE(scenario->toolBusy);
    const Game::GlobalTask* repair = JobOf(Level().workerTasks, altar);
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->forDruids, 0);
    EXPECT_EQ(PlanStep(*repair, 0, 0).action, String("build"));
    EXPECT_EQ(PlanStep(*repair, 0, 0).duration, gGame->objectsInfo.AlchemicTool2Broken.TimeCost);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return altar->repair > 0.3f; }));
    EXPECT_EQ(altar->workProgress, altar->repair);
    EXPECT_TRUE(altar->dustParticles->playing);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return altar->workProgress == -1.0f; }));
    EXPECT_EQ(altar->repair, 1.0f);
    EXPECT_FALSE(altar->dustParticles->playing);
    EXPECT_TRUE(altar->usesDruids);
    EXPECT_EQ(altar->actionInfo, &gGame->objectsInfo.AlchemicTool2);
    EXPECT_EQ(altar->textKey, String("alchemy 2 info"));
    EXPECT_EQ(scenario->stage, 2) << "the repair advances nothing";
    EXPECT_TRUE(scenario->toolBusy);
    EXPECT_TRUE(altar->active);

    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return altar->selectable; }));
    ClickCentre(*altar);
    ASSERT_NE(JobOf(Level().druidTasks, altar), nullptr);
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return !altar->active; }));
    EXPECT_TRUE(altar->usingParticles->playing);
    EXPECT_EQ(altar->workProgress, -1.0f);
    EXPECT_EQ(scenario->stage, 2) << "not before the wait";
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return scenario->stage == 3; }));
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond,
                          [&] { return JobOf(Level().druidTasks, altar) == nullptr; }));
    EXPECT_EQ(scenario->stage, 3);
}

// The broken altar fades out as the whole one fades in.
TEST(AlchemicAltarAlphas, BrokenOutWholeIn)
{
    struct Case {
        float repair;
        int broken;
        int whole;
    };
    for (const Case c : {Case{0.0f, 255, 0}, Case{0.5f, 191, 180}, Case{1.0f, 0, 255}}) {
        EXPECT_EQ(Game::AlchemicAltar::BrokenAlpha(c.repair), c.broken) << c.repair;
        EXPECT_EQ(Game::AlchemicAltar::RepairedAlpha(c.repair), c.whole) << c.repair;
    }
}

// The light is fully opaque from a third of the glow up, eased below.
TEST(AlchemicToolLight, AlphaByGlow)
{
    struct Case {
        float glow;
        int alpha;
    };
    // At a glow of 0.1: (sin(0.3 pi - pi / 2) + 1) / 2 of full.
    const double pi = std::numbers::pi;
    const int eased = static_cast<int>((std::sin(0.3 * pi - pi / 2.0) + 1.0) / 2.0 * 255.0);
    for (const Case c : {Case{0.0f, 0}, Case{0.1f, eased}, Case{1.0f / 3.0f, 255}, Case{0.5f, 255},
                         Case{1.0f, 255}}) {
        EXPECT_EQ(Game::AlchemicTool::LightAlpha(c.glow), c.alpha) << c.glow;
    }
    EXPECT_GT(eased, 0);
    EXPECT_LT(eased, 255);
}

} // namespace

// The quest items on level 1's grass beside the main building: a dry and a
// water chest, a crate box gated by its goal's group, and dust for druids.
#include "../buildings/QuestLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "hud/ExpirienceManager.h"
#include "npcs/QuestChest.h"
#include "npcs/QuestCrateBox.h"
#include "npcs/QuestFlowers.h"
#include "units/people/Druid.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kEarlierGoal = 60;

class QuestItemTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\QuestItems\Chest" type="3" x="250" y="420"/>)"
            R"(<editor name="Objects\QuestItems\Chest_water" type="3" x="700" y="600"/>)"
            R"(<editor name="Objects\QuestItems\CrateBox" type="3" x="600" y="420"/>)"
            R"(<editor name="Objects\QuestItems\dust_flower_yellow" type="3" x="250" y="560"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(Game::QuestChest::kGoal, 2);
        SetGoal(Game::QuestCrateBox::kGoal, 1, {kEarlierGoal});
        SetGoal(kEarlierGoal, 1);
        SetGoal(Game::QuestFlowers::kGoal, 1);
        for (Game::QuestChest* chest : ObjectsOf<Game::QuestChest>()) {
            (chest->bobTime < 0.0f ? dry : wet) =
                HandleOf<Game::QuestChest>(Handle(chest->ownIndex));
        }
        crate = TheOne<Game::QuestCrateBox>();
        dust = TheOne<Game::QuestFlowers>();
        Step();
    }
    void TearDown() override
    {
        dry.Release();
        wet.Release();
        crate.Release();
        dust.Release();
        QuestLevel::TearDown();
    }

    HandleOf<Game::QuestChest> dry;
    HandleOf<Game::QuestChest> wet;
    HandleOf<Game::QuestCrateBox> crate;
    HandleOf<Game::QuestFlowers> dust;
};

// A dry chest never bobs and sits 1.5·sin(-2) off its place; a water chest
// bobs 1.5·sin(2t), its reflection with it.
TEST_F(QuestItemTest, OnlyTheWaterChestBobs)
{
    ASSERT_TRUE(dry && wet);
    EXPECT_EQ(dry->bobTime, -1.0f);
    EXPECT_FALSE(dry->reflection);
    EXPECT_TRUE(wet->reflection);
    Step(30);
    EXPECT_EQ(dry->bobTime, -1.0f);
    EXPECT_FLOAT_EQ(dry->BobbedPosition().y, 420.0f + 1.5f * std::sin(-2.0f));
    EXPECT_NEAR(wet->BobbedPosition().y, 600.0f + 1.5f * std::sin(2.0f * wet->bobTime), 1e-4);
    EXPECT_NEAR(wet->bobTime, 31 * 0.017f, 1e-3);
}

// A chest's job: "action", the idle stagger, a carry home. Earned: the goal
// steps and the link drops, it stops blocking, the walk grid opens, and the
// experience of a quest item is booked; the fade never wraps at -1.
TEST_F(QuestItemTest, AnEarnedChestAdvancesItsGoalAndOpensTheGrid)
{
    ClickAt(282, 440);
    Game::GlobalTask* job = JobOf(Level().workerTasks, dry);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_EQ(PlanStep(*job, 0, 1).action, String("idle"));
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("carry"));
    EXPECT_EQ(LastPlanStep(*job, 0).finalTarget, Level().mainBuilding);

    const int32_t experience =
        Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    dry->OnWorkStarted(Handle());
    dry->Earn(Handle());
    EXPECT_EQ(dry->progress, 1.0f);
    EXPECT_EQ(dry->stateNumber, 1);
    EXPECT_FALSE(dry->roadObstacle);
    EXPECT_EQ(dry->workProgress, -1.0f);
    EXPECT_TRUE(dry->goalLink.IsNull());
    EXPECT_EQ(Goal(Game::QuestChest::kGoal).current, 1);
    EXPECT_GT(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, experience);
    Step();
    EXPECT_FALSE(dry->selectable) << "earned for good";
}

// The crate box waits for the goal its goal depends on.
TEST_F(QuestItemTest, TheCrateBoxWaitsForItsGoalsGroup)
{
    EXPECT_FALSE(crate->selectable);
    EXPECT_FALSE(crate->acceptsTouch);
    ASSERT_TRUE(Complete(kEarlierGoal));
    Step();
    EXPECT_TRUE(crate->selectable);
    crate->Earn(Handle());
    EXPECT_EQ(Goal(Game::QuestCrateBox::kGoal).current, 1);
    EXPECT_FALSE(crate->selectable);
    Step();
    EXPECT_FALSE(crate->selectable) << "earned: the group no longer opens it";
}

// Dust goes to the druids with "dig", without idle or carry; collected, its
// sparks stop and goal 51 steps.
// The yellow dust's tooltip names its own colour, not the red flowers'.
TEST_F(QuestItemTest, TheDustIsNamedAfterItsColour)
{
    const std::string name = WStringToString(gGame->stringsInfo.GetString(dust->textKey)).Chars();
    EXPECT_EQ(name, "Yellow flower dust");
}

TEST_F(QuestItemTest, DruidsDigTheDust)
{
    EXPECT_TRUE(dust->usesDruids);
    EXPECT_TRUE(dust->dustBase);
    EXPECT_FALSE(dust->active) << "variant 10 waits for the Indian";
    EXPECT_FALSE(dust->selectable);
    dust->active = true;
    Step(2);
    EXPECT_TRUE(dust->selectable);
    AddHut();
    dust->DoAction();
    Game::GlobalTask* job = JobOf(Level().druidTasks, dust);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->forDruids, 1);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("dig"));
    EXPECT_EQ(&PlanStep(*job, 0, 0), &LastPlanStep(*job, 0)) << "no idle, no carry";
    dust->OnWorkFinished(Handle());
    EXPECT_FALSE(dust->sparks->playing);
    EXPECT_EQ(Goal(Game::QuestFlowers::kGoal).current, 1);
    EXPECT_FALSE(dust->roadObstacle);
}

} // namespace

// The druid hut: one druid at its entrance once complete, the level's list
// of huts, hover only when broken, the druid left behind by a demolition and
// who lets it come down.
#include "HouseLevel.h"

#include "buildings/DruidHut.h"
#include "gui/GUI.h"
#include "units/people/Druid.h"

#include <gtest/gtest.h>

namespace {

using Game::DruidHut;

class DruidHutTest : public buildingtest::HouseLevel {
protected:
    static HandleOf<DruidHut> Site()
    {
        HandleOf<DruidHut> hut = New<DruidHut>();
        Game::GameScreen::Add(gGame->currentLevel, hut);
        return hut;
    }
    static bool OnLevel(const Handle& object) { return Level().objects.IndexOf(object) >= 0; }
};

TEST_F(DruidHutTest, ACompletedHutGetsOneDruidAtItsEntrance)
{
    Game::GoalItem& goal = Goal(53, 2);
    HandleOf<DruidHut> hut = Site();
    EXPECT_FALSE(hut->canBurn);
    EXPECT_TRUE(hut->druid.IsNull()) << "none while it is built";
    const int played = Played("house_finish");
    hut->buildProgress = 1.0f;
    hut->OnBuildFinished();
    auto* druid = Game::ObjectAs<Game::Druid>(hut->druid);
    ASSERT_NE(druid, nullptr);
    EXPECT_EQ(druid->hut, Handle(hut));
    EXPECT_TRUE(OnLevel(hut->druid));
    const Game::IntPoint entrance = hut->GetEnterPoint();
    EXPECT_FLOAT_EQ(druid->x + druid->GetHotSpot().x, static_cast<float>(entrance.x));
    EXPECT_FLOAT_EQ(druid->y + druid->GetHotSpot().y, static_cast<float>(entrance.y));
    EXPECT_EQ(goal.current, 1);
    EXPECT_EQ(Played("house_finish"), played + 1);
    EXPECT_EQ(Level().druidHuts.IndexOf(hut), 0);

    const Handle first = hut->druid;
    hut->OnBuildFinished();
    EXPECT_EQ(hut->druid, first) << "a repair keeps the druid";
    EXPECT_EQ(Level().druidHuts.Count(), 1);
}

TEST_F(DruidHutTest, OnlyABrokenHutAnswersTheHoverAndOnlyAnIdleOneIsDemolishable)
{
    HandleOf<DruidHut> hut = Site();
    hut->Update(0.1f);
    EXPECT_FALSE(hut->hoverHighlight);
    EXPECT_TRUE(hut->demolishable);
    hut->broken = true;
    hut->workProgress = 0.0f;
    hut->Update(0.1f);
    EXPECT_TRUE(hut->hoverHighlight);
    EXPECT_FALSE(hut->demolishable);
}

TEST_F(DruidHutTest, ADemolishedHutLeavesItsDruidWithoutAHome)
{
    HandleOf<DruidHut> hut = Site();
    hut->buildProgress = 1.0f;
    hut->OnBuildFinished();
    const Handle druid = hut->druid;
    hut->OnDemolishFinished();
    EXPECT_LT(Level().druidHuts.IndexOf(hut), 0);
    EXPECT_TRUE(hut->druid.IsNull());
    EXPECT_TRUE(Game::ObjectAs<Game::Druid>(druid)->hut.IsNull());
    EXPECT_TRUE(OnLevel(druid));
}

// A druid at home keeps the level's own hut standing, and one at work any
// hut; the druid of a hut the player bought steps out of it, or a hut bought
// on a level without druid jobs could never come down and the build place
// under it would be lost.
TEST_F(DruidHutTest, OnlyAPurchasedHutsIdleDruidStepsOutForTheDemolition)
{
    HandleOf<DruidHut> hut = Site();
    hut->buildProgress = 1.0f;
    hut->OnBuildFinished();
    auto* druid = Game::ObjectAs<Game::Druid>(hut->druid);
    ASSERT_NE(druid, nullptr);
    druid->outside = false;
    Hud().demolitionMode = true;
    hut->DoAction();
    EXPECT_FALSE(hut->demolishing) << "the level's own hut";

    hut->purchased = true;
    druid->busy = true;
    hut->DoAction();
    EXPECT_FALSE(hut->demolishing) << "a busy druid";
    EXPECT_FALSE(druid->outside);

    druid->busy = false;
    hut->DoAction();
    EXPECT_TRUE(hut->demolishing);
    EXPECT_TRUE(druid->outside);
}

} // namespace

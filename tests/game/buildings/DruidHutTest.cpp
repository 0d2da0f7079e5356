// The druid hut: one druid at its entrance once complete, the level's list
// of huts, hover only when broken, and the druid left behind by a demolition.
#include "HouseLevel.h"

#include "buildings/DruidHut.h"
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

} // namespace

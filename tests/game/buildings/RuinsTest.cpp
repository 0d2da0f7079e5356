// Ruins on a build place of level 1's grass: outside the demolition mode a
// click is refused with a notice and the arrow at the demolition button;
// in the demolition mode a worker pulls them down for their goal.
#include "QuestLevel.h"

#include "buildings/BuildPlace.h"
#include "buildings/Ruins.h"
#include "hud/DemolitionButtonArrowTip.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The build place's picture covers (150..278, 80..208); a point of the
// ruins' left wall.
constexpr int kRuinsWallX = 150 + 30;
constexpr int kRuinsWallY = 80 + 90;

class RuinsTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\BuildingPlace" type="3" x="150" y="80" building="27"/>)";
        QuestLevel::SetUp();
        ruins = TheOne<Game::Ruins>();
        SetGoal(Game::Ruins::kGoal, 1);
        Step();
    }
    void TearDown() override
    {
        ruins.Release();
        QuestLevel::TearDown();
    }

    static Game::DemolitionButtonArrowTip& Arrow()
    {
        return *Game::ObjectAs<Game::DemolitionButtonArrowTip>(Hud().demolitionArrow);
    }
    static bool OnLevel(const Handle& object) { return Level().objects.IndexOf(object) >= 0; }

    HandleOf<Game::Ruins> ruins;
};

TEST_F(RuinsTest, StandBrokenOnTheirPlaceAndCannotBurn)
{
    EXPECT_TRUE(ruins->broken);
    EXPECT_EQ(ruins->textKey, String("broken ruins info"));
    EXPECT_EQ(ruins->actionInfo, &gGame->objectsInfo.Ruins);
    EXPECT_EQ(ruins->goalLink, Handle(Goal(Game::Ruins::kGoal).ownIndex));
    EXPECT_TRUE(ruins->goalBound);
    EXPECT_TRUE(ruins->demolishable);
    EXPECT_TRUE(ruins->selectable) << "the building's frame opens it to clicks";
    ruins->Ignite();
    EXPECT_FALSE(ruins->burning);
}

// The refusal pays nothing and queues nothing; a second click within the
// three seconds puts a fresh notice in place of the first, and the arrow,
// already showing, runs on; the notice closes three seconds after the
// second click and is dropped once faded.
TEST_F(RuinsTest, AClickIsRefusedWithANoticeThatTheNextClickReplaces)
{
    const std::array<int32_t, 4> stock = Level().ResourceAmounts();
    ClickAt(kRuinsWallX, kRuinsWallY);
    EXPECT_EQ(Played("wrongclick"), 1);
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(ruins->workProgress, -1.0f);
    EXPECT_EQ(Level().ResourceAmounts(), stock);
    ASSERT_TRUE(Shown(ruins->ruinsPopUp));
    EXPECT_TRUE(ItemSays(*ruins->ruinsPopUp, 0, 0,
                         gGame->stringsInfo.GetString(String("ruins cant be repaired"))));
    EXPECT_TRUE(Arrow().shown) << "pointed at the demolition button";

    Step(60);
    const Handle first = ruins->ruinsPopUp;
    const float arrowTime = Arrow().time;
    const int wrongClicks = Played("wrongclick");
    ClickAt(kRuinsWallX, kRuinsWallY);
    ASSERT_TRUE(Shown(ruins->ruinsPopUp));
    EXPECT_NE(Handle(ruins->ruinsPopUp), first);
    EXPECT_FALSE(OnLevel(first)) << "the first notice left the level";
    EXPECT_GT(Arrow().time, arrowTime) << "not restarted";
    EXPECT_EQ(Played("wrongclick"), wrongClicks + 1);

    const Handle second = ruins->ruinsPopUp;
    Step(160);
    EXPECT_TRUE(Shown(ruins->ruinsPopUp)) << "under three seconds";
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return !ruins->ruinsPopUp; }));
    EXPECT_FALSE(OnLevel(second));
    EXPECT_EQ(WorkerJobCount(), 0);
}

// In the demolition mode the click starts the demolition and no arrow; a
// worker takes them down for the row's gains and the goal.
TEST_F(RuinsTest, InTheDemolitionModeAWorkerPullsThemDownForTheGoal)
{
    const Handle place = ruins->buildPlace;
    const std::array<int32_t, 4> stock = Level().ResourceAmounts();
    Hud().demolitionMode = true;
    ClickAt(kRuinsWallX, kRuinsWallY);
    EXPECT_TRUE(ruins->demolishing);
    EXPECT_EQ(WorkerJobCount(), 1);
    EXPECT_FALSE(ruins->ruinsPopUp);
    EXPECT_FALSE(Arrow().shown);
    EXPECT_EQ(Played("wrongclick"), 0);

    const Handle gone(ruins);
    ruins.Release();
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return !OnLevel(gone); }));
    EXPECT_EQ(Goal(Game::Ruins::kGoal).current, 1);
    EXPECT_TRUE(Game::ObjectAs<Game::BuildPlace>(place)->empty);
    const Game::ObjectInfo& row = gGame->objectsInfo.Ruins;
    EXPECT_TRUE(StepUntil(30 * kStepsPerSecond, [&] {
        return Level().ResourceAmounts()[2] == stock[2] + row.DemolitionStoneProfit;
    })) << "the gains carried home";
    EXPECT_EQ(Level().ResourceAmounts()[1], stock[1] + row.DemolitionWoodProfit);
}

} // namespace

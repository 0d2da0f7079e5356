// The ruined chapel on level 1's open grass north-west of the main
// building: it waits for the goal its own goal depends on, then a worker
// restores it stage by stage, each paid from its own copied row.
#include "../support/LevelFixture.h"

#include "buildings/BoatStation.h"
#include "buildings/Chapel.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gamedata/LevelInfo.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"

#include <gtest/gtest.h>

namespace {

// A goal kind the level neither feeds nor recounts by itself.
constexpr int32_t kEarlierGoal = 60;

// The chapel's picture covers (150..278, 40..168); its door is at (214, 140).
const char* const kChapelLevel = R"(
  <editor name="Objects\MainBuilding" type="3" x="423" y="233"/>
  <editor name="Objects\Chapel" type="3" x="150" y="40"/>)";

// A point of the walls (stage 1 on) and one of the bell tower (finished).
constexpr int kWallX = 150 + 30;
constexpr int kWallY = 40 + 70;
constexpr int kTowerX = 150 + 58;
constexpr int kTowerY = 40 + 40;

class ChapelTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevel(1, kChapelLevel);
        LoadLevel(1);
        ASSERT_EQ(ObjectsOf<Game::Chapel>().size(), 1u);
        chapel = HandleOf<Game::Chapel>(Handle(ObjectsOf<Game::Chapel>().front()->ownIndex));
        Game::ObjectInfo stock;
        stock.WoodProfit = 200;
        stock.StoneProfit = 200;
        stock.SilverProfit = 50;
        Level().AddResources(&stock);
        Game::LevelInfo& row = gGame->levelsInfo.At(Level().levelIndex);
        row.Goals.At(Game::Chapel::kGoal).Amount = 1;
        row.Goals.At(Game::Chapel::kGoal).Prerequisites.Clear();
        row.Goals.At(Game::Chapel::kGoal).Prerequisites.Add(kEarlierGoal);
        row.Goals.At(kEarlierGoal).Amount = 1;
        row.Goals.At(kEarlierGoal).Prerequisites.Clear();
    }
    void TearDown() override
    {
        chapel.Release();
        LevelFixture::TearDown();
    }

    static Game::GoalItem& Goal(int32_t kind)
    {
        return *Game::GoalsPanel::OfCurrentLevel().GetGoal(kind);
    }
    void ClickChapel()
    {
        MoveTo(214, 110);
        Step();
        Click(214, 110);
        Step();
    }
    static bool Lit(const leveltest::Rgb& c, const leveltest::Rgb& grass)
    {
        return !leveltest::Near(c, grass, 40);
    }

    HandleOf<Game::Chapel> chapel;
};

TEST_F(ChapelTest, ItsStageRowsAreCopiesOfTheCostRows)
{
    Game::ObjectInfo* const rows[] = {&gGame->objectsInfo.Chapel0, &gGame->objectsInfo.Chapel1,
                                      &gGame->objectsInfo.Chapel2};
    ASSERT_EQ(chapel->stageRows.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const Game::ObjectInfo& copy = chapel->stageRows.At(i);
        EXPECT_NE(&copy, rows[i]);
        EXPECT_EQ(copy.TimeCost, rows[i]->TimeCost) << i;
        EXPECT_EQ(copy.WoodCost, rows[i]->WoodCost) << i;
        EXPECT_EQ(copy.StoneCost, rows[i]->StoneCost) << i;
        EXPECT_EQ(copy.SilverCost, rows[i]->SilverCost) << i;
        EXPECT_EQ(copy.ownIndex, 0) << "a copy is no object of the table";
    }
    EXPECT_EQ(chapel->actionInfo, &chapel->stageRows.At(0));
    EXPECT_EQ(chapel->textKey, String("chapel 0 info"));
    EXPECT_EQ(chapel->goalLink, Handle(Goal(Game::Chapel::kGoal).ownIndex));
    EXPECT_FALSE(chapel->demolishable);
    EXPECT_FALSE(chapel->canBurn);
    EXPECT_EQ(chapel->w, 128.0f);
    EXPECT_EQ(chapel->h, 128.0f);
}

// Clicks do nothing until the earlier goal is complete; then three jobs,
// each paying its stage's row and fading the next look in, restore it; the
// last advances the goal, after which it takes no clicks though the goal
// stays linked.
TEST_F(ChapelTest, ItWaitsForItsGoalsGroupThenIsRestoredInThreeStages)
{
    Step();
    const leveltest::Rgb grass = leveltest::Pixel(Screenshot(), kWallX, kWallY + 60);
    EXPECT_FALSE(chapel->selectable);
    ClickChapel();
    EXPECT_EQ(chapel->workProgress, -1.0f) << "ignored while the earlier goal is open";
    EXPECT_FALSE(Lit(leveltest::Pixel(Screenshot(), kWallX, kWallY), grass)) << "a ruin";

    Goal(kEarlierGoal).AddProgress(1, Handle());
    ASSERT_TRUE(StepUntil(60 * 10, [&] { return Goal(kEarlierGoal).IsCompleted(); }));
    Step();
    ASSERT_TRUE(chapel->selectable);

    const char* const nextKeys[] = {"chapel 1 info", "chapel 2 info"};
    for (int32_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        const int32_t stoneBefore = Level().ResourceAmounts()[2];
        const int32_t stoneCost = chapel->stageRows.At(stage).StoneCost;
        ClickChapel();
        ASSERT_EQ(chapel->workProgress, 0.0f) << "the stage is queued";
        EXPECT_EQ(Level().ResourceAmounts()[2], stoneBefore - stoneCost);
        ASSERT_TRUE(StepUntil(60 * 30, [&] { return chapel->stageProgress > 0.2f; }));
        EXPECT_FALSE(chapel->selectable);
        ASSERT_TRUE(StepUntil(60 * 30, [&] { return chapel->stage == stage + 1; }));
        EXPECT_EQ(chapel->stageProgress, 0.0f);
        EXPECT_EQ(chapel->workProgress, -1.0f);
        if (stage < 2) {
            EXPECT_EQ(chapel->actionInfo, &chapel->stageRows.At(stage + 1));
            EXPECT_EQ(chapel->textKey, String(nextKeys[stage]));
            EXPECT_EQ(Goal(Game::Chapel::kGoal).current, 0);
        }
        Step(30);
    }
    EXPECT_EQ(Goal(Game::Chapel::kGoal).current, 1);
    EXPECT_EQ(chapel->goalLink, Handle(Goal(Game::Chapel::kGoal).ownIndex));
    EXPECT_FALSE(chapel->selectable);
    ClickChapel();
    EXPECT_EQ(chapel->workProgress, -1.0f) << "finished for good";
    ASSERT_TRUE(StepUntilEverybodyIsIn(60 * 30)) << "nobody in front of the walls";
    const platform::PixelImage frame = Screenshot();
    EXPECT_TRUE(Lit(leveltest::Pixel(frame, kWallX, kWallY), grass)) << "the walls";
    EXPECT_TRUE(Lit(leveltest::Pixel(frame, kTowerX, kTowerY), grass)) << "the bell tower";
}

} // namespace

namespace {

// The shipped levels: the burnt forest's scorched chapel and the farmland's
// broken landing are mended from the start, at a click.
class ShippedChapelTest : public leveltest::LevelFixture {};

TEST_F(ShippedChapelTest, TheScorchedChapelAndTheFarmlandsLandingTakeAClick)
{
    LoadLevel(10);
    ASSERT_EQ(ObjectsOf<Game::Chapel>().size(), 1u);
    Step(2);
    Game::Chapel& chapel = *ObjectsOf<Game::Chapel>().front();
    EXPECT_TRUE(chapel.selectable);
    MoveTo(504, 440);
    Step();
    Click(504, 440);
    Step();
    EXPECT_EQ(chapel.workProgress, 0.0f) << "its first stage is queued";

    LoadLevel(5);
    EXPECT_TRUE(ObjectsOf<Game::Chapel>().empty()) << "the farmland keeps only the chapel's ruins";
    Step(2);
    ASSERT_EQ(ObjectsOf<Game::BoatStation>().size(), 1u);
    Game::BoatStation& landing = *ObjectsOf<Game::BoatStation>().front();
    EXPECT_TRUE(landing.selectable);
    MoveTo(600, 650);
    Step();
    Click(600, 650);
    Step();
    EXPECT_EQ(landing.workProgress, 0.0f) << "its repair is queued";
}

} // namespace

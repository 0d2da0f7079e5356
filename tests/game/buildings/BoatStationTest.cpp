// A broken boat landing on level 1's open grass north-west of the main
// building: its kinds, the repair by a worker, and a fire put out and
// rebuilt, each counted by its goal.
#include "../support/LevelFixture.h"

#include "buildings/BoatStation.h"
#include "buildings/MainBuilding.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/LevelInfo.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "units/navigation/LevelMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::ObjectAs;

constexpr int32_t kStationGoal = 77;

// The landing's picture covers (150..278, 60..156). Its hut blocks
// (160..210, 100..120) for good; the wreckage before it reaches to
// (220, 130) until the repair.
const char* const kLandingLevel = R"(
  <editor name="Objects\MainBuilding" type="3" x="423" y="233"/>
  <editor name="Objects\Boat_station_0" type="3" x="150" y="60" snow="1"/>)";

const Game::IntPoint kHutCell{190, 110};
const Game::IntPoint kWreckCell{220, 130};
// A plank of the jetty, missing while broken.
constexpr int kPlankX = 150 + 100;
constexpr int kPlankY = 60 + 56;

class BoatStationTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevel(1, kLandingLevel);
        LoadLevel(1);
        ASSERT_EQ(ObjectsOf<Game::BoatStation>().size(), 1u);
        station =
            HandleOf<Game::BoatStation>(Handle(ObjectsOf<Game::BoatStation>().front()->ownIndex));
        Game::ObjectInfo stock;
        stock.WoodProfit = 200;
        stock.StoneProfit = 100;
        stock.FoodProfit = 100;
        Level().AddResources(&stock);
        SetGoalTarget(2);
    }
    // The level's objects go while the particle library that their effects
    // need is still loaded.
    void TearDown() override
    {
        station.Release();
        LevelFixture::TearDown();
    }

    static void SetGoalTarget(int32_t amount)
    {
        Game::LevelInfo& row = gGame->levelsInfo.At(Level().levelIndex);
        row.Goals.At(kStationGoal).Amount = amount;
        row.Goals.At(kStationGoal).Prerequisites.Clear();
    }
    static Game::GoalItem& Goal()
    {
        return *Game::GoalsPanel::OfCurrentLevel().GetGoal(kStationGoal);
    }
    static Game::LevelMap& Map() { return *ObjectAs<Game::LevelMap>(Level().levelMap); }
    static bool Blocked(Game::IntPoint at)
    {
        return (Map().cellFlags.At(Map().CellIndexOf(at)) & Game::LevelMap::kBlocked) != 0;
    }
    void ClickStation()
    {
        MoveTo(190, 110);
        Step();
        Click(190, 110);
        Step();
    }
    void RepairByClick()
    {
        Step();
        ClickStation();
        ASSERT_EQ(station->workProgress, 0.0f) << "the job is queued";
        ASSERT_TRUE(StepUntil(60 * 40, [&] { return station->repairLevel == 1.0f; }));
    }

    HandleOf<Game::BoatStation> station;
};

TEST_F(BoatStationTest, TheVariantPicksLooksFireAndRowsAndEveryStationStartsBroken)
{
    struct Case {
        int32_t variant;
        int32_t brokenLooks;
        int32_t burningBrokenLooks;
        bool burns;
        const char* dust;
    };
    for (const Case& c : {Case{0, 2, 2, true, "Objects\\BoatStation_sw_0\\dust"},
                          Case{1, 3, 3, true, "Objects\\BoatStation_sw_1\\dust"},
                          Case{2, 2, 2, true, "Objects\\BoatStation_se_0\\dust"},
                          // Any other number: the fenced landing's looks, no fire.
                          Case{5, 3, 0, false, "Objects\\BoatStation_sw_1\\dust"}}) {
        SCOPED_TRACE(c.variant);
        Game::BoatStationEditor kind;
        kind.Variant = c.variant;
        HandleOf<Game::BoatStation> made = New<Game::BoatStation>(&kind);
        EXPECT_EQ(made->brokenLooks.Count(), c.brokenLooks);
        EXPECT_EQ(made->burningBrokenLooks.Count(), c.burningBrokenLooks);
        EXPECT_EQ(made->canBurn, c.burns);
        EXPECT_EQ(static_cast<bool>(made->fireEffect), c.burns);
        EXPECT_EQ(made->burningInfo, c.burns ? &gGame->objectsInfo.BurningBoatStation : nullptr);
        EXPECT_FALSE(made->wallLook);
        EXPECT_EQ(made->buildDust->sourceDescriptor,
                  Game::GameObjectEditor::GetOrCreate(String(c.dust)));
        EXPECT_EQ(made->actionInfo, &gGame->objectsInfo.BoatStation);
        EXPECT_EQ(made->textKey, String("boat station info"));
        EXPECT_EQ(made->repairLevel, 0.0f);
        EXPECT_EQ(made->outlineIndex, 0);
        EXPECT_TRUE(made->roadObstacle);
        EXPECT_EQ(made->goalLink, Handle(Goal().ownIndex));
        made->Ignite();
        EXPECT_EQ(made->burning, c.burns);
    }

    // The air stations: one broken look, a front rail, their own row.
    for (const int32_t variant : {10, 11}) {
        SCOPED_TRACE(variant);
        Game::BoatStationEditor kind;
        kind.Variant = variant;
        HandleOf<Game::BoatStation> made = New<Game::BoatStation>(&kind);
        EXPECT_EQ(made->brokenLooks.Count(), 1);
        EXPECT_TRUE(made->wallLook);
        EXPECT_EQ(made->actionInfo, &gGame->objectsInfo.AirStation);
        EXPECT_TRUE(made->canBurn);
    }

    EXPECT_EQ(station->x, 150.0f);
    EXPECT_EQ(station->w, 128.0f);
    EXPECT_EQ(station->h, 96.0f);
    EXPECT_TRUE(Blocked(kHutCell));
    EXPECT_TRUE(Blocked(kWreckCell));
}

// A worker mends the landing: the looks cross-fade with the step, the
// wreckage's cells open, the goal counts once and the snow settles over
// 10 s. Then it is not clickable until it burns.
TEST_F(BoatStationTest, AWorkerRepairsItTheWayOpensAndTheSnowSettles)
{
    Step();
    EXPECT_TRUE(station->selectable);
    const leveltest::Rgb gap = leveltest::Pixel(Screenshot(), kPlankX, kPlankY);
    ClickStation();
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return station->repairLevel > 0.3f; }));
    EXPECT_LT(station->repairLevel, 1.0f);
    EXPECT_EQ(station->workProgress, station->repairLevel);
    EXPECT_FALSE(station->selectable) << "not while the work runs";
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return station->repairLevel == 1.0f; }));

    EXPECT_EQ(station->outlineIndex, 1);
    EXPECT_FALSE(station->roadObstacle);
    EXPECT_TRUE(Blocked(kHutCell));
    EXPECT_FALSE(Blocked(kWreckCell));
    EXPECT_EQ(Goal().current, 1);
    EXPECT_EQ(station->goalLink, Handle(Goal().ownIndex)) << "still linked";
    EXPECT_EQ(station->snowFade, 0.0f);
    Step(60 * 5);
    EXPECT_NEAR(station->snowFade, 0.5f, 0.02f);
    EXPECT_FALSE(station->selectable);
    Step(60 * 6);
    EXPECT_EQ(station->snowFade, 1.0f);

    const leveltest::Rgb plank = leveltest::Pixel(Screenshot(), kPlankX, kPlankY);
    EXPECT_TRUE(plank.r > 140 && plank.r > plank.b + 40)
        << "the jetty's wood: " << plank.r << " " << plank.g << " " << plank.b;
    EXPECT_FALSE(leveltest::Near(plank, gap, 30)) << "the plank was missing before";
}

// The fire reaches the mended landing: it blocks again and flames show only
// in the last quarter of the burn; the burnt look stands alone; a second
// job puts it out, rebuilds it and counts the goal a second time.
TEST_F(BoatStationTest, ABurntStationIsPutOutAndRebuiltAndCountsItsGoalAgain)
{
    RepairByClick();
    ASSERT_EQ(Goal().current, 1);
    Step(30);

    station->Ignite();
    EXPECT_EQ(station->actionInfo, &gGame->objectsInfo.BurningBoatStation);
    EXPECT_EQ(station->outlineIndex, 0);
    EXPECT_TRUE(station->roadObstacle);
    EXPECT_TRUE(Blocked(kWreckCell));
    Step(60); // burn level about 0.5 of the 2 s burn
    EXPECT_TRUE(station->selectable) << "the open goal lets it be put out";
    EXPECT_EQ(station->GetFireIntensity(), 0.0f);
    EXPECT_FALSE(station->fireEffect->playing);
    ASSERT_TRUE(StepUntil(60, [&] { return station->burnLevel > 0.8f; }));
    EXPECT_TRUE(station->fireEffect->playing);
    EXPECT_NEAR(station->GetFireIntensity(), (station->burnLevel - 0.75f) * 4.0f, 1e-5f);
    ASSERT_TRUE(StepUntil(60 * 2, [&] { return station->burnt; }));
    Step(60); // the last flames play out
    ASSERT_TRUE(StepUntilEverybodyIsIn(60 * 30)) << "nobody on the jetty";
    const leveltest::Rgb charred = leveltest::Pixel(Screenshot(), kPlankX, kPlankY);
    EXPECT_LT(charred.r, 90) << "the burnt jetty alone: " << charred.r;

    ClickStation();
    ASSERT_EQ(station->workProgress, 0.0f);
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return !station->burning; }));
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return station->burnLevel < 0.5f; }));
    EXPECT_GT(station->burnLevel, 0.0f) << "the water brings it down with the step";
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return !station->burnt; }));
    EXPECT_EQ(station->burnLevel, 0.0f);
    EXPECT_EQ(station->outlineIndex, 1);
    EXPECT_FALSE(Blocked(kWreckCell));
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return station->repairLevel < 1.0f; }));
    EXPECT_EQ(Goal().current, 1) << "not before the rebuild";
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return station->repairLevel == 1.0f; }));
    EXPECT_EQ(station->workProgress, -1.0f);
    EXPECT_EQ(Goal().current, 2);
    EXPECT_EQ(station->textKey, String("burning boat station info")) << "the burning row stays";
}

// Once the goal is complete, a fire would otherwise leave the station
// burning for good with nobody able to put it out.
TEST_F(BoatStationTest, AStationWhoseGoalIsCompleteCanStillBePutOut)
{
    SetGoalTarget(1);
    Step();
    station->OnRepairDone(Handle());
    ASSERT_TRUE(StepUntil(60 * 10, [&] { return Goal().IsCompleted(); }));
    Step();
    EXPECT_FALSE(station->selectable);

    station->Ignite();
    Step();
    EXPECT_TRUE(station->selectable);
    ClickStation();
    EXPECT_EQ(station->workProgress, 0.0f) << "the job is queued";
}

} // namespace

// Time artefacts on level 1's grass beside the main building: the druids'
// digging that fades a crystal away and gives the clock back 5 % of the
// time limit with a "-N" label from the row, the relax mode where they are
// not there, and the variants without a picture.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "gui/GUI.h"
#include "npcs/TimeArtefact.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

namespace {

using Game::TimeArtefact;

class TimeArtefactTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\TimeArtefact\magic_cristal_1" type="3" x="260" y="520"/>)"
            R"(<editor name="Objects\TimeArtefact\Flowers_pink" type="3" x="660" y="540"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        crystal = TheOne<TimeArtefact>();
        AddHut();
        Step();
    }
    void TearDown() override
    {
        crystal.Release();
        QuestLevel::TearDown();
    }
    static Game::TimePanel& Clock()
    {
        return *Game::ObjectAs<Game::GUI>(Level().hud)->goalsPanel->timePanel;
    }
    static HandleOf<Game::Task> DigStep(float elapsed, float duration)
    {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("dig"), false, duration);
        step->elapsed = elapsed;
        return step;
    }
    // An artefact of the variant made by the factory, as a level would.
    static Handle Made(int32_t variant)
    {
        static Game::TimeArtefactEditor type;
        static Game::GameObjectEditor placed;
        type.Name = String("Objects\\TimeArtefact\\made_here");
        type.Variant = variant;
        return Level().CreateObject(&type, &placed);
    }

    HandleOf<TimeArtefact> crystal;
};

// The crystal's picture and key by its variant; the click is a druids' job
// with "dig" for the row's time, only the first druid's step reporting and
// the second idling 1 to 1.5 s. The first druid's start takes the clicks
// away; the fade follows the progress.
TEST_F(TimeArtefactTest, DruidsDigItAwayAndItIsNeverClickableAgain)
{
    ASSERT_TRUE(crystal);
    EXPECT_EQ(crystal->textKey, String("magic cristal info"));
    EXPECT_TRUE(crystal->image->sprite);
    EXPECT_TRUE(crystal->selectable);
    Game::ObjectInfo& row = gGame->objectsInfo.TimeArtefact;
    ASSERT_EQ(crystal->actionInfo, &row);
    const int32_t druids = row.PeopelsCost;
    row.PeopelsCost = 2;
    crystal->DoAction();
    row.PeopelsCost = druids;
    const Game::GlobalTask* job = JobOf(Level().druidTasks, crystal);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("dig"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, crystal->actionInfo->TimeCost);
    EXPECT_TRUE(PlanStep(*job, 1, 0).onFinish.IsEmpty());
    EXPECT_EQ(PlanStep(*job, 0, 1).duration, 0.0f);
    EXPECT_GE(PlanStep(*job, 1, 1).duration, 1.0f);
    EXPECT_LE(PlanStep(*job, 1, 1).duration, 1.5f);

    crystal->OnDigStarted(Handle());
    EXPECT_FALSE(crystal->selectable || crystal->hoverHighlight || crystal->acceptsTouch);
    crystal->OnDigProgress(DigStep(1.0f, 4.0f));
    EXPECT_FLOAT_EQ(crystal->fade, 0.25f);
    EXPECT_FLOAT_EQ(crystal->workProgress, 0.25f);
    crystal->OnDigFinished(Handle());
    EXPECT_EQ(crystal->fade, 1.0f);
    EXPECT_EQ(crystal->workProgress, -1.0f);
    Step(kStepsPerSecond);
    EXPECT_FALSE(crystal->selectable);
}

// With a 600 s limit the end of the digging sets 30 s to give back, the
// marker at the start; the label shows the row's time_update, 12.7 as "-12",
// centred over the artefact.
TEST_F(TimeArtefactTest, TheDiggingGivesBackFivePercentAndShowsTheRowsNumber)
{
    Clock().timeLimit = 600.0f;
    Clock().gainMarker = 40.0f;
    Game::ObjectInfo& row = gGame->objectsInfo.TimeArtefact;
    const float shown = row.TimeUpdate;
    row.TimeUpdate = 12.7f;
    crystal->OnDigFinished(Handle());
    row.TimeUpdate = shown;
    EXPECT_FLOAT_EQ(Clock().pendingGain, 30.0f);
    EXPECT_EQ(Clock().gainMarker, 0.0f);
    const std::vector<Game::FloatText*> labels = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(Spells(*labels[0], WString(u"-12")));
    EXPECT_TRUE(labels[0]->icon);
}

// In the relax mode an artefact is neither clickable nor drawn.
TEST_F(TimeArtefactTest, RelaxModeHidesItAndKeepsItOffThePointer)
{
    const Handle before = gGame->currentPlayer;
    HandleOf<Game::Player> player = Game::NewPlayer();
    player->SelectedMode = Game::Player::Relax;
    gGame->currentPlayer = player;
    const HandleOf<TimeArtefact> relaxed(Made(0));
    gGame->currentPlayer = before;
    ASSERT_TRUE(relaxed);
    EXPECT_FALSE(relaxed->selectable || relaxed->hoverHighlight || relaxed->acceptsTouch);
}

// The relax mode draws nothing; the other modes draw the picture at the
// placement with the alpha byte trunc((1 - fade) x 255).
TEST_F(TimeArtefactTest, ItFadesAsItIsDugAndIsNotDrawnInTheRelaxMode)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    const Handle before = gGame->currentPlayer;
    gGame->currentPlayer = player;
    const auto drawn = [this] {
        return DrawnAlone([this](Renderer* renderer) { crystal->Draw(renderer); });
    };
    const platform::PixelImage nothing = DrawnAlone([](Renderer*) {});
    for (const float fade : {0.0f, 0.25f, 0.5f}) {
        SCOPED_TRACE(fade);
        crystal->fade = fade;
        const auto alpha = static_cast<uint8_t>(static_cast<int>((1.0f - fade) * 255.0f));
        const platform::PixelImage expected = DrawnAlone([this, alpha](Renderer* renderer) {
            crystal->image->Draw(renderer, {260.0f, 520.0f}, Color{255, 255, 255, alpha});
        });
        player->SelectedMode = Game::Player::Normal;
        const platform::PixelImage normal = drawn();
        EXPECT_EQ(leveltest::DifferentPixels(normal, expected, 2), 0);
        EXPECT_GT(leveltest::DifferentPixels(normal, nothing, 2), 0);
        player->SelectedMode = Game::Player::Relax;
        EXPECT_EQ(leveltest::DifferentPixels(drawn(), nothing, 0), 0);
    }
    gGame->currentPlayer = before;
}

// Variants 3 and 13 have no picture: the factory makes nothing and says so.
TEST_F(TimeArtefactTest, AnUnlistedVariantIsNotMade)
{
    for (const int32_t variant : {3, 13, -1}) {
        EXPECT_TRUE(Made(variant).IsNull()) << variant;
    }
    EXPECT_NE(Log().find("Game::TimeArtefact of variant 13"), std::string::npos) << Log();
    EXPECT_FALSE(Made(12).IsNull());
}

} // namespace

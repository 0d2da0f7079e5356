// The ship that workers build: its variants, the hidden south-west ship, the
// decoration ship, and the build job from the order to the finished ship.
#include "ShipTest.h"

#include "buildings/ShipConstructable.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "metadata/Metadata.h"

namespace shiptest {
namespace {

using Game::ShipConstructable;

// Works on a ship placed through the level text or made straight from its editor. Frames are
// compared through DrawFrame with no step between the draws, so a difference comes from the fields
// changed in between.
class ShipConstructableTest : public ShipLevel {
protected:
    // Counts unequal entries of the rgba buffers, not pixels, so one pixel that changes in several
    // channels counts several times. The loop runs to a's size and indexes b with it, so both
    // frames must have the same size.
    static int Differing(const platform::PixelImage& a, const platform::PixelImage& b)
    {
        int count = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) {
            count += a.rgba[i] != b.rgba[i] ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ShipConstructableTest, EachVariantTakesItsSettingsPicturesAndDust)
{
    Load("", "");
    MetadataNative::OtherSettings& settings =
        MetadataNative::Metadata::Instance()->Objects.OtherSettings;
    struct Case {
        int32_t variant;
        MetadataNative::Ship* record;
        const char* pictures;
        bool mirrored;
        const char* dust;
        bool active;
    };
    // Variants outside 1 to 3, here 0, 4 and -1, fall back to the plain ship. Only two picture
    // folders serve all of them: the plain ship is the ne picture mirrored and the south-west ship
    // is the se picture mirrored, so folder and mirroring have to be checked together.
    const Case cases[] = {
        {0, &settings.Ship, "ne", true, "Objects\\Ship\\", true},
        {4, &settings.Ship, "ne", true, "Objects\\Ship\\", true},
        {-1, &settings.Ship, "ne", true, "Objects\\Ship\\", true},
        {1, &settings.ShipSE, "se", false, "Objects\\Ship_se\\", true},
        {2, &settings.ShipNE, "ne", false, "Objects\\ShipNE\\", true},
        {3, &settings.ShipSW, "se", true, "Objects\\Ship_sw\\", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const HandleOf<ShipConstructable> ship =
            Made<ShipConstructable, Game::ShipEditor>(c.variant, 0);
        EXPECT_EQ(ship->settings->record, c.record);
        ASSERT_EQ(ship->stageImages.Count(), 2);
        const String folder = String("data\\images\\ship\\") + String(c.pictures) + "\\";
        EXPECT_TRUE(Shows(ship->stageImages.At(0), folder + "stage_1", c.mirrored));
        EXPECT_TRUE(Shows(ship->stageImages.At(1), folder + "stage_2", c.mirrored));
        EXPECT_EQ(Game::ObjectAs<Game::Animation>(ship->stageImages.At(1))->playMode,
                  Game::Animation::PingPong);
        ASSERT_EQ(ship->buildDust.Count(), 2);
        EXPECT_EQ(Game::ObjectAs<Game::ParticlesObject>(ship->buildDust.At(1))->sourceDescriptor,
                  Game::GameObjectEditor::GetOrCreate(String(c.dust) + "Build_dust_1"));
        EXPECT_EQ(ship->active, c.active);
        // One column of the table serves both fields because variant 3 is the only one that starts
        // inactive and also the only one with a mirrored wake. The two flags are still separate
        // settings: waking the ship does not have to change its wake.
        EXPECT_EQ(ship->waveMirrored, !c.active);
        EXPECT_EQ(ship->actionInfo, &ship->stageRows.At(0));
        EXPECT_EQ(ship->textKey, String("ship stage1 info"));
    }
}

TEST_F(ShipConstructableTest, TheHiddenSouthWestShipNeitherMovesDrawsNorTakesClicks)
{
    // The path for order 0 exists, so a ship that updated would find it. That is what makes the
    // empty path further down proof that the update was skipped, and not just that there was
    // nothing to find.
    Load(Placed("ship_sw_invisible", 400, 300, 0), Path("ship_path_0", {{400, 300}, {500, 300}}));
    ShipConstructable& ship = Nth<ShipConstructable>(0);
    ASSERT_FALSE(ship.active) << "the kind's variant is 3";
    const float phase = ship.bobPhase;
    ship.SetSail(0.0f);
    const int refusals = Played("wrongclick");
    MoveTo(480, 360);
    Step();
    Click(480, 360);
    Step(20);
    EXPECT_EQ(ship.bobPhase, phase);
    EXPECT_FALSE(ship.path) << "no update, no lookup";
    EXPECT_FALSE(ship.acceptsTouch || ship.selectable);
    EXPECT_EQ(Played("wrongclick"), refusals) << "the click went past it";

    // Three frames are compared without a step between them: asleep, awake, and removed from the
    // level. The awake one must differ clearly and the removed one must match the sleeping one
    // exactly. The flag goes back to false before the removal, and the plain reference is not used
    // after it.
    const platform::PixelImage hidden = DrawFrame();
    ship.active = true;
    EXPECT_GT(Differing(hidden, DrawFrame()), 1000) << "where it stands";
    ship.active = false;
    Game::GameScreen::Remove(gGame->currentLevel, Handle(ship.ownIndex));
    EXPECT_EQ(Differing(hidden, DrawFrame()), 0) << "as if it were not there";
}

TEST_F(ShipConstructableTest, AnAwakeSouthWestShipTakesTheClick)
{
    Load(Placed("ship_sw_invisible", 400, 300, 0), "");
    ShipConstructable& ship = Nth<ShipConstructable>(0);
    ship.active = ship.selectable = true;
    const int refusals = Played("wrongclick");
    MoveTo(480, 360);
    Step();
    Click(480, 360);
    Step();
    EXPECT_EQ(Played("wrongclick"), refusals + 1) << "no worker comes: refused";
}

TEST_F(ShipConstructableTest, ADecorationShipStandsFinishedWithoutItsGoal)
{
    // The decor attribute alone makes the ship stand at its last stage. No order, worker or
    // callback is involved, which is why the goal must still read 0 at the end.
    Load(Placed("ship_se", 400, 300, 0, R"(decor="1")"), "");
    Game::GoalItem& goal = Goal(ShipConstructable::kBuildShipGoal);
    ShipConstructable& ship = Nth<ShipConstructable>(0);
    Step(5);
    EXPECT_EQ(ship.stage, 1) << "the finished ship";
    EXPECT_FALSE(ship.selectable || ship.acceptsTouch);
    EXPECT_FALSE(ship.goalLink);
    EXPECT_FALSE(ship.goalBound);
    // ApplyStage on stage 1 leaves actionInfo null when there is a single row, as ShipVoyageTest
    // shows. A decoration ship ends differently: it shows stage 1 but still points at row 0.
    EXPECT_EQ(ship.actionInfo, &ship.stageRows.At(0)) << "the row stays";
    EXPECT_EQ(goal.current, 0);
}

TEST_F(ShipConstructableTest, TheBuildJobTurnsTheHullIntoTheFinishedShip)
{
    Load(Placed("ship_se", 400, 300, 0), "");
    Game::GoalItem& goal = Goal(ShipConstructable::kBuildShipGoal);
    SetStock(100, 100, 100, 100);
    ShipConstructable& ship = Nth<ShipConstructable>(0);
    Step();
    // actionInfo points at this same row, so the change must come before DoAction, which makes one
    // work plan for each unit: a cost of 3 gives the three plans checked below.
    ship.stageRows.At(0).PeopelsCost = 3;
    ship.DoAction();
    // 0 means ordered but not begun; -1 is the value without a job, which the finish restores.
    EXPECT_EQ(ship.workProgress, 0.0f) << "queued";
    EXPECT_EQ(Level().ResourceAmounts()[1], 100 - ship.actionInfo->WoodCost);
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    const auto& job = *Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0));
    ASSERT_EQ(job.workPlans.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(i));
        ASSERT_EQ(plan.steps.Count(), 2);
        const auto& build = *Game::ObjectAs<Game::Task>(plan.steps.At(0));
        const auto& idle = *Game::ObjectAs<Game::Task>(plan.steps.At(1));
        EXPECT_EQ(build.action, String("build"));
        EXPECT_EQ(build.duration, ship.actionInfo->TimeCost);
        // Three units work on one job, but the finish may raise the stage and the goal only once,
        // so the callback sits on the first plan alone.
        EXPECT_EQ(build.onFinish.IsEmpty(), i != 0) << "only the first unit reports";
        EXPECT_EQ(idle.action, String("idle"));
        // The idle step spreads the units out: unit i waits between i and i + 0.5 seconds. Unit 0
        // is held to exactly 0, and unit 2 to between 2.0 and 2.5.
        EXPECT_GE(idle.duration, static_cast<float>(i));
        EXPECT_LE(idle.duration, i == 0 ? 0.0f : i + 0.5f);
    }

    // A step made by hand stands in for a worker's, so the callbacks can be called directly and in
    // their order: started, progress, finished. With 3 of 12 seconds elapsed, the progress is 3 /
    // 12 = 0.25.
    const HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("build"), true, 12.0f);
    ship.OnBuildStarted(step);
    EXPECT_FALSE(ship.selectable);
    EXPECT_TRUE(Game::ObjectAs<Game::ParticlesObject>(ship.buildDust.At(0))->playing);
    step->elapsed = 3.0f;
    ship.OnWorkProgress(step);
    EXPECT_EQ(ship.nextStageFade, 0.25f);
    EXPECT_EQ(ship.workProgress, 0.25f);
    // A duration of 0 gives no fraction to compute, so the fade becomes -1 instead of the result
    // of a division by zero.
    const HandleOf<Game::Task> instant = New<Game::Task>(Handle(), String("build"), true, 0.0f);
    ship.OnWorkProgress(instant);
    EXPECT_EQ(ship.nextStageFade, -1.0f) << "a step without a duration";

    const int finishes = Played("work_finish");
    ship.OnBuildFinished(step);
    // The finish moves to the next picture and sets the fade back to 0 together. With the old fade
    // kept, the new stage would start with a fade left over from the previous one.
    EXPECT_EQ(ship.stage, 1);
    EXPECT_EQ(ship.workProgress, -1.0f);
    EXPECT_EQ(ship.nextStageFade, 0.0f);
    EXPECT_FALSE(ship.selectable);
    EXPECT_FALSE(Game::ObjectAs<Game::ParticlesObject>(ship.buildDust.At(1))->playing);
    EXPECT_EQ(goal.current, 1);
    EXPECT_FALSE(ship.goalLink);
    EXPECT_EQ(Played("work_finish"), finishes + 1);
    EXPECT_EQ(ship.textKey, String("ship stage1 info")) << "kept by the finish";
}

} // namespace
} // namespace shiptest

// The air ship: its set-up, the three stages' jobs and work points, the goals
// taken up in turn, the parts fading in, and two workers building the sail.
#include "ShipTest.h"

#include "buildings/AirShip.h"
#include "buildings/BuildingWell.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundInstance.h"

#include <cmath>

namespace shiptest {
namespace {

using Game::AirShip;

constexpr int kShipX = 400;
constexpr int kShipY = 300;

class AirShipTest : public ShipLevel {
protected:
    // The extra objects go into the level text ahead of the ship; the stock of 500 each pays for
    // the stages.
    AirShip& LoadShip(const std::string& more = "")
    {
        Load(more + Placed("air_ship", kShipX, kShipY, 0), "");
        SetStock(500, 500, 500, 500);
        return Nth<AirShip>(0);
    }

    // The stage's job run through its callbacks, no worker needed.
    static void FinishStage(AirShip& ship)
    {
        // Both callbacks accept an empty handle in place of the task, and the second one moves the
        // ship on to its next stage.
        ship.OnStageStart(Handle());
        ship.OnStageDone(Handle());
    }

    // The oldest waiting worker job.
    static Game::GlobalTask& QueuedJob()
    {
        // The queue must hold a job; the tests check its count before they come here.
        return *Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0));
    }
    // Serves both for a job's lists of plans and for the steps inside one plan, as each is an
    // array of handles to tasks.
    static Game::Task& Plan(const Array<Handle>& plans, int32_t i)
    {
        return *Game::ObjectAs<Game::Task>(plans.At(i));
    }

    // Another worker at the main building's first one.
    static void AddWorker()
    {
        auto& building = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        const HandleOf<Game::Worker> worker = New<Game::Worker>();
        // The worker has to be in the level as well as in the building's own list, and the
        // building must already have a first worker to stand beside.
        Game::GameScreen::Add(gGame->currentLevel, worker);
        const Game::GameObject& first = *Game::ObjectOf(building.workers.At(0));
        worker->SetPosition({first.x + 12.0f, first.y});
        building.workers.Add(worker);
    }

    // The average colour of a 9 by 9 square of the frame round the point.
    static leveltest::Rgb Around(const platform::PixelImage& frame, int x, int y)
    {
        // Averaging 81 pixels evens out the texture of the artwork, so one tolerance serves for
        // all comparisons. The point should lie at least 4 pixels inside the frame.
        leveltest::Rgb sum{0, 0, 0};
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const leveltest::Rgb pixel = leveltest::Pixel(frame, x + dx, y + dy);
                sum.r += pixel.r;
                sum.g += pixel.g;
                sum.b += pixel.b;
            }
        }
        return {sum.r / 81, sum.g / 81, sum.b / 81};
    }
};

TEST_F(AirShipTest, ItStartsOnTheHullWithItsRowsKeysGoalAndPath)
{
    AirShip& ship = LoadShip();
    Game::GoalItem& build = Goal(AirShip::kBuildGoal);
    // The goal is fetched before this step; after it the ship must already hold its link to the
    // goal.
    Step();
    Game::ObjectsInfo& rows = gGame->objectsInfo;
    ASSERT_EQ(ship.stageCosts.Count(), 3);
    // The costs are pointers to the rows in the game's shared table, not copies of them.
    EXPECT_EQ(ship.stageCosts.At(0), &rows.AirShip0);
    EXPECT_EQ(ship.stageCosts.At(2), &rows.AirShip2);
    EXPECT_EQ(ship.actionInfo, &rows.AirShip0);
    EXPECT_EQ(ship.textKey, String("air ship 0 info"));
    EXPECT_EQ(ship.stageTextKeys.At(2), String("air ship 2 info"));
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(ship.goalLink), &build);
    EXPECT_TRUE(ship.goalBound);
    EXPECT_EQ(ship.PathName(), String("air_ship_path_0"));
    EXPECT_FALSE(ship.wave) << "no wake in the air";
    EXPECT_EQ(ship.sail->playMode, Game::Animation::PingPong);
    ASSERT_EQ(ship.buildDust.Count(), 2);
    EXPECT_EQ(Game::ObjectAs<Game::ParticlesObject>(ship.buildDust.At(1))->sourceDescriptor,
              Game::GameObjectEditor::GetOrCreate(String("Objects\\AirShip\\Build_dust_1")));
    EXPECT_EQ(ship.layer, AirShip::kLayer);

    // The hull's frame lies 16 below the placement; those 16 come off both
    // coordinates of where the parts are drawn, and the settings give x back.
    EXPECT_EQ(Corner(ship), (IntPoint{kShipX, kShipY + 16}));
    EXPECT_EQ(ship.w, 192.0f);
    EXPECT_EQ(ship.h, 176.0f);
    const FloatPoint parts = ship.PartsPoint();
    EXPECT_EQ(parts.x, static_cast<float>(kShipX));
    EXPECT_EQ(parts.y, static_cast<float>(kShipY));
}

TEST_F(AirShipTest, ItFliesWithItsOwnSoundUntilItArrives)
{
    // The path has the name the ship looks up for itself and leads 100 to the right of where it
    // stands.
    Load(Placed("air_ship", kShipX, kShipY, 0), Path("air_ship_path_0", {{400, 300}, {500, 300}}));
    AirShip& ship = Nth<AirShip>(0);
    ship.SetSail(0.0f);
    Step(10);
    ASSERT_TRUE(ship.sailSound);
    // A second reference keeps the sound alive for the last check, because the ship lets go of its
    // own on arrival.
    const ResourceRef<SoundInstance> flight = ship.sailSound;
    EXPECT_EQ(Played("air_ship_fly"), 1);
    EXPECT_EQ(Played("ship_sail"), 0);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return !ship.sailing; }));
    EXPECT_FALSE(ship.sailSound);
    EXPECT_FALSE(flight->IsPlaying()) << "stopped on arrival";
}

TEST_F(AirShipTest, EachStageSendsItsWorkersToItsOwnFourWorkPoints)
{
    AirShip& ship = LoadShip();
    Step();
    struct Case {
        int32_t stage;
        const char* step;
        int32_t firstPoint;
    };
    // Worker i of a stage goes to point 4 * stage + i, so the second worker of stage 1 gets point
    // 5. The last stage has a different work action from the first two.
    const Case cases[] = {{0, "build", 0}, {1, "build", 4}, {2, "action", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_EQ(ship.stage, c.stage);
        // These writes change the row of the current stage, so they are repeated after each
        // FinishStage has moved actionInfo on.
        ship.actionInfo->PeopelsCost = 2;
        ship.actionInfo->TimeCost = 7.0f;
        const int wood = Level().ResourceAmounts()[1];
        ship.DoAction();
        // Progress 0 means that a job exists but has not advanced; -1 means that there is none.
        EXPECT_EQ(ship.workProgress, 0.0f) << "queued";
        // The price is taken when the job is ordered, not when the work begins.
        EXPECT_EQ(Level().ResourceAmounts()[1], wood - ship.actionInfo->WoodCost);
        ASSERT_EQ(WorkerJobs().queue.Count(), 1);
        const Game::GlobalTask& job = QueuedJob();
        ASSERT_EQ(job.approachPlans.Count(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const Game::Task& approach = Plan(job.approachPlans, i);
            EXPECT_EQ(approach.workPoint, c.firstPoint + i);
            EXPECT_EQ(approach.action, String("move"));
            const Game::Task& plan = Plan(job.workPlans, i);
            ASSERT_EQ(plan.steps.Count(), 2);
            const Game::Task& work = Plan(plan.steps, 0);
            const Game::Task& idle = Plan(plan.steps, 1);
            EXPECT_EQ(work.action, String(c.step));
            EXPECT_EQ(work.duration, 7.0f);
            EXPECT_EQ(work.onProgress.IsEmpty(), i != 0) << "only worker 0 drives the stage";
            EXPECT_EQ(idle.action, String("idle"));
            EXPECT_GE(idle.duration, static_cast<float>(i));
            // Worker 0 idles for exactly 0 seconds, worker 1 for between 1 and 1.5, so they do not
            // leave in step.
            EXPECT_LE(idle.duration, i == 0 ? 0.0f : i + 0.5f);
        }
        // No worker takes this job, so it is removed and the progress put back to -1 by hand
        // before the callbacks finish the stage. The next round then starts without a job.
        WorkerJobs().queue.Clear();
        ship.workProgress = -1.0f;
        FinishStage(ship);
    }
}

TEST_F(AirShipTest, AKindWithoutTheStagesWorkPointsLetsTheWorkersChoose)
{
    AirShip& ship = LoadShip();
    Step();
    // Five: worker 0 of stage 1 has his point, worker 1 none.
    for (int i = 0; i < 5; ++i) {
        kind.EnterPoints.Add({});
    }
    ship.typeDescriptor = &kind;
    // Moves on to stage 1, whose points begin at index 4, the last of the five.
    FinishStage(ship);
    ship.actionInfo->PeopelsCost = 2;
    ship.DoAction();
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    EXPECT_EQ(Plan(QueuedJob().approachPlans, 0).workPoint, 4);
    // Worker 1 would need index 5, which is past the end; he gets -1 and the log names him.
    EXPECT_EQ(Plan(QueuedJob().approachPlans, 1).workPoint, -1);
    EXPECT_NE(Log().find("Air ship: its kind has 5 work points, none for worker 1 of stage 1"),
              std::string::npos)
        << Log();
}

TEST_F(AirShipTest, TheGoalsAdvanceInTurnAndTheFinishedShipTakesNoClicks)
{
    AirShip& ship = LoadShip();
    Game::GoalItem* goals[] = {&Goal(AirShip::kBuildGoal), &Goal(AirShip::kSailGoal),
                               &Goal(AirShip::kBalloonsGoal)};
    Step();
    auto* dust = Game::ObjectAs<Game::ParticlesObject>(ship.buildDust.At(0));
    for (int32_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(ship.goalLink), goals[stage]);
        ship.OnStageStart(Handle());
        EXPECT_TRUE(dust->playing);
        // With 2 of 8 seconds elapsed, the progress reported is 2 / 8 = 0.25.
        const HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("build"), true, 8.0f);
        step->elapsed = 2.0f;
        ship.OnStageProgress(step);
        EXPECT_EQ(ship.stageProgress, 0.25f);
        EXPECT_EQ(ship.workProgress, 0.25f);
        ship.OnStageDone(step);
        EXPECT_EQ(ship.stage, stage + 1);
        EXPECT_EQ(ship.stageProgress, 0.0f);
        EXPECT_EQ(ship.workProgress, -1.0f);
        EXPECT_FALSE(dust->playing);
        EXPECT_EQ(goals[stage]->current, 1);
        // After the last stage there is no next goal to look at, and the ship can no longer be
        // selected.
        if (stage < 2) {
            EXPECT_EQ(goals[stage + 1]->current, 0);
            EXPECT_TRUE(ship.selectable);
        }
    }
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(ship.goalLink), goals[2]) << "the link stays";
    // The cost row and the text stay at the last stage too, although stage is now 3, one past the
    // end of the rows.
    EXPECT_EQ(ship.actionInfo, &gGame->objectsInfo.AirShip2);
    EXPECT_EQ(ship.textKey, String("air ship 2 info"));
    EXPECT_FALSE(ship.selectable || ship.acceptsTouch);

    // Counted beforehand, so that only a refusal caused by this click would make a difference.
    const int refusals = Played("wrongclick");
    // Half of the hull's width of 192 across and 120 of its 176 down, well inside the ship.
    MoveTo(kShipX + 96, kShipY + 120);
    Step();
    Click(kShipX + 96, kShipY + 120);
    Step(3);
    // A click on the finished ship brings neither a job nor the refusal sound.
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(Played("wrongclick"), refusals);
    EXPECT_EQ(goals[2]->current, 1);
}

TEST_F(AirShipTest, EachPartFadesInWhileItsStageIsBuilt)
{
    AirShip& ship = LoadShip();
    Step();
    // Inside the hull's planks, the sail's cloth and the red balloon.
    const int hullX = kShipX + 96;
    const int hullY = kShipY + 135;
    const int sailX = kShipX + 96;
    const int sailY = kShipY + 70;
    const int balloonX = kShipX + 48;
    const int balloonY = kShipY + 38;
    // The reference picture has to be drawn before any progress is made; later frames are compared
    // with it.
    const platform::PixelImage bare = DrawFrame();
    const auto shows = [&](const platform::PixelImage& frame, int x, int y) {
        // A part counts as visible when its square differs from the bare picture by more than the
        // tolerance of 12.
        return !leveltest::Near(Around(frame, x, y), Around(bare, x, y), 12);
    };
    EXPECT_FALSE(shows(DrawFrame(), hullX, hullY)) << "only the fences before the job";

    const HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("build"), true, 8.0f);
    // Half of the 8 seconds, so the hull should be drawn at half strength.
    step->elapsed = 4.0f;
    ship.OnStageProgress(step);
    // Taken before the stage is finished, as the hull is fully drawn from then on.
    const leveltest::Rgb half = Around(DrawFrame(), hullX, hullY);
    FinishStage(ship);
    const platform::PixelImage hull = DrawFrame();
    const leveltest::Rgb full = Around(hull, hullX, hullY);
    const leveltest::Rgb ground = Around(bare, hullX, hullY);
    // At half strength each channel lies midway between the ground and the finished hull.
    EXPECT_TRUE(leveltest::Near(
        half, {(full.r + ground.r) / 2, (full.g + ground.g) / 2, (full.b + ground.b) / 2}, 12))
        << "half way: half the hull";
    EXPECT_TRUE(shows(hull, hullX, hullY));
    // The sail's stage has begun but has no progress yet, so nothing of the sail shows.
    EXPECT_FALSE(shows(hull, sailX, sailY));

    FinishStage(ship);
    const platform::PixelImage sail = DrawFrame();
    EXPECT_TRUE(shows(sail, sailX, sailY));
    EXPECT_FALSE(shows(sail, balloonX, balloonY));
    FinishStage(ship);
    EXPECT_TRUE(shows(DrawFrame(), balloonX, balloonY));
}

TEST_F(AirShipTest, TwoWorkersBuildTheSailAtWorkPointsFourAndFive)
{
    // The main building supplies the first worker, and AddWorker the second one that the job
    // needs.
    AirShip& ship = LoadShip(R"(<editor name="Objects\MainBuilding" type="3" x="100" y="160"/>)");
    Game::GoalItem& sailGoal = Goal(AirShip::kSailGoal);
    OpenWalkMap();
    AddWorker();
    Step();
    // Skips the hull; the two settings below then go into the sail's row.
    FinishStage(ship);
    ship.actionInfo->PeopelsCost = 2;
    ship.actionInfo->TimeCost = 2.0f;
    MoveTo(kShipX + 96, kShipY + 120);
    Step();
    Click(kShipX + 96, kShipY + 120);
    // Past the middle of the work both workers must be standing at their points; once the stage is
    // done they would be free to leave.
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return ship.stageProgress > 0.5f; }))
        << Log();
    // The level sends the nearest worker first, so either may take either point.
    const auto& building = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    for (int32_t point = 4; point <= 5; ++point) {
        SCOPED_TRACE(point);
        // The kind's points are relative to the ship's position.
        const Game::DescriptorPoint& spot = ship.typeDescriptor->EnterPoints.At(point);
        const FloatPoint wanted = {ship.x + static_cast<float>(spot.X),
                                   ship.y + static_cast<float>(spot.Y)};
        int standing = 0;
        for (const Handle& unit : building.workers) {
            const auto& worker = *Game::ObjectAs<Game::Worker>(unit);
            // A worker stands where his hot spot is, not at the corner of his picture.
            const FloatPoint foot = {worker.x + worker.GetHotSpot().x,
                                     worker.y + worker.GetHotSpot().y};
            // The comparison counts as 1 or 0, so this adds up the workers within 8 pixels of the
            // point in both directions.
            standing += std::abs(foot.x - wanted.x) < 8.0f && std::abs(foot.y - wanted.y) < 8.0f;
        }
        // Exactly one at each point also proves that the two do not share a place.
        EXPECT_EQ(standing, 1);
    }
    // Less than half of the 2 seconds of work is left, so 5 seconds are ample.
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return ship.stage == 2; }));
    EXPECT_EQ(sailGoal.current, 1);
    EXPECT_EQ(ship.textKey, String("air ship 2 info"));
}

TEST_F(AirShipTest, TheShippedShipAndTheFarmlandsWellsStandWhereTheWorkersReachThem)
{
    LoadLevel(7);
    Step();
    const std::vector<AirShip*> ships = ObjectsOf<AirShip>();
    ASSERT_EQ(ships.size(), 1u);
    // The level places the ship at 262, 462; the hull's frame again begins 16 lower.
    EXPECT_EQ(Corner(*ships[0]), (IntPoint{262, 462 + 16}));
    EXPECT_TRUE(ships[0]->reachable);
    EXPECT_TRUE(ships[0]->goalLink);

    LoadLevel(5);
    Step();
    // The level loaded before must leave no ship behind.
    EXPECT_TRUE(ObjectsOf<AirShip>().empty());
    const std::vector<Game::BuildingWell*> wells = ObjectsOf<Game::BuildingWell>();
    ASSERT_EQ(wells.size(), 3u);
    // The west bank's spring by the brook; the east bank's two wait for the
    // bridge. Each counts toward the wells goal.
    int32_t west = 0;
    for (const Game::BuildingWell* well : wells) {
        EXPECT_TRUE(well->goalLink);
        // The middle of the map at x = 640 tells the banks apart.
        if (well->x < 640.0f) {
            ++west;
            EXPECT_EQ(well->x, 540.0f);
            EXPECT_EQ(well->y, 190.0f);
            EXPECT_TRUE(well->reachable);
        } else {
            EXPECT_FALSE(well->reachable);
        }
    }
    // With three wells in all, one in the west leaves two for the east, so both branches above
    // were really checked.
    EXPECT_EQ(west, 1);
}

} // namespace
} // namespace shiptest

// The worker job queue on level 1 over an open walk map: choosing units in
// batches, the common start, voice lines, cancelling with its refund texts.
#include "../../objects/MapObjectLevel.h"

#include "buildings/House.h"
#include "buildings/ShuttleStation.h"
#include "framework/core/ObjectTable.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "units/navigation/PathMap.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

// A job passes through the manager in steps, driven here by calling Update by hand. Enqueue puts
// it in the queue, and Update gives the front job idle units with their approach plans. Once it
// has enough, a later Update hands out the work plans and moves it to active, where it stays until
// its units have arrived. The units do not walk in these tests, so arrival is set through their
// flags.
class TaskManagerTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        OpenWalkMap();
        Level().objects.Clear();
        target = Put<Clickable>({800.0f, 400.0f, 10.0f, 10.0f});
    }

    // A job for the target wanting n units: one approach and one work plan each.
    HandleOf<Game::GlobalTask> NewJob(int n, const Handle& at)
    {
        HandleOf<Game::GlobalTask> job = New<Game::GlobalTask>();
        job->target = at;
        // This counts down as units join, so it says how many are still missing and not how many
        // the job has.
        job->unitsNeeded = n;
        for (int i = 0; i < n; ++i) {
            // The plans name no unit yet, as it is not known who will take them. With n = 0 both
            // lists stay empty.
            job->approachPlans.Add(New<Game::Task>(Handle(), at));
            HandleOf<Game::Task> work = New<Game::Task>(Handle());
            work->steps.Add(Game::NewNamedTask(String("idle"), Handle(), 1.0f));
            job->workPlans.Add(work);
        }
        return job;
    }

    HandleOf<Game::MainBuilding> Workers(int n, int busy)
    {
        // The idle workers come first in the list: with n = 3 and busy = 2 worker 0 is free and
        // workers 1 and 2 are not.
        HandleOf<Game::MainBuilding> building = AddWorkers(n, busy);
        for (int i = 0; i < n; ++i) {
            Game::ObjectOf(building->workers.At(i))->SetPosition({300.0f + 50.0f * i, 400.0f});
        }
        return building;
    }

    // The reference does not keep the worker alive; the building's list does, so the building must
    // outlast its use.
    static Game::Worker& Unit(const Game::MainBuilding& building, int i)
    {
        return *Game::ObjectAs<Game::Worker>(building.workers.At(i));
    }

    HandleOf<Clickable> target;
};

TEST_F(TaskManagerTest, AJobWaitsForItsUnitsInBatchesAndTheLaterJobWaitsBehindIt)
{
    HandleOf<Game::MainBuilding> building = Workers(3, 2);
    HandleOf<Game::GlobalTask> job = NewJob(3, target);
    HandleOf<Game::GlobalTask> later = NewJob(1, Put<Clickable>({200, 200, 10, 10}));
    Game::GlobalTaskManager& jobs = WorkerJobs();
    jobs.Enqueue(job);
    jobs.Enqueue(job);
    jobs.Enqueue(later);
    ASSERT_EQ(jobs.queue.Count(), 2) << "no handle twice";

    // Comparing this number before and after an Update shows whether a random number was drawn in
    // it.
    const uint32_t state = ObjectTable::Instance->randomState;
    jobs.Update(0.017f);
    EXPECT_EQ(ObjectTable::Instance->randomState, state) << "the first of a batch draws nothing";
    EXPECT_EQ(job->units.Count(), 1);
    // One of three has been found, so two are missing and needsUnits stays set, which keeps the
    // job at the front as the current one.
    EXPECT_EQ(job->unitsNeeded, 2);
    EXPECT_EQ(job->needsUnits, 1);
    EXPECT_EQ(jobs.current, Handle(job));
    EXPECT_EQ(Unit(*building, 0).runQueue.Count(), 1);
    EXPECT_FALSE(Unit(*building, 0).assignedStepsDone);

    jobs.Update(0.017f);
    EXPECT_EQ(job->units.Count(), 1) << "nobody else is idle";
    EXPECT_EQ(later->units.Count(), 0) << "only the front job is served";

    // Both are freed before the same Update, which takes them as one batch and completes the job.
    Unit(*building, 1).busy = false;
    Unit(*building, 2).busy = false;
    jobs.Update(0.017f);
    EXPECT_EQ(job->units.Count(), 3);
    EXPECT_EQ(job->approachPlans.Count(), 0);
    EXPECT_EQ(job->needsUnits, 0);
    // This is the generator moved on by exactly one step, with the unsigned product wrapping at 32
    // bits. A second draw would give another number.
    EXPECT_EQ(ObjectTable::Instance->randomState, state * 214013u + 2531011u)
        << "one draw, for the second of the batch";
}

TEST_F(TaskManagerTest, UnitsStartTogetherOnceAllHaveArrived)
{
    HandleOf<Game::MainBuilding> building = Workers(2, 0);
    HandleOf<Game::GlobalTask> job = NewJob(2, target);
    Game::GlobalTaskManager& jobs = WorkerJobs();
    jobs.Enqueue(job);
    // Both units are found in this one call, but the job is not sent off until the next, so the
    // sound count is read between the two.
    jobs.Update(0.017f);
    const int played = Played("worker_onmyway");
    jobs.Update(0.017f);
    EXPECT_EQ(Played("worker_onmyway"), played + 1);
    EXPECT_EQ(jobs.queue.Count(), 0);
    ASSERT_EQ(jobs.active.Count(), 1);
    EXPECT_FALSE(jobs.current);
    EXPECT_EQ(Unit(*building, 0).runQueue.Count(), 2) << "approach, then work";

    // The two flags stand for a unit that has arrived and waits for the others. With one of two
    // there, the Update must leave its hold alone.
    Unit(*building, 0).assignedStepsDone = true;
    Unit(*building, 0).holdAtLastStep = true;
    jobs.Update(0.017f);
    EXPECT_EQ(jobs.active.Count(), 1) << "the first to arrive holds";
    EXPECT_TRUE(Unit(*building, 0).holdAtLastStep);
    Unit(*building, 1).assignedStepsDone = true;
    Unit(*building, 1).holdAtLastStep = true;
    // With the last unit in place the same call releases both holds and drops the job from the
    // active list.
    jobs.Update(0.017f);
    EXPECT_EQ(jobs.active.Count(), 0);
    EXPECT_FALSE(Unit(*building, 0).holdAtLastStep);
    EXPECT_FALSE(Unit(*building, 1).holdAtLastStep);
    EXPECT_FALSE(jobs.CancelTasksOf(target)) << "a pruned job can no longer be cancelled";
}

TEST_F(TaskManagerTest, AJobThatNeedsNobodyIsDispatchedSilently)
{
    Workers(1, 0);
    HandleOf<Game::GlobalTask> job = NewJob(0, target);
    WorkerJobs().Enqueue(job);
    const int played = Played("worker_onmyway");
    // The first call sends the job off; the second finds no unit to wait for and drops it.
    WorkerJobs().Update(0.017f);
    WorkerJobs().Update(0.017f);
    EXPECT_EQ(job->units.Count(), 0);
    EXPECT_EQ(WorkerJobs().active.Count(), 0) << "dispatched, then pruned";
    EXPECT_EQ(Played("worker_onmyway"), played);
}

TEST_F(TaskManagerTest, VoiceLinesFollowTheTargetAndPlayerSwitchesThemOff)
{
    HandleOf<Game::House> building = Put<Game::House>({100, 100, 10, 10});
    Game::ShuttleStationEditor stationKind;
    // The station is given a pointer to this descriptor, which is declared first and so outlives
    // it.
    stationKind.Variant = 1;
    HandleOf<Game::ShuttleStation> station = New<Game::ShuttleStation>(&stationKind, nullptr);
    Game::GlobalTask job;
    job.target = building;
    EXPECT_EQ(Game::VoiceLineOf(job), String("worker_will_build"));
    // The states pile up from here without being reset, so each check also shows which one wins:
    // broken over a building half done, and demolishing over broken.
    building->buildProgress = 0.5f;
    EXPECT_EQ(Game::VoiceLineOf(job), String("worker_onmyway"));
    building->broken = true;
    EXPECT_EQ(Game::VoiceLineOf(job), String("worker_will_fix"));
    building->demolishing = true;
    job.forDruids = 1;
    EXPECT_EQ(Game::VoiceLineOf(job), String("druid_onmyway"));
    job.target = station;
    // A station with no repair progress gets the worker's line although the job is still marked
    // for druids. The mark counts again once the repair has begun.
    EXPECT_EQ(Game::VoiceLineOf(job), String("worker_will_fix"));
    station->repairProgress = 0.25f;
    EXPECT_EQ(Game::VoiceLineOf(job), String("druid_onmyway"));

    Workers(1, 0);
    HandleOf<Game::Player> player = New<Game::Player>();
    // The switch silences the line and nothing else: the job is still sent off and becomes active.
    player->DisableVoices = true;
    gGame->currentPlayer = player;
    WorkerJobs().Enqueue(NewJob(1, target));
    const int played = Played("worker_onmyway");
    WorkerJobs().Update(0.017f);
    WorkerJobs().Update(0.017f);
    EXPECT_EQ(WorkerJobs().active.Count(), 1);
    EXPECT_EQ(Played("worker_onmyway"), played);
}

TEST_F(TaskManagerTest, CancellingRefundsAndStacksTheTextsAtTheMainBuilding)
{
    HandleOf<Game::MainBuilding> building = Workers(1, 0);
    // At x 100 with a width of 40 the building's middle is at 120, where the texts are expected to
    // be centred.
    building->SetPosition({100.0f, 200.0f});
    building->w = 40.0f;
    SetStock(0, 0, 0, 0);
    HandleOf<Game::GlobalTask> job = NewJob(1, target);
    job->cost.FoodProfit = 3;
    job->cost.WoodProfit = 4;
    // A cost of zero gets no text and leaves no gap either: the silver takes the third place, two
    // steps below the food.
    job->cost.StoneProfit = 0;
    job->cost.SilverProfit = 2;
    WorkerJobs().Enqueue(job);
    // One Update gives the job its unit but does not send it off, so the cancelling meets a job
    // that is still in the queue and current.
    WorkerJobs().Update(0.017f);
    const size_t before = ObjectsOf<Game::FloatText>().size();
    EXPECT_TRUE(WorkerJobs().CancelTasksOf(target));
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{3, 4, 0, 2}));
    EXPECT_EQ(WorkerJobs().queue.Count(), 0);
    EXPECT_FALSE(WorkerJobs().current);
    // The approach plan is gone from the run queue, and the single task left leads to the main
    // building.
    const auto& home = Unit(*building, 0).runQueue;
    ASSERT_EQ(home.Count(), 1) << "the unit dropped its work and only walks home";
    EXPECT_EQ(HandleOf<Game::Task>(home.At(0))->finalTarget, Level().mainBuilding);
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), before + 3) << "no text for the stone";
    const float step = static_cast<float>(gGame->defaultFont->lineHeight) + 5.0f;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[before + i]->x + texts[before + i]->w / 2, 120.0f);
        EXPECT_NEAR(texts[before + i]->y + texts[before + i]->h / 2, 200.0f + step * i, 0.5f);
        EXPECT_TRUE(texts[before + i]->colour == (Color{0, 255, 0, 255}));
    }
    // The job left the manager with the first call, so a second one finds nothing to cancel.
    EXPECT_FALSE(WorkerJobs().CancelTasksOf(target));
}

} // namespace
} // namespace mapobjecttest

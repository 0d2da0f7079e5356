/*
 * Turns a click on a house into queued worker jobs and handles what the workers report back.
 * StartCollect and StartUpgradeJob pay first, then give each needed unit an approach plan and a
 * work plan, and queue the whole as one job. Only the first unit's step carries callbacks, so the
 * result is applied once however many workers come. Between order and finish workProgress is 0 or
 * more, which the rest of the house reads as busy; the finish handlers set it back to -1.
 */
#include "buildings/House.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "objects/Animation.h"
#include "objects/CostGroups.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

namespace Game {

namespace {

// A queued house job's record: the units and the paid amounts for a refund,
// resources in the order food, wood, stone, silver.
HandleOf<GlobalTask> NewHouseJob(const Handle& house, int32_t units,
                                 const std::array<int32_t, 4>& paid)
{
    HandleOf<GlobalTask> job(NewGlobalTask());
    job->target = house;
    job->unitsNeeded = units;
    job->cost.FoodProfit = paid[0];
    job->cost.WoodProfit = paid[1];
    job->cost.StoneProfit = paid[2];
    job->cost.SilverProfit = paid[3];
    return job;
}

// Needs a current level: the queue belongs to it.
void QueueWorkerJob(const HandleOf<GlobalTask>& job)
{
    ObjectAs<GlobalTaskManager>(Level::Current()->workerTasks)->Enqueue(job);
}

} // namespace

void House::StartCollect()
{
    ClearActionUI();
    // Marks the house busy from the click on, before a worker arrives. The production timer stops
    // and the collect sign hides while this is not negative.
    workProgress = 0.0f;
    busyIcon = NewAnimation("data\\images\\gui\\icons\\grab_load");
    Level& level = *Level::Current();
    const Handle self(ownIndex);
    const ObjectInfo& row = *actionInfo;
    level.SpendResources(&row, kCollectCost, self);
    // Stores the amounts just spent, so the record and the payment must come from the same row and
    // cost group.
    HandleOf<GlobalTask> job =
        NewHouseJob(self, row.PeoplesCollectCost, CostOf(row, kCollectCost).resources);
    for (int32_t i = 0; i < job->unitsNeeded; ++i) {
        job->approachPlans.Add(New<Task>(Handle(), self));
        HandleOf<Task> plan = New<Task>(Handle());
        HandleOf<Task> fetch(NewActionTask(Handle(), row.TimeCollectCost, false));
        fetch->currentTarget = self;
        if (i == 0) {
            // A collection that takes no time gets no progress callback, and workProgress stays at
            // 0 until OnCollectDone.
            if (row.TimeCollectCost > 0.0f) {
                fetch->onProgress = Delegate(ownIndex, &BuildingObject::OnWorkProgress);
            }
            fetch->onFinish = Delegate(ownIndex, &House::OnCollectDone);
        }
        plan->steps.Add(fetch);
        plan->steps.Add(New<Task>(Handle(), level.mainBuilding, String("carry")));
        job->workPlans.Add(plan);
    }
    QueueWorkerJob(job);
}

void House::OnCollectDone(Handle step)
{
    // Undoes one LandBatch: one batch off the counter and the same row's profits off the stock.
    // That works only while actionInfo is still the row that produced the batch; OnUpgradeFinished
    // is where it changes.
    pendingBatches -= 1;
    workProgress = -1.0f;
    const ObjectInfo& row = *actionInfo;
    storedInfo.WoodProfit -= row.WoodProfit;
    storedInfo.FoodProfit -= row.FoodProfit;
    storedInfo.StoneProfit -= row.StoneProfit;
    storedInfo.SilverProfit -= row.SilverProfit;
    if (!HasStock()) {
        ShowCollectIcon(false);
    }
    const auto* task = ObjectAs<Task>(step);
    // The step may no longer lead to a worker; the stock is still reduced then, and only the
    // worker's part is left out.
    if (auto* worker = task != nullptr ? ObjectAs<Worker>(task->unit) : nullptr) {
        worker->ShowResourceGain(row, Handle(ownIndex), true);
    }
    ReportExperience(String("action_collect_resources"));
}

void House::StartUpgradeJob()
{
    workProgress = 0.0f;
    busyIcon = NewAnimation("data\\images\\gui\\icons\\builds_load");
    const Handle self(ownIndex);
    // Dereferenced without a test, so an upgrade row must exist. DoAction comes here only after
    // CanUpgrade.
    const ObjectInfo& next = *upgradeInfo;
    Level::Current()->SpendResources(&next, kBuildCost, self);
    HandleOf<GlobalTask> job =
        NewHouseJob(self, next.PeopelsCost, CostOf(next, kBuildCost).resources);
    for (int32_t i = 0; i < job->unitsNeeded; ++i) {
        job->approachPlans.Add(New<Task>(Handle(), self));
        HandleOf<Task> plan = New<Task>(Handle());
        HandleOf<Task> hammer(NewNamedTask(String("build"), Handle(), next.TimeCost));
        hammer->currentTarget = self;
        // One reporting worker is enough: with three hammering, the other two would otherwise
        // raise the step again.
        if (i == 0) {
            hammer->onStart = Delegate(ownIndex, &House::OnUpgradeStart);
            hammer->onProgress = Delegate(ownIndex, &House::OnUpgradeProgress);
            hammer->onFinish = Delegate(ownIndex, &House::OnUpgradeFinished);
        }
        plan->steps.Add(hammer);
        job->workPlans.Add(plan);
    }
    QueueWorkerJob(job);
}

void House::OnUpgradeStart(Handle)
{
    pulseTimer = 99.0f;
    upgradeWorking = true;
    if (upgradeDust) {
        StartUpgradeDust(*upgradeDust);
    }
}

void House::OnUpgradeProgress(Handle step)
{
    OnWorkProgress(step);
    // Restarting the timer at each blow lets DrawBody replay the pulse; Update counts it up in
    // between.
    if (IsHammerBlow(step)) {
        pulseTimer = 0.0f;
    }
}

void House::OnUpgradeFinished(Handle)
{
    workProgress = -1.0f;
    upgradeWorking = false;
    if (upgradeDust) {
        upgradeDust->Stop();
    }
    CelebrateUpgrade();
    // The new row takes effect here, so the next batch already uses its period, profits and slots.
    actionInfo = upgradeInfo;
    batchLimit = actionInfo->SlotsNumber;
    // This and the goal choice below read the old step, so they must stay above the increment.
    // From step 1 the key ends in "_2" and the next goal is 44 plus the kind; from step 2 it ends
    // in "_3" and no goal follows.
    const String upgradeKey = KindText("action_upgrade_house", step == 1 ? "_2" : "_3");
    ReportExperience(upgradeKey);
    // Advances the goal of the step just built, so it has to run before goalLink is replaced.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink = step == 1 ? Handle(LevelGoal(kSecondUpgradeGoal + kindNumber)) : Handle();
    PlayEffectSound("house_upgrade_finish", {x, y});
    step += 1;
    // Needs the raised step. After the last upgrade it leaves upgradeInfo null.
    SelectUpgradeRow();
}

} // namespace Game

#include "units/tasks/WorkOrder.h"

#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

namespace Game {

namespace {

// Unit i's plan: the work steps, then a wait of 0 for the first unit and
// i + up to half a second for the others, or a carry, or both.
Handle NewWorkPlan(const Handle& target, std::span<const WorkStep> steps, int32_t i)
{
    HandleOf<Task> plan = New<Task>(Handle());
    for (const WorkStep& step : steps) {
        HandleOf<Task> work(NewActionTask(Handle(), step.duration, step.workBonus));
        work->action = step.action;
        work->currentTarget = target;
        if (i == 0 || step.everyUnitReports) {
            work->onStart = step.onStart;
            work->onProgress = step.onProgress;
            work->onFinish = step.onFinish;
        }
        plan->steps.Add(work);
    }
    const WorkStep& last = steps.back();
    if (last.idleAfter && (!last.carryTo || last.idleBeforeCarry)) {
        const float wait = i == 0 ? 0.0f : static_cast<float>(i) + Random::Float(0.0f, 0.5f);
        plan->steps.Add(NewNamedTask(String("idle"), Handle(), wait));
    }
    if (last.carryTo) {
        plan->steps.Add(New<Task>(Handle(), last.carryTo, String(last.carryAction)));
    }
    return plan;
}

} // namespace

HandleOf<GlobalTask> OrderStandardJob(MapObject& object, const ObjectInfo& row,
                                      const WorkStep& step)
{
    return OrderStandardJob(object, row, std::span<const WorkStep>(&step, 1));
}

HandleOf<GlobalTask> OrderStandardJob(MapObject& object, const ObjectInfo& row,
                                      std::span<const WorkStep> steps)
{
    const WorkStep& step = steps.front();
    object.ClearActionUI();
    object.workProgress = 0.0f;
    Level& level = *Level::Current();
    const Handle target(object.ownIndex);
    level.SpendResources(&row, step.costKind, target);
    HandleOf<GlobalTask> job(NewGlobalTask());
    job->target = target;
    job->forDruids = object.usesDruids ? 1 : 0;
    const CostGroup group = CostOf(row, step.costKind);
    job->unitsNeeded = group.people;
    const std::array<int32_t, 4> paid = group.resources;
    job->cost.FoodProfit = paid[0];
    job->cost.WoodProfit = paid[1];
    job->cost.StoneProfit = paid[2];
    job->cost.SilverProfit = paid[3];
    for (int32_t i = 0; i < job->unitsNeeded; ++i) {
        job->approachPlans.Add(step.carryApproach ? New<Task>(Handle(), target, String("carry"))
                                                  : New<Task>(Handle(), target));
        job->workPlans.Add(NewWorkPlan(target, steps, i));
    }
    const Handle& manager = object.usesDruids ? level.druidTasks : level.workerTasks;
    ObjectAs<GlobalTaskManager>(manager)->Enqueue(job);
    return job;
}

} // namespace Game

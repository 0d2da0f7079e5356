/*
 * Turns a map object's action into a paid job for a group of units and queues it for druids or
 * workers. OrderStandardJob first times a druid's cast if a step needs one, then has NewPaidJob
 * spend the resources and set the unit count, adds one approach plan and one work plan per unit,
 * and hands the job to QueueJob. NewPaidJob and QueueJob can also be called separately by code
 * that builds its own plans. The current level supplies the stock, the huts and both task
 * managers, so it must exist before a job is ordered.
 */
#include "units/tasks/WorkOrder.h"

#include "buildings/DruidHut.h"
#include "engine/config/Log.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/Animation.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "objects/OrientedAnimation.h"
#include "units/people/Druid.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

#include <algorithm>

namespace Game {

namespace {

// The step's length: its own, or its plays of a druid's cast cycle.
float StepDuration(const WorkStep& step, float castLength)
{
    // With a cycle of 1.2 seconds and castPlays 3, the step lasts 3.6 seconds and its own duration
    // is ignored.
    return step.druidCast ? castLength * static_cast<float>(step.castPlays) : step.duration;
}

// Unit i's plan: the work steps, then a wait of 0 for the first unit and
// i + up to half a second for the others (or the step's own wait), or a
// carry, or both.
Handle NewWorkPlan(const Handle& target, std::span<const WorkStep> steps, int32_t i,
                   float castLength)
{
    HandleOf<Task> plan = New<Task>(Handle());
    for (const WorkStep& step : steps) {
        HandleOf<Task> work(
            NewActionTask(Handle(), StepDuration(step, castLength), step.workBonus));
        work->action = step.druidCast ? String("cast") : step.action;
        work->currentTarget = target;
        // Callbacks go to unit 0 alone by default, so a job with three units reports each step
        // once, not three times.
        if (i == 0 || step.everyUnitReports) {
            work->onStart = step.onStart;
            work->onProgress = step.onProgress;
            work->onFinish = step.onFinish;
        }
        plan->steps.Add(work);
    }
    // Only the last step's idle and carry fields are read; those of earlier steps have no effect.
    // The span must hold at least one step.
    const WorkStep& last = steps.back();
    const auto idle = [&] {
        // Units 0, 1 and 2 wait 0, 1.0 to 1.5 and 2.0 to 2.5 seconds, so their ranges never
        // overlap. An idleSeconds of 0 still counts as set.
        const float wait = last.idleSeconds ? *last.idleSeconds
                           : i == 0         ? 0.0f
                                            : static_cast<float>(i) + Random::Float(0.0f, 0.5f);
        plan->steps.Add(NewNamedTask(String("idle"), Handle(), wait));
    };
    // With a carry and both idle flags set, the plan ends idle, carry, idle, and each idle draws
    // its own random wait.
    if (last.idleAfter && (!last.carryTo || last.idleBeforeCarry)) {
        idle();
    }
    if (last.carryTo) {
        plan->steps.Add(last.carryTask(Handle(), last.carryTo));
        if (last.idleAfter && last.idleAfterCarry) {
            idle();
        }
    }
    return plan;
}

} // namespace

WorkStep ClearingStep(const ObjectInfo& row, const char* action, bool carryHome)
{
    WorkStep work;
    work.action = String(action);
    work.duration = row.TimeCost;
    if (carryHome) {
        // Without a main building this handle is empty, and the plan then ends with the plain idle
        // step.
        work.carryTo = Level::Current()->mainBuilding;
        work.idleBeforeCarry = true;
    }
    return work;
}

std::optional<float> ActionCycle(const ActiveObject& unit, const char* action)
{
    Handle set;
    unit.animations.Find(String(action), set);
    const auto* facings = ObjectAs<OrientedAnimation>(set);
    const Animation* look = facings != nullptr ? facings->Slot(0) : nullptr;
    if (look == nullptr || !look->sprite || look->sprite->FrameCount() <= 0) {
        return std::nullopt;
    }
    // Twelve frames of 0.1 seconds give a cycle of 1.2 seconds.
    return static_cast<float>(look->sprite->FrameCount()) * look->frameTime;
}

std::optional<float> DruidCastLength(const Level& level)
{
    return DruidActionCycle(level, "cast");
}

std::optional<float> DruidActionCycle(const Level& level, const char* action)
{
    for (const Handle& hut : level.druidHuts) {
        const auto* home = ObjectAs<DruidHut>(hut);
        const auto* druid = home != nullptr ? ObjectAs<Druid>(home->druid) : nullptr;
        if (druid == nullptr) {
            continue;
        }
        // A druid without this animation does not end the search; the next hut is tried.
        if (const std::optional<float> cycle = ActionCycle(*druid, action)) {
            return cycle;
        }
    }
    return std::nullopt;
}

HandleOf<GlobalTask> OrderStandardJob(MapObject& object, const ObjectInfo& row,
                                      const WorkStep& step)
{
    return OrderStandardJob(object, row, std::span<const WorkStep>(&step, 1));
}

HandleOf<GlobalTask> OrderStandardJob(MapObject& object, const ObjectInfo& row,
                                      std::span<const WorkStep> steps)
{
    Level& level = *Level::Current();
    float castLength = 0.0f;
    // This check comes before NewPaidJob, so a refusal leaves the stock, the action display and
    // the work progress untouched.
    if (std::any_of(steps.begin(), steps.end(), [](const WorkStep& s) { return s.druidCast; })) {
        const std::optional<float> cycle = DruidCastLength(level);
        if (!cycle) {
            LogPrintf("Work order: no druid of the level's huts can cast; \"%s\" refused",
                      object.textKey.Chars());
            object.MarkRefused();
            return {};
        }
        castLength = *cycle;
    }
    const WorkStep& step = steps.front();
    HandleOf<GlobalTask> job = NewPaidJob(object, row, step.costKind);
    const Handle target(object.ownIndex);
    // Both lists grow together, so entry i of each belongs to the same unit.
    for (int32_t i = 0; i < job->unitsNeeded; ++i) {
        job->approachPlans.Add(step.carryApproach ? NewCarryTask(Handle(), target)
                                                  : NewTaskToTarget(Handle(), target));
        job->workPlans.Add(NewWorkPlan(target, steps, i, castLength));
    }
    // Queued last, once the job holds its plans for every unit.
    QueueJob(object, job);
    return job;
}

HandleOf<GlobalTask> NewPaidJob(MapObject& object, const ObjectInfo& row, int32_t costKind)
{
    Level& level = *Level::Current();
    object.ClearActionUI();
    object.workProgress = 0.0f;
    const Handle target(object.ownIndex);
    // The spent amounts rise over the main building, where the stock is kept;
    // a level without one shows them over the object.
    level.SpendResources(&row, costKind, level.mainBuilding ? level.mainBuilding : target);
    HandleOf<GlobalTask> job(NewGlobalTask());
    job->target = target;
    job->forDruids = object.usesDruids ? 1 : 0;
    // Must use the same row and cost kind as the spending above, so that the recorded cost matches
    // what was paid.
    const CostGroup group = CostOf(row, costKind);
    job->unitsNeeded = group.people;
    const std::array<int32_t, 4> paid = group.resources;
    job->cost.FoodProfit = paid[0];
    job->cost.WoodProfit = paid[1];
    job->cost.StoneProfit = paid[2];
    job->cost.SilverProfit = paid[3];
    return job;
}

void QueueJob(const MapObject& object, const HandleOf<GlobalTask>& job)
{
    const Level& level = *Level::Current();
    // The same flag sets forDruids in NewPaidJob, so the job's mark and its queue agree.
    const Handle& manager = object.usesDruids ? level.druidTasks : level.workerTasks;
    ObjectAs<GlobalTaskManager>(manager)->Enqueue(job);
}

} // namespace Game

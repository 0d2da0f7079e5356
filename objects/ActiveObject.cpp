/*
 * Runs a unit's queue of nested tasks, one leaf step at a time. Plans are put together on the
 * composition stack, moved to runQueue, and worked off by Update through RunStep. A step first
 * walks its route, if it has one, then plays its action until its time is used up, and is then
 * removed from its list. Callbacks stored in the tasks and the virtual hooks report starts and
 * ends. The holdAtLastStep flag keeps a finished step in place until the queue is cleared.
 */
#include "objects/ActiveObject.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/main/GameMain.h"
#include "framework/main/TerrainKinds.h"
#include "framework/render/Math.h"
#include "objects/MapObject.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// Above a time scale of 1 the sets play half as fast again.
constexpr float kFastAnimation = 1.5f;

Task& TaskOf(const Handle& handle)
{
    // The handle must refer to a Task; the reference returned does not keep it alive, so the
    // caller has to hold a handle.
    return *HandleOf<Task>(handle).Get();
}

LevelMap* CurrentWalkGrid()
{
    // Null while there is no level or no map; the callers then skip registration or treat the leg
    // as straight.
    const auto* level = ObjectAs<GameScreen>(gGame->currentLevel);
    return level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
}

void UnregisterFromLevel(const Handle& step)
{
    if (LevelMap* map = CurrentWalkGrid()) {
        map->UnregisterTask(step);
    }
}

// The level path of a route point's ref; none for a straight leg or a path
// the level does not have.
HandleOf<Spline> PathOfRef(int32_t ref)
{
    // A backward ref is the path's number plus kBackward, so the remainder gives the same number
    // for both directions.
    const int32_t number = ref % RoutePoint::kBackward;
    LevelMap* map = ref >= 0 ? CurrentWalkGrid() : nullptr;
    return map != nullptr && number < map->GetSplineCount() ? map->GetSpline(number)
                                                            : HandleOf<Spline>();
}

float SpeedFactorOf(int32_t kind)
{
    // The kind indexes the terrain table, so it is checked against both ends first.
    if (kind < 0 || kind >= kTerrainKindCount) {
        throw ProgramError("route point of an unknown terrain kind");
    }
    return TerrainKinds[kind].speedFactor;
}

Handle& LastOf(Array<Handle>& list)
{
    if (list.Count() == 0) {
        throw ProgramError("no task is being put together");
    }
    return list.At(list.Count() - 1);
}

} // namespace

ActiveObject::ActiveObject()
{
    SetDefaults();
}

ActiveObject::~ActiveObject() = default;

void ActiveObject::SetDefaults()
{
    walkSpeed = 175.0f;
    direction = 4;
    splineDistance = 0.0f;
    currentStep.Release();
    held = false;
    workSpeedFactor = 1.0f;
    assignedStepsDone = true;
    holdAtLastStep = false;
}

Handle ActiveObject::NewTask()
{
    // The new task goes on top of a stack: with A and then B begun, steps go to B until it is
    // submitted, then to A again, and B is queued ahead of A.
    Handle task = New<Task>(Handle(ownIndex));
    composition.Add(task);
    OnTaskQueued(task);
    return task;
}

Handle ActiveObject::AddToComposition(Handle step)
{
    TaskOf(LastOf(composition)).steps.Add(step);
    OnTaskQueued(step);
    return step;
}

Handle ActiveObject::AddStep()
{
    // Called only for its check: without a task begun it throws before a step is created. The
    // other overloads do the same.
    LastOf(composition);
    return AddToComposition(New<Task>(Handle(ownIndex)));
}

Handle ActiveObject::AddStep(const Handle& target)
{
    LastOf(composition);
    return AddToComposition(New<Task>(Handle(ownIndex), target));
}

Handle ActiveObject::AddStep(const Handle& target, const String& action)
{
    LastOf(composition);
    return AddToComposition(New<Task>(Handle(ownIndex), target, action));
}

Handle ActiveObject::AddStep(const Handle& target, int32_t workPoint)
{
    LastOf(composition);
    return AddToComposition(New<Task>(Handle(ownIndex), target, workPoint));
}

Handle ActiveObject::AddStep(const String& action, bool workBonus, float duration)
{
    LastOf(composition);
    return AddToComposition(New<Task>(Handle(ownIndex), action, workBonus, duration));
}

void ActiveObject::SubmitTask()
{
    // Copied, not referenced, because the next line removes the element. OnTaskQueued sees a task
    // twice, on creation and on submission, but a step once.
    const Handle task = LastOf(composition);
    composition.RemoveAt(composition.Count() - 1);
    runQueue.Add(task);
    OnTaskQueued(task);
}

void ActiveObject::AssignTask(Handle task, float)
{
    runQueue.Clear();
    assignedStepsDone = false;
    Task& job = TaskOf(task);
    job.unit = Handle(ownIndex);
    for (const Handle& step : job.steps) {
        TaskOf(step).unit = Handle(ownIndex);
    }
    // A job without steps serves as its own last step, so the unit is still held and the flag
    // still set.
    Task& last = job.steps.Count() > 0 ? TaskOf(LastOf(job.steps)) : job;
    last.onUnitStart = Delegate(ownIndex, &ActiveObject::HoldAtLastStep);
    last.onUnitFinish = Delegate(ownIndex, &ActiveObject::MarkAssignedStepsDone);
    runQueue.Add(task);
}

void ActiveObject::ExecuteTask(Handle task)
{
    Task& job = TaskOf(task);
    if (job.steps.Count() == 0) {
        throw ProgramError("a job without steps");
    }
    for (const Handle& step : job.steps) {
        TaskOf(step).unit = Handle(ownIndex);
    }
    // With a single step both callbacks land on that step, so the plan starts and finishes with
    // it.
    TaskOf(job.steps.At(0)).onUnitStart = Delegate(ownIndex, &ActiveObject::OnPlanStarted);
    TaskOf(LastOf(job.steps)).onUnitFinish = Delegate(ownIndex, &ActiveObject::OnPlanFinished);
    runQueue.Add(task);
}

void ActiveObject::HoldAtLastStep(Handle)
{
    holdAtLastStep = true;
}

void ActiveObject::MarkAssignedStepsDone(Handle)
{
    assignedStepsDone = true;
}

void ActiveObject::ClearRunQueue()
{
    while (runQueue.Count() > 0) {
        UnregisterFromLevel(runQueue.At(0));
        runQueue.RemoveAt(0);
    }
    holdAtLastStep = false;
}

float ActiveObject::GetRouteLength(const Array<RoutePoint>& route) const
{
    if (route.Count() == 0) {
        return 0.0f;
    }
    // Legs along a level path also count as straight lines. From a foot point at (0, 0) through
    // (3, 4) and (3, 10) the length is 5 + 6 = 11.
    const FloatPoint hot = GetHotSpot();
    float fromX = x + hot.x;
    float fromY = y + hot.y;
    float length = 0.0f;
    for (const RoutePoint& point : route) {
        const float dx = static_cast<float>(point.x) - fromX;
        const float dy = static_cast<float>(point.y) - fromY;
        length += Math::Sqrt(dx * dx + dy * dy);
        fromX = static_cast<float>(point.x);
        fromY = static_cast<float>(point.y);
    }
    return length;
}

int32_t ActiveObject::DirectionOf(float dx, float dy)
{
    // The angle runs clockwise from straight up, and acos covers only the right half, so a
    // leftward dx mirrors it. For (1, 0) the angle is a quarter turn, sector 2; for (-1, 0) three
    // quarters, sector 6. The displacement must not be zero, since the length divides.
    const float length = Math::Sqrt(dx * dx + dy * dy);
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float c = std::clamp(-dy / length, -1.0f, 1.0f);
    float a = static_cast<float>(std::acos(static_cast<double>(c)));
    if (dx < 0.0f) {
        a = Math::TwoPi - a;
    }
    return DirectionOfSector(a / Math::TwoPi * 8.0f);
}

int32_t ActiveObject::DirectionOfSector(float sector)
{
    const float below = Math::Floor(sector);
    // 2.5 gives 2 and 2.6 gives 3; 7.6 rounds up to 8, which wraps to 0.
    const auto r = static_cast<int32_t>(sector - below > 0.5f ? Math::Ceil(sector) : below);
    return r >= 8 ? r - 8 : r;
}

void ActiveObject::OnRemove(Handle)
{
    Unlink();
}

void ActiveObject::Unlink()
{
    currentStep.Release();
    runQueue.Clear();
    composition.Clear();
}

void ActiveObject::Update(float dt)
{
    // The step runs before the animation advances, so a new direction or set takes effect in the
    // same update.
    if (runQueue.Count() > 0) {
        RunStep(dt);
    }
    if (animationSet) {
        // With a factor of 2 and dt 0.1 the set advances by 0.3. Factors below 1 slow the work but
        // not the set.
        animationSet->Advance(direction,
                              workSpeedFactor > 1.0f ? workSpeedFactor * dt * kFastAnimation : dt);
    }
}

void ActiveObject::RunStep(float dt)
{
    // The parent is held, so its sub-step list stays while callbacks run.
    Handle parent;
    Handle handle = runQueue.At(0);
    // Goes down to the first leaf. Once a job's own steps have all been removed, the job itself is
    // the leaf and runs like a step before it leaves runQueue.
    while (TaskOf(handle).steps.Count() > 0) {
        parent = handle;
        handle = TaskOf(parent).steps.At(0);
    }
    Array<Handle>& list = parent ? TaskOf(parent).steps : runQueue;
    currentStep = handle;
    Task& step = TaskOf(handle);
    if (!step.started) {
        StartStep(step, handle);
    }
    if (step.planRoute != 0 && step.route.Count() > 0) {
        Walk(step, dt);
    }
    // Walking is over only when planRoute is cleared; while it is set, even with an empty route,
    // the action waits. On arrival the action begins in the same update, with the full dt.
    if (step.planRoute != 0) {
        return;
    }
    if (step.actionStarted == 0) {
        BeginAction(step, handle);
    }
    RunAction(step, handle, list, dt);
}

void ActiveObject::StartStep(Task& step, const Handle& handle)
{
    if (step.planRoute != 0) {
        step.PlanRoute();
        if (LevelMap* map = CurrentWalkGrid()) {
            map->RegisterTask(handle);
        }
        // A walking step reports its start here and again from BeginAction, so start handlers must
        // accept a second call.
        FireStart(step, handle);
    }
    step.started = 1;
}

void ActiveObject::FireStart(Task& step, const Handle& handle)
{
    step.onStart.Invoke(handle);
    step.onUnitStart.Invoke(handle);
    OnStepStarted(handle);
}

void ActiveObject::Walk(Task& step, float dt)
{
    // The terrain of the first point sets the stride for the whole update. At speed 175, dt 0.1
    // and factor 1 it is 17.5; a first leg of 10 leaves 7.5 for the next.
    float stride = walkSpeed * dt * SpeedFactorOf(step.route.At(0).kind);
    while (stride > 0.0f && step.route.Count() > 0) {
        if (WalkToward(step, stride)) {
            break;
        }
    }
    // WalkToward releases the path at each point reached, so the layer falls back to 0 off a path.
    const Spline* spline = currentSpline.Get();
    layer = spline != nullptr && spline->metadata != nullptr ? spline->metadata->Layer : 0;
}

// A point on a level path is reached along the path (from its far end for a
// backward ref) once the rest of the path fits in the stride.
bool ActiveObject::WalkToward(Task& step, float& stride)
{
    const RoutePoint point = step.route.At(0);
    float dx = static_cast<float>(point.x) - x;
    float dy = static_cast<float>(point.y) - y;
    float distance = Math::Sqrt(dx * dx + dy * dy);
    const HandleOf<Spline> spline = PathOfRef(point.splineRef);
    if (spline) {
        currentSpline = spline;
        splineRef = point.splineRef;
        splineKind = point.kind;
        // Taken before this stride is added: on a path of 100 with 90 walked, 10 remain, so a
        // stride of 15 arrives with 5 left over.
        const float remaining = std::max(spline->length - splineDistance, 0.0f);
        splineDistance += stride;
        const bool backward = point.splineRef >= RoutePoint::kBackward;
        // Backward legs measure from the far end: 30 walked on a path of 100 is the point at 70.
        const FloatPoint at =
            spline->GetPointAt(backward ? spline->length - splineDistance : splineDistance);
        // The path is followed by the hot spot, so it is subtracted to get the object's own
        // position.
        const FloatPoint hot = GetHotSpot();
        dx = at.x - hot.x - x;
        dy = at.y - hot.y - y;
        distance = remaining;
    }
    if (stride >= distance) {
        // Lands exactly on the point, so rounding does not build up from leg to leg. The walked
        // distance must restart at 0 for the next path.
        x = static_cast<float>(point.x);
        y = static_cast<float>(point.y);
        stride -= distance;
        step.route.RemoveAt(0);
        splineDistance = 0.0f;
        currentSpline.Release();
        if (step.route.Count() > 0) {
            return false;
        }
        SelectAnimation(idleAnimation);
        // Lets RunStep go on to the action.
        step.planRoute = 0;
        return true;
    }
    // A zero displacement has no direction: the facing stays.
    if (dx != 0.0f || dy != 0.0f) {
        direction = DirectionOf(dx, dy);
    }
    // On a path dx and dy are already this stride's displacement. On a straight leg they span the
    // whole way and are scaled down; distance exceeds the stride here, so it is not zero.
    if (!spline) {
        dx = dx / distance * stride;
        dy = dy / distance * stride;
    }
    x += dx;
    y += dy;
    Handle set;
    // The step's own action set wins over the walking set; if neither is found the current one
    // stays.
    if (animations.Find(step.action, set) || animations.Find(walkAnimation, set)) {
        animationSet = HandleOf<OrientedAnimation>(set);
    }
    return true;
}

void ActiveObject::SelectAnimation(const String& action)
{
    Handle set;
    // An unknown name leaves the current set playing.
    if (animations.Find(action, set)) {
        animationSet = HandleOf<OrientedAnimation>(set);
    }
}

void ActiveObject::BeginAction(Task& step, const Handle& handle)
{
    step.actionStarted = 1;
    // A negative facing keeps the direction the walk ended with.
    if (step.facing >= 0) {
        direction = step.facing;
    }
    if (!step.action.IsEmpty()) {
        // Saved before the switch so that RunAction can put it back; an empty action saves
        // nothing, and RunAction makes the same test.
        step.savedAnimation = animationSet;
        SelectAnimation(step.action);
        if (animationSet) {
            animationSet->currentDirection = direction;
        }
    }
    FireStart(step, handle);
}

void ActiveObject::RunAction(Task& step, const Handle& handle, Array<Handle>& list, float dt)
{
    // With a factor of 2 and dt 0.1, a duration of 0.9 is reached on the fifth update. A zero
    // duration ends on the first.
    step.elapsed += workSpeedFactor * dt;
    if (step.elapsed < step.duration) {
        step.onProgress.Invoke(handle);
        return;
    }
    // Capped so that the last progress report shows exactly the full duration.
    step.elapsed = step.duration;
    step.onProgress.Invoke(handle);
    step.onFinish.Invoke(handle);
    step.onUnitFinish.Invoke(handle);
    OnTaskEnded(handle);
    if (!held && !step.action.IsEmpty()) {
        animationSet = HandleOf<OrientedAnimation>(step.savedAnimation);
    }
    // The held step stays in its list, so later updates come through here and repeat its callbacks
    // until ClearRunQueue drops it and resets the flag.
    if (holdAtLastStep) {
        return;
    }
    currentStep.Release();
    // The callbacks above may have changed the list, so the step is looked up instead of being
    // taken as the first.
    if (const int32_t at = list.IndexOf(handle); at >= 0) {
        list.RemoveAt(at);
    }
    UnregisterFromLevel(handle);
}

void ActiveObject::Draw(Renderer* renderer)
{
    if (animationSet) {
        animationSet->Draw(renderer, {x, y}, Handle(ownIndex));
    }
}

void ActiveObject::OnTaskQueued(Handle) {}

void ActiveObject::ClearWorkLoad() {}

void ActiveObject::ReservedHook() {}

void ActiveObject::OnPlanStarted(Handle) {}

void ActiveObject::OnStepStarted(Handle) {}

void ActiveObject::OnTaskEnded(Handle step)
{
    // Runs before RunAction restores the saved set, so it is the action's set that is rewound.
    if (animationSet) {
        animationSet->Reset();
    }
    // A held unit still occupies its work point, so the slot stays taken.
    if (holdAtLastStep) {
        return;
    }
    const Task& ended = TaskOf(step);
    auto* target = ObjectAs<MapObject>(ended.finalTarget);
    // A negative workPoint means no slot to free, and the upper bound keeps the index inside the
    // target's slots.
    if (target != nullptr && ended.workPoint >= 0 &&
        ended.workPoint < target->workerSlots.Count()) {
        target->workerSlots.At(ended.workPoint) = false;
    }
}

void ActiveObject::OnPlanFinished(Handle) {}

} // namespace Game

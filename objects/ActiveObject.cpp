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
#include "units/LevelMap.h"
#include "units/Spline.h"
#include "units/Task.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kFullTurn = 6.2831855f;
// Above a time scale of 1 the sets play half as fast again.
constexpr float kFastAnimation = 1.5f;

Task& TaskOf(const Handle& handle)
{
    return *HandleOf<Task>(handle).Get();
}

LevelMap* WalkMapOf(const Handle& screen)
{
    const auto* game = ObjectAs<GameScreen>(screen);
    return game != nullptr ? ObjectAs<LevelMap>(game->levelMap) : nullptr;
}

void UnregisterFromLevel(const Handle& step)
{
    if (LevelMap* map = WalkMapOf(gGame->currentLevel)) {
        map->UnregisterTask(step);
    }
}

float SpeedFactorOf(int32_t kind)
{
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
    occupied = false;
    timeScale = 1.0f;
    ready = true;
    holding = false;
}

Handle ActiveObject::NewTask()
{
    Handle task = New<Task>(Handle(ownIndex));
    composition.Add(task);
    OnTaskQueued(task);
    return task;
}

Handle ActiveObject::AddToComposition(Handle step)
{
    TaskOf(LastOf(composition)).subSteps.Add(step);
    OnTaskQueued(step);
    return step;
}

Handle ActiveObject::AddStep()
{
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

Handle ActiveObject::AddStep(const String& action, bool bonus, float duration)
{
    LastOf(composition);
    return AddToComposition(New<Task>(Handle(ownIndex), action, bonus, duration));
}

void ActiveObject::SubmitTask()
{
    const Handle task = LastOf(composition);
    composition.RemoveAt(composition.Count() - 1);
    runQueue.Add(task);
    OnTaskQueued(task);
}

void ActiveObject::AssignTask(Handle task)
{
    runQueue.Clear();
    ready = false;
    Task& job = TaskOf(task);
    job.unit = Handle(ownIndex);
    for (const Handle& step : job.subSteps) {
        TaskOf(step).unit = Handle(ownIndex);
    }
    Task& last = job.subSteps.Count() > 0 ? TaskOf(LastOf(job.subSteps)) : job;
    last.unitStartHook = Delegate(ownIndex, &ActiveObject::HoldOn);
    last.unitEndHook = Delegate(ownIndex, &ActiveObject::MarkReady);
    runQueue.Add(task);
}

void ActiveObject::ExecuteTask(Handle task)
{
    Task& job = TaskOf(task);
    if (job.subSteps.Count() == 0) {
        throw ProgramError("a job without steps");
    }
    for (const Handle& step : job.subSteps) {
        TaskOf(step).unit = Handle(ownIndex);
    }
    TaskOf(job.subSteps.At(0)).unitStartHook =
        Delegate(ownIndex, &ActiveObject::OnFirstStepStarted);
    TaskOf(LastOf(job.subSteps)).unitEndHook = Delegate(ownIndex, &ActiveObject::OnLastStepEnded);
    runQueue.Add(task);
}

void ActiveObject::HoldOn(Handle)
{
    holding = true;
}

void ActiveObject::MarkReady(Handle)
{
    ready = true;
}

void ActiveObject::ClearRunQueue()
{
    while (runQueue.Count() > 0) {
        UnregisterFromLevel(runQueue.At(0));
        runQueue.RemoveAt(0);
    }
    holding = false;
}

float ActiveObject::GetRouteLength(const Array<RoutePoint>& route) const
{
    if (route.Count() == 0) {
        return 0.0f;
    }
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
    const float length = Math::Sqrt(dx * dx + dy * dy);
    const float c = std::clamp(-dy / length, -1.0f, 1.0f);
    float a = static_cast<float>(std::acos(static_cast<double>(c)));
    if (dx < 0.0f) {
        a = kFullTurn - a;
    }
    return DirectionOfSector(a / kFullTurn * 8.0f);
}

int32_t ActiveObject::DirectionOfSector(float sector)
{
    const float below = Math::Floor(sector);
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
    if (runQueue.Count() > 0) {
        RunStep(dt);
    }
    if (animationSet) {
        animationSet->Advance(direction, timeScale > 1.0f ? timeScale * dt * kFastAnimation : dt);
    }
}

void ActiveObject::RunStep(float dt)
{
    // The parent is held, so its sub-step list stays while callbacks run.
    Handle parent;
    Handle handle = runQueue.At(0);
    while (TaskOf(handle).subSteps.Count() > 0) {
        parent = handle;
        handle = TaskOf(parent).subSteps.At(0);
    }
    Array<Handle>& list = parent ? TaskOf(parent).subSteps : runQueue;
    currentStep = handle;
    Task& step = TaskOf(handle);
    if (!step.started) {
        StartStep(step, handle);
    }
    if (step.walking && step.route.Count() > 0) {
        Walk(step, dt);
    }
    if (step.walking) {
        return;
    }
    if (!step.actionBegun) {
        BeginAction(step, handle);
    }
    RunAction(step, handle, list, dt);
}

void ActiveObject::StartStep(Task& step, const Handle& handle)
{
    if (step.walking) {
        step.PlanRoute();
        if (LevelMap* map = WalkMapOf(gGame->currentLevel)) {
            map->RegisterTask(handle);
        }
        FireStart(step, handle);
    }
    step.started = true;
}

void ActiveObject::FireStart(Task& step, const Handle& handle)
{
    step.onStart.Invoke(handle);
    step.unitStartHook.Invoke(handle);
    OnTaskStarted(handle);
}

void ActiveObject::Walk(Task& step, float dt)
{
    float budget = walkSpeed * dt * SpeedFactorOf(step.route.At(0).kind);
    while (budget > 0.0f && step.route.Count() > 0) {
        if (WalkToward(step, budget)) {
            break;
        }
    }
    const Spline* spline = currentSpline.Get();
    layer = spline != nullptr && spline->metadata != nullptr ? spline->metadata->Layer : 0;
}

bool ActiveObject::WalkToward(Task& step, float& budget)
{
    const RoutePoint point = step.route.At(0);
    float dx = static_cast<float>(point.x) - x;
    float dy = static_cast<float>(point.y) - y;
    float distance = Math::Sqrt(dx * dx + dy * dy);
    const bool backward = point.spline >= RoutePoint::kBackward;
    const int32_t number = backward ? point.spline - RoutePoint::kBackward : point.spline;
    const LevelMap* map = number >= 0 ? WalkMapOf(gGame->currentScreen) : nullptr;
    const HandleOf<Spline> spline = map != nullptr ? map->GetSpline(number) : HandleOf<Spline>();
    if (spline) {
        currentSpline = spline;
        const float length = spline->GetLength();
        const float remaining = std::max(length - splineDistance, 0.0f);
        splineDistance += budget;
        const FloatPoint at =
            spline->GetPointAt(backward ? length - splineDistance : splineDistance);
        const FloatPoint hot = GetHotSpot();
        dx = at.x - hot.x - x;
        dy = at.y - hot.y - y;
        distance = remaining;
    }
    if (budget >= distance) {
        x = static_cast<float>(point.x);
        y = static_cast<float>(point.y);
        budget -= distance;
        step.route.RemoveAt(0);
        splineDistance = 0.0f;
        currentSpline.Release();
        if (step.route.Count() > 0) {
            return false;
        }
        SelectAnimation(idleAnimation);
        step.walking = false;
        return true;
    }
    // A zero displacement has no direction: the facing stays.
    if (dx != 0.0f || dy != 0.0f) {
        direction = DirectionOf(dx, dy);
    }
    if (!spline) {
        dx = dx / distance * budget;
        dy = dy / distance * budget;
    }
    x += dx;
    y += dy;
    Handle set;
    if (animations.Find(step.action, set) || animations.Find(walkAnimation, set)) {
        animationSet = HandleOf<OrientedAnimation>(set);
    }
    return true;
}

void ActiveObject::SelectAnimation(const String& action)
{
    Handle set;
    if (animations.Find(action, set)) {
        animationSet = HandleOf<OrientedAnimation>(set);
    }
}

void ActiveObject::BeginAction(Task& step, const Handle& handle)
{
    step.actionBegun = true;
    if (step.facing >= 0) {
        direction = step.facing;
    }
    if (!step.action.IsEmpty()) {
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
    step.elapsed += timeScale * dt;
    if (step.elapsed < step.duration) {
        step.onProgress.Invoke(handle);
        return;
    }
    step.elapsed = step.duration;
    step.onProgress.Invoke(handle);
    step.onEnd.Invoke(handle);
    step.unitEndHook.Invoke(handle);
    OnTaskEnded(handle);
    if (!occupied && !step.action.IsEmpty()) {
        animationSet = HandleOf<OrientedAnimation>(step.savedAnimation);
    }
    if (holding) {
        return;
    }
    currentStep.Release();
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

void ActiveObject::DropWorkLoad() {}

void ActiveObject::SpareOperation() {}

void ActiveObject::OnFirstStepStarted(Handle) {}

void ActiveObject::OnTaskStarted(Handle) {}

void ActiveObject::OnTaskEnded(Handle step)
{
    if (animationSet) {
        animationSet->Reset();
    }
    if (holding) {
        return;
    }
    const Task& ended = TaskOf(step);
    auto* target = ObjectAs<MapObject>(ended.finalTarget);
    if (target != nullptr && ended.workPoint >= 0 && ended.workPoint < target->workSlots.Count()) {
        target->workSlots.At(ended.workPoint) = false;
    }
}

void ActiveObject::OnLastStepEnded(Handle) {}

Handle NewMoveTask(const Handle& unit, const Handle& target)
{
    return New<Task>(unit, target, String("move"));
}

Handle NewActionTask(const Handle& unit, float duration)
{
    return New<Task>(unit, String("action"), true, duration);
}

Handle NewNamedTask(const Handle& unit, const String& action, float duration)
{
    return New<Task>(unit, action, true, duration);
}

} // namespace Game

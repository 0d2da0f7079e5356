/*
 * Runs a walker's frame and the hooks around its tasks. Update resets the speed, lets a filling or
 * emptying balloon end the frame early, then either counts down a wait or sets dust and movement
 * mode before the base update, and closes with the idle check. The mode comes from the current
 * spline or the terrain under the hot spot and is written into the current task's action, while
 * savedAction keeps the former one. Task callbacks lead to virtual hooks such as EnterMainBuilding
 * and LeaveMainBuilding, empty here, which Worker fills in.
 */
#include "units/people/Human.h"

#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/GameplayFactors.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/TerrainKinds.h"
#include "framework/media/Resources.h"
#include "objects/MapObject.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kHumanRunDustSpeed = 175.0f;
constexpr float kHumanWalkDustSpeed = 140.0f;
constexpr float kHumanMaxWait = 5.0f;
constexpr float kHumanIdleBeforeHome = 2.0f;
constexpr int32_t kHumanWaterGroup = 3;
constexpr int32_t kHumanInsideGroup = 4;

PathMap* HumanPathMap()
{
    const auto* screen = gGame != nullptr ? ObjectAs<GameScreen>(gGame->currentLevel) : nullptr;
    auto* grid = screen != nullptr ? ObjectAs<LevelMap>(screen->levelMap) : nullptr;
    return grid != nullptr ? grid->pathMap.Get() : nullptr;
}

int32_t HumanTerrainKindAt(IntPoint point)
{
    PathMap* map = HumanPathMap();
    return map != nullptr ? map->CellAt(map->PointToCell(point)).value : 0;
}

int32_t HumanTerrainGroupOf(int32_t kind)
{
    return kind >= 0 && kind < kTerrainKindCount ? TerrainKinds[kind].group : 0;
}

String HumanSplineName(const HandleOf<Spline>& spline)
{
    return spline && spline->metadata != nullptr ? spline->metadata->Name : String();
}

// Only the first point counts: a path that starts on land and crosses water later does not pass
// this test.
bool HumanPathStartsOnWater(const Spline& path)
{
    return path.points.Count() > 0 &&
           HumanTerrainGroupOf(HumanTerrainKindAt(path.points.At(0))) == kHumanWaterGroup;
}

Task* HumanStepOf(const Handle& handle)
{
    return HandleOf<Task>(handle).Get();
}

HandleOf<ParticlesObject> NewHumanEffect(const char* path, bool registers)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(String(path), nullptr, registers));
}

ResourceRef<SoundSample> HumanSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

} // namespace

// The name is tested before the terrain, so an "air_path" that starts on water is still flown.
PathMode PathModeOf(const Spline& path)
{
    const String name = path.metadata != nullptr ? path.metadata->Name : String();
    if (name.StartsWith(String("air_path"))) {
        return PathMode::Air;
    }
    if (name.StartsWith(String("shuttle_forward")) || name.StartsWith(String("shuttle_back"))) {
        return PathMode::Ferry;
    }
    return HumanPathStartsOnWater(path) ? PathMode::Boat : PathMode::Foot;
}

Human::Human()
{
    walkSpeed = WorkerWalkSpeed;
    w = 128.0f;
    h = 128.0f;
    ferryBag = New<Animation>(
        Resources::GetSpriteAnimation(String("Data\\Images\\kelvor\\ferry_bag")), false, false);
    collectEffect = NewHumanEffect("data\\particles\\collect_resource.pyro", true);
    runDust = NewHumanEffect("data\\particles\\worker_run.pyro", false);
    walkDust = NewHumanEffect("data\\particles\\worker_normal_walk.pyro", false);
    enterSound = HumanSound("building_ppl_in");
    leaveSound = HumanSound("building_ppl_out");
    collectSound = HumanSound("worker_collect");
    buildingCollectSound = HumanSound("worker_collect_building");
}

Human::~Human() = default;

void Human::OnAdd(Handle screen)
{
    ActiveObject::OnAdd(screen);
    GameScreen::Add(screen, runDust);
    GameScreen::Add(screen, walkDust);
}

void Human::OnRemove(Handle screen)
{
    ActiveObject::OnRemove(screen);
    GameScreen::Remove(screen, runDust);
    GameScreen::Remove(screen, walkDust);
}

void Human::Update(float dt)
{
    // TakeMode lowers walkSpeed later in the frame, so full speed has to be set again here, or a
    // walker would stay slow after leaving a boat.
    UpdateWalkSpeed();
    const int32_t kind = TerrainUnderFoot();
    if (!StepBalloon(dt)) {
        return;
    }
    // Held walkers stand here even with the timer at 0. The clamp also caps long waits: 8 seconds
    // become 5 on the first frame.
    if (waitTimer != 0.0f || held) {
        waitTimer = std::clamp(waitTimer - dt, 0.0f, kHumanMaxWait);
    } else {
        UpdateDust(kind);
        UpdateMovementMode(kind);
        ActiveObject::Update(dt);
    }
    Handle set;
    // When an air path ends, the mode update above picks the walking set while the blend is still
    // 1. Putting the air set back keeps the balloon in view while the following frames empty it,
    // as those return early and leave animationSet alone.
    if (balloonBlend > 0.0f && animations.Find(String("air"), set)) {
        animationSet = HandleOf<OrientedAnimation>(set);
    }
    CheckIdle(dt);
}

int32_t Human::TerrainUnderFoot() const
{
    const FloatPoint spot = GetHotSpot();
    return HumanTerrainKindAt({static_cast<int32_t>(x + spot.x), static_cast<int32_t>(y + spot.y)});
}

int32_t Human::TerrainKindAt(IntPoint point)
{
    return HumanTerrainKindAt(point);
}

int32_t Human::TerrainGroupUnderFoot() const
{
    return HumanTerrainGroupOf(TerrainUnderFoot());
}

// The blend moves by dt, so a full change takes one second, and the frame that reaches 0 or 1
// still returns false. Update then skips the wait, the mode choice and the base update, so
// balloonMode is not chosen anew halfway through.
bool Human::StepBalloon(float dt)
{
    if (balloonMode && balloonBlend < 1.0f) {
        balloonBlend = std::clamp(balloonBlend + dt, 0.0f, 1.0f);
        StopDust();
        if (!balloonUpPlayed) {
            PlayBalloonSound("balloon_blow_up");
            balloonUpPlayed = true;
            balloonDownPlayed = false;
        }
        return false;
    }
    if (!balloonMode && balloonBlend > 0.0f) {
        balloonBlend = std::clamp(balloonBlend - dt, 0.0f, 1.0f);
        StopDust();
        if (!balloonDownPlayed) {
            PlayBalloonSound("balloon_blow_down");
            balloonDownPlayed = true;
            balloonUpPlayed = false;
        }
        return false;
    }
    return true;
}

void Human::PlayBalloonSound(const char* name)
{
    // Other walkers ride balloons silently.
    if (dynamic_cast<Worker*>(this) == nullptr && dynamic_cast<Druid*>(this) == nullptr) {
        return;
    }
    if (auto sound = Resources::GetSound(String(name))) {
        sound->PlayAt({x, y}, false);
    }
}

bool Human::DustMayShow() const
{
    const Task* step = HumanStepOf(currentStep);
    if (!outside || layer < -1 || step == nullptr || step->planRoute != 1 ||
        step->route.Count() == 0) {
        return false;
    }
    if (!currentSpline) {
        return true;
    }
    const String name = HumanSplineName(currentSpline);
    return name.FindString(String("shuttle_forward")) >= 0 &&
           name.FindString(String("shuttle_back")) >= 0;
}

void Human::UpdateDust(int32_t kind)
{
    if (!DustMayShow()) {
        StopDust();
        return;
    }
    // With walkSpeed 175, a factor of 1.2 gives 210 and run dust, 1.0 gives 175 and walk dust, and
    // 0.7 gives 122.5 and none.
    const float effective = TerrainKinds[kind].speedFactor * walkSpeed;
    ParticlesObject* shown = effective > kHumanRunDustSpeed     ? runDust.Get()
                             : effective >= kHumanWalkDustSpeed ? walkDust.Get()
                                                                : nullptr;
    // Both stop first, so at most one of the two runs afterwards.
    StopDust();
    if (shown != nullptr) {
        const FloatPoint spot = GetHotSpot();
        shown->anchor = {x + spot.x, y + spot.y};
        shown->Start(0.0f);
    }
}

void Human::StopDust()
{
    runDust->Stop();
    walkDust->Stop();
}

void Human::UpdateMovementMode(int32_t kind)
{
    Task* step = HumanStepOf(currentStep);
    if (step == nullptr || step->planRoute == 0) {
        return;
    }
    const PathMode mode = currentSpline ? PathModeOf(*currentSpline) : PathMode::Foot;
    const bool hidden = HumanTerrainGroupOf(kind) == kHumanInsideGroup;
    onWater = currentSpline ? HumanPathStartsOnWater(*currentSpline)
                            : HumanTerrainGroupOf(kind) == kHumanWaterGroup;
    balloonMode = mode == PathMode::Air;
    if (balloonMode) {
        TakeMode("air", 75.0f);
    } else if (mode == PathMode::Ferry) {
        TakeMode("ferry", 50.0f);
    } else if (onWater) {
        TakeMode("boat", 70.0f);
    } else if (!savedAction.IsEmpty()) {
        // No special mode holds now, so the step gets its former action back, and the saved one is
        // emptied, ready for the next mode.
        step->action = savedAction;
        savedAction = String();
        ferryingWithLoad = false;
    }
    outside = !hidden;
    Handle set;
    // An action without a set falls back to the walking set; if that is missing too, the present
    // set stays.
    if (animations.Find(step->action, set) || animations.Find(walkAnimation, set)) {
        animationSet = HandleOf<OrientedAnimation>(set);
    }
}

void Human::TakeMode(const char* action, float share)
{
    Task& step = *HumanStepOf(currentStep);
    // This runs on each frame of the mode. Saving just while savedAction is empty keeps the second
    // frame from storing "air" or "boat" as the action to go back to.
    if (savedAction.IsEmpty()) {
        savedAction = step.action.IsEmpty() ? walkAnimation : step.action;
    }
    // When a step with the action "carry" boards, savedAction is "carry", the step shows "ferry",
    // and the flag lets DrawFigure add the bag.
    if (String(action) == String("ferry") && savedAction == String("carry")) {
        ferryingWithLoad = true;
    }
    step.action = String(action);
    // The share is the speed at a WorkerWalkSpeed of 175 and scales with it: a boat's 70 becomes
    // 140 at 350.
    walkSpeed = WorkerWalkSpeed * share / 175.0f;
    StopDust();
}

void Human::CheckIdle(float dt)
{
    if (runQueue.Count() != 0 || busy || sentHome || !outside) {
        return;
    }
    // A negative timer means not started: the first idle frame sets 2 seconds, later ones count
    // down, and StopWork runs once it falls below zero. StopWork sets sentHome, which keeps this
    // from running again until AssignTask clears it.
    idleTimer = idleTimer < 0.0f ? kHumanIdleBeforeHome : idleTimer - dt;
    if (idleTimer < 0.0f) {
        StopWork();
    }
}

void Human::Draw(Renderer* renderer)
{
    if (outside && balloonBlend == 0.0f) {
        ActiveObject::Draw(renderer);
    }
    if (walkSpeed >= kHumanRunDustSpeed && balloonBlend == 0.0f) {
        DrawDust(renderer);
    }
}

void Human::AssignTask(Handle task, float delay)
{
    ActiveObject::AssignTask(std::move(task), delay);
    busy = true;
    sentHome = false;
    idleTimer = -1.0f;
    // A unit still inside waits the delay on top of a wait already running.
    if (!outside) {
        waitTimer += delay;
    }
}

void Human::OnPlanStarted(Handle step)
{
    LeaveMainBuilding(std::move(step));
}

void Human::OnStepStarted(Handle step)
{
    LeaveMainBuilding(std::move(step));
}

void Human::OnTaskEnded(Handle step)
{
    ActiveObject::OnTaskEnded(step);
    EnterMainBuilding(std::move(step));
}

void Human::OnPlanFinished(Handle step)
{
    EnterMainBuilding(std::move(step));
    if (!held) {
        busy = false;
    }
}

void Human::UpdateWalkSpeed()
{
    walkSpeed = WorkerWalkSpeed;
}

void Human::Wait(float seconds)
{
    waitTimer = seconds;
    busy = true;
}

void Human::OnWaitDone(Handle) {}
void Human::ReturnToBase(const String&) {}
void Human::OnReturnedToBase(Handle) {}
void Human::OnWorkStepDone(Handle) {}
void Human::EnterMainBuilding(Handle) {}
void Human::LeaveMainBuilding(Handle) {}

void Human::StopWork()
{
    ClearRunQueue();
    busy = IsCarrying();
    sentHome = true;
}

// The length of the wait is not in the step. Update withholds the base update while waitTimer
// runs, so the queued step gets its turn after the wait.
void Human::QueueWaitDoneStep()
{
    const Handle step = AddStep();
    HumanStepOf(step)->onStart = Delegate(ownIndex, &Human::OnWaitDoneAdapter);
    OnTaskQueued(step);
}

Handle Human::AddReturnStep(const Handle& home, const String& action)
{
    const Handle step = AddStep(home, action);
    Task& task = *HumanStepOf(step);
    task.onStart = Delegate(ownIndex, &Human::OnReturnedToBaseAdapter);
    task.duration = 0.5f;
    return step;
}

// The walk goes to the back of the queue, so Worker::StopWork empties the queue first. If the load
// was already delivered on arrival, the finish callback finds nothing carried and adds nothing.
void Human::WalkHome(MapObject& home)
{
    home.ClearWorkerSlots();
    HandleOf<Task> walk = New<Task>(Handle(ownIndex), Handle(home.ownIndex));
    walk->onFinish = Delegate(ownIndex, &Human::DeliverResourcesAdapter);
    runQueue.Add(Handle(walk));
}

void Human::OnWaitDoneAdapter(Handle step)
{
    OnWaitDone(std::move(step));
}

void Human::OnReturnedToBaseAdapter(Handle step)
{
    OnReturnedToBase(std::move(step));
}

void Human::OnWorkStepDoneAdapter(Handle step)
{
    OnWorkStepDone(std::move(step));
}

void Human::DeliverResourcesAdapter(Handle step)
{
    DeliverResources(std::move(step));
}

} // namespace Game

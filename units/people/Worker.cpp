/*
 * Gives the walker its worker images, sounds and home building. The constructor loads images and
 * sounds, Update wraps Human::Update with the work bonus before it and frame sounds and footprints
 * after it, and Draw adds the empty boat beneath the rider. The step and plan hooks of Human lead
 * to LeaveMainBuilding and EnterMainBuilding, which flip outside, move the door and, on entering,
 * deliver the load. When the idle time runs out, StopWork queues a walk home.
 */
#include "units/people/Worker.h"

#include "buildings/MainBuilding.h"
#include "descriptors/KindEditor.h"
#include "flow/GameScreen.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"

#include <array>

namespace Game {

namespace {

constexpr float kWorkerBaseFrameTime = 0.05f;
constexpr float kWorkerNormalSpeed = 175.0f;
// Boat and water sets: the data hold n, nw, w, sw and s.
constexpr std::array<const char*, 5> kWorkerWaterFacings = {"n", "nw", "w", "sw", "s"};
constexpr std::array<Human::FootFrame, 2> kWorkerFootFrames = {{{1, 1}, {6, -1}}};

// A row plays its sound when the step's action has this name and the current set is at this frame.
// The sound is a pointer to a member, so the table can be constant while each worker holds its own
// references.
struct WorkerFrameSound {
    const char* action;
    int32_t frame;
    ResourceRef<SoundSample> Worker::*sound;
};

constexpr std::array<WorkerFrameSound, 6> kWorkerFrameSounds = {{
    {"build", 4, &Worker::buildSound},
    {"demolish", 5, &Worker::demolishSound},
    {"axe", 4, &Worker::chopSound},
    {"pick", 6, &Worker::mineSound},
    {"boat", 9, &Worker::boatSound},
    {"water", 19, &Worker::waterSound},
}};

// Actions that start from empty hands.
constexpr std::array<const char*, 4> kWorkerEmptyingActions = {"build", "demolish", "action",
                                                               "axe"};

ResourceRef<SoundSample> WorkerSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

String WorkerImage(const char* path)
{
    return String("Data\\Images\\kelvor\\") + String(path);
}

Task* WorkerStepOf(const Handle& handle)
{
    return HandleOf<Task>(handle).Get();
}

} // namespace

HandleOf<Worker> NewWorker()
{
    return New<Worker>();
}

MainBuilding* CurrentMainBuilding()
{
    Level* level = Level::Current();
    return level != nullptr ? ObjectAs<MainBuilding>(level->mainBuilding) : nullptr;
}

Worker::Worker()
{
    buildSound = WorkerSound("worker_build");
    chopSound = WorkerSound("worker_chop");
    grabSound = WorkerSound("worker_grab");
    berrySound = WorkerSound("worker_grab_berry");
    demolishSound = WorkerSound("worker_demolish");
    mineSound = WorkerSound("worker_mine");
    boatSound = WorkerSound("worker_boat");
    waterSound = WorkerSound("fire_water");
    if (gEditorsManager != nullptr) {
        typeDescriptor = WorkerEditor::GetOrCreate(String("Objects\\Human"));
    }
    BuildAnimations();
}

void Worker::BuildAnimations()
{
    StandIdle(AddSingleSet("idle", WorkerImage("idle"), false, true));
    runSet = AddSet("move", "run");
    carrySet = AddSet("carry", "carry");
    runSet->SetFrameTime(kWorkerBaseFrameTime);
    carrySet->SetFrameTime(kWorkerBaseFrameTime);
    for (const char* action : {"build", "action", "axe", "pick", "talk", "wait"}) {
        AddSet(action, action);
    }
    AddSet("demolish", "build");
    boatSet = AddWaterSideSet("boat", "boat");
    boatSet->SetFrameTime(0.04f);
    // The empty action keeps this set out of animations: no step can choose it, and Draw puts it
    // beneath the boat set.
    emptyBoatSet = AddWaterSideSet("", "only_boat");
    AddWaterSideSet("water", "water")->SetFrameTime(0.075f);
    AddSingleSet("sword", WorkerImage("sword_animation"), false, false);
    AddSingleSet("happy1", WorkerImage("happy1"), false, false)->SetFrameTime(0.075f);
    AddSingleSet("happy2", WorkerImage("happy2"), false, false)->SetFrameTime(0.075f);
    airSet = AddSingleSet("air", WorkerImage("air"), true, false);
    airSet->SetFrameTime(0.1f);
    AddSingleSet("ferry", WorkerImage("ferry"), false, false);
    AddSingleSet("roll", WorkerImage("roll"), false, false);
}

HandleOf<OrientedAnimation> Worker::AddSet(const char* action, const char* folder)
{
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    set->Load(WorkerImage(folder));
    animations.Insert(String(action), Handle(set));
    return set;
}

HandleOf<OrientedAnimation> Worker::AddWaterSideSet(const char* action, const char* folder)
{
    return AddFacingSet(action, WorkerImage(folder), kWorkerWaterFacings);
}

void Worker::Update(float dt)
{
    const Task* before = WorkerStepOf(currentStep);
    workSpeedFactor = 1.0f;
    // The bonus can only speed work up: a factor of 1 or less leaves 1. It is set before
    // Human::Update so that the frame runs with it.
    if (WorkSpeedFactor > 1.0f && before != nullptr && before->usesWorkBonus != 0) {
        workSpeedFactor = WorkSpeedFactor;
    }
    Human::Update(dt);
    // Read again, as the update may have changed the current step.
    const Task* step = WorkerStepOf(currentStep);
    if (waitTimer == 0.0f && animationSet && step != nullptr) {
        PlayFrameSounds(*step);
        LeaveFootPrints(*step, kWorkerFootFrames);
    }
}

void Worker::PlayFrameSounds(const Task& step)
{
    for (const WorkerFrameSound& entry : kWorkerFrameSounds) {
        if (step.action == String(entry.action) && animationSet->IsAtFrame(entry.frame)) {
            PlayHere(this->*entry.sound);
        }
    }
    // "action" stands outside the table because it sounds at two frames and its sound depends on
    // the target.
    if (step.action == String("action") &&
        (animationSet->IsAtFrame(4) || animationSet->IsAtFrame(9))) {
        if (const ResourceRef<SoundSample>* sound = GrabSoundFor(step)) {
            PlayHere(*sound);
        }
    }
}

// The bush test comes first, so a bush gives the berry sound even with a ready ring. Other targets
// with a ring give none, and a step without a target gives the plain grab.
const ResourceRef<SoundSample>* Worker::GrabSoundFor(const Task& step) const
{
    const auto* target = ObjectAs<MapObject>(step.currentTarget);
    if (target != nullptr && target->textKey == String("bush info")) {
        return &berrySound;
    }
    return target != nullptr && target->readyRing ? nullptr : &grabSound;
}

void Worker::Draw(Renderer* renderer)
{
    if (outside) {
        if (animationSet && animationSet == boatSet) {
            // The empty boat is a separate set, so it has to be turned the way the rider faces
            // before it is drawn.
            emptyBoatSet->currentDirection = animationSet->currentDirection;
            emptyBoatSet->Draw(renderer, {x, y}, Handle(ownIndex));
        }
        DrawFigure(renderer, airSet.Get());
    }
    if (walkSpeed >= kWorkerNormalSpeed && balloonBlend == 0.0f) {
        DrawDust(renderer);
    }
}

void Worker::ClearWorkLoad()
{
    const Task* step = WorkerStepOf(currentStep);
    if (step == nullptr) {
        return;
    }
    for (const char* action : kWorkerEmptyingActions) {
        if (step->action == String(action)) {
            // The load is dropped here without being booked.
            carriedLoad = ObjectInfo();
            return;
        }
    }
}

void Worker::OnStepStarted(Handle step)
{
    Human::OnStepStarted(std::move(step));
    ClearWorkLoad();
}

void Worker::UpdateWalkSpeed()
{
    Human::UpdateWalkSpeed();
    // Double speed halves the frame time: 350 gives 0.025 seconds against 0.05 at 175, so the legs
    // keep pace with the walk. This runs before TakeMode slows the walker, so it uses the full
    // speed.
    const float frameTime = kWorkerNormalSpeed / walkSpeed * kWorkerBaseFrameTime;
    runSet->SetFrameTime(frameTime);
    carrySet->SetFrameTime(frameTime);
}

void Worker::Wait(float seconds)
{
    Human::Wait(seconds);
    QueueWaitDoneStep();
}

void Worker::ReturnToBase(const String& action)
{
    Level* level = Level::Current();
    OnTaskQueued(AddReturnStep(level != nullptr ? level->mainBuilding : Handle(), action));
}

// Goes in when the task's final target is the current main building and the task does not use the
// work bonus. OnTaskEnded and OnPlanFinished both lead here; once the first call has cleared
// outside, another returns at once.
void Worker::EnterMainBuilding(Handle step)
{
    const Task* task = WorkerStepOf(step);
    MainBuilding* home = CurrentMainBuilding();
    if (task == nullptr || !task->finalTarget || !outside || task->usesWorkBonus != 0 ||
        home == nullptr || ObjectAs<MainBuilding>(task->finalTarget) != home) {
        return;
    }
    // Held at the end of this walk for the job's other units, or with the
    // job's work queued behind it, it came to work on the main building (an
    // upgrade), not home: it stays out and busy. Going in would deliver and
    // so free it, and the next job would take it off the upgrade.
    if (holdAtLastStep || runQueue.Count() > 1) {
        return;
    }
    outside = false;
    home->CloseDoor();
    DeliverResources(std::move(step));
}

// Plan start and step start both lead here, and once the first has set outside the next returns at
// once, so the door is opened once. A step without a final target leaves the unit inside.
void Worker::LeaveMainBuilding(Handle step)
{
    const Task* task = WorkerStepOf(step);
    if (task == nullptr || !task->finalTarget || outside) {
        return;
    }
    outside = true;
    if (MainBuilding* home = CurrentMainBuilding()) {
        home->OpenDoor();
    }
}

void Worker::StopWork()
{
    // The base call has to come first: it empties the run queue and would take the walk home with
    // it. Without a main building no walk is queued and the unit keeps its load.
    Human::StopWork();
    if (MainBuilding* home = CurrentMainBuilding()) {
        WalkHome(*home);
    }
}

} // namespace Game

#include "units/people/Worker.h"

#include "buildings/MainBuilding.h"
#include "descriptors/KindEditor.h"
#include "flow/GameScreen.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "flow/ScreenTransforms.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "units/people/FootPrint.h"
#include "units/tasks/Task.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Game {

namespace {

constexpr float kWorkerBaseFrameTime = 0.05f;
constexpr float kWorkerNormalSpeed = 175.0f;
constexpr FloatPoint kWorkerBalloonShift = {90.0f, 100.0f};
constexpr int32_t kWorkerSnowGroup = 2;
// Boat and water sets: the data hold n, nw, w, sw and s.
constexpr std::array<const char*, 5> kWorkerWaterFacings = {"n", "nw", "w", "sw", "s"};
constexpr std::array<int32_t, 5> kWorkerWaterSlots = {0, 7, 6, 5, 4};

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

EngineRef<SpriteAnimation> WorkerSprite(const String& path)
{
    return Resources::GetSpriteAnimation(String("Data\\Images\\kelvor\\") + path);
}

Task* WorkerStepOf(const Handle& handle)
{
    return HandleOf<Task>(handle).Get();
}

void PlayWorkerSound(const ResourceRef<SoundSample>& sound, FloatPoint at)
{
    if (sound) {
        sound->PlayAt(at, false);
    }
}

} // namespace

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
    AddSingleSet("idle", "idle", false);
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
    emptyBoatSet = AddWaterSideSet("", "only_boat");
    AddWaterSideSet("water", "water")->SetFrameTime(0.075f);
    AddSingleSet("sword", "sword_animation", false);
    AddSingleSet("happy1", "happy1", false);
    AddSingleSet("happy2", "happy2", false);
    AddSingleSet("air", "air", true);
    AddSingleSet("ferry", "ferry", false);
    AddSingleSet("roll", "roll", false);
    for (const char* action : {"happy1", "happy2"}) {
        Handle set;
        animations.Find(String(action), set);
        HandleOf<OrientedAnimation>(set)->SetFrameTime(0.075f);
    }
    Handle air;
    animations.Find(String("air"), air);
    airSet = HandleOf<OrientedAnimation>(air);
    airSet->SetFrameTime(0.1f);
    idleAnimation = String("idle");
    walkAnimation = String("move");
    Handle idle;
    animations.Find(idleAnimation, idle);
    animationSet = HandleOf<OrientedAnimation>(idle);
    animationSet->sharedTime = Random::Float(0.0f, 1.0f);
}

HandleOf<OrientedAnimation> Worker::AddSet(const char* action, const char* folder)
{
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    set->Load(String("Data\\Images\\kelvor\\") + String(folder));
    animations.Insert(String(action), Handle(set));
    return set;
}

HandleOf<OrientedAnimation> Worker::AddWaterSideSet(const char* action, const char* folder)
{
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    const String base = String(folder) + String("\\");
    for (size_t i = 0; i < kWorkerWaterFacings.size(); ++i) {
        const EngineRef<SpriteAnimation> sprite =
            WorkerSprite(base + String(kWorkerWaterFacings[i]));
        set->directions.At(kWorkerWaterSlots[i]) = New<Animation>(sprite, false, false);
        // The east side mirrors the west: ne from nw, e from w, se from sw.
        const int32_t west = kWorkerWaterSlots[i];
        if (west >= 5) {
            set->directions.At(8 - west) = New<Animation>(sprite, true, false);
        }
    }
    if (action[0] != '\0') {
        animations.Insert(String(action), Handle(set));
    }
    return set;
}

void Worker::AddSingleSet(const char* action, const char* image, bool pingPong)
{
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    const EngineRef<SpriteAnimation> sprite = WorkerSprite(String(image));
    // The standing figure faces east; the west half of the compass mirrors it.
    const bool mirrors = String(action) == String("idle");
    for (int32_t i = 0; i < OrientedAnimation::kDirections; ++i) {
        const bool mirrored = mirrors && (i == 0 || i >= 5);
        HandleOf<Animation> animation = New<Animation>(sprite, mirrored, false);
        if (pingPong) {
            animation->playMode = Animation::PingPong;
        }
        set->directions.At(i) = Handle(animation);
    }
    animations.Insert(String(action), Handle(set));
}

void Worker::Update(float dt)
{
    const Task* before = WorkerStepOf(currentStep);
    workSpeedFactor = 1.0f;
    if (WorkSpeedFactor > 1.0f && before != nullptr && before->usesWorkBonus != 0) {
        workSpeedFactor = WorkSpeedFactor;
    }
    Human::Update(dt);
    const Task* step = WorkerStepOf(currentStep);
    if (waitTimer == 0.0f && animationSet && step != nullptr) {
        PlayFrameSounds(*step);
        LeaveFootPrints(*step);
    }
}

void Worker::LeaveFootPrints(const Task& step)
{
    if (step.planRoute != 1 || step.route.Count() == 0 ||
        TerrainGroupUnderFoot() != kWorkerSnowGroup) {
        return;
    }
    const int32_t foot = animationSet->IsAtFrame(1) ? 1 : (animationSet->IsAtFrame(6) ? -1 : 0);
    if (foot != 0) {
        New<FootPrint>(foot * (direction + 1), FloatPoint{x, y}, GetHotSpot());
    }
}

void Worker::PlayFrameSounds(const Task& step)
{
    for (const WorkerFrameSound& entry : kWorkerFrameSounds) {
        if (step.action == String(entry.action) && animationSet->IsAtFrame(entry.frame)) {
            PlayWorkerSound(this->*entry.sound, {x, y});
        }
    }
    if (step.action == String("action") &&
        (animationSet->IsAtFrame(4) || animationSet->IsAtFrame(9))) {
        if (const ResourceRef<SoundSample>* sound = GrabSoundFor(step)) {
            PlayWorkerSound(*sound, {x, y});
        }
    }
}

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
            emptyBoatSet->currentDirection = animationSet->currentDirection;
            emptyBoatSet->Draw(renderer, {x, y}, Handle(ownIndex));
        }
        if (animationSet && animationSet == airSet) {
            DrawBalloon(renderer);
        } else if (animationSet) {
            animationSet->Draw(renderer, {x, y}, Handle(ownIndex));
        }
        if (ferryingWithLoad && ferryBag) {
            ferryBag->Draw(renderer, {x, y}, Color::White);
        }
    }
    if (walkSpeed >= kWorkerNormalSpeed && balloonBlend == 0.0f) {
        runDust->DrawParticles(renderer);
        walkDust->DrawParticles(renderer);
    }
}

float Worker::BalloonScale(float blend)
{
    if (blend >= 1.0f) {
        return 1.0f;
    }
    return blend <= 0.0f ? 0.0f : std::sin(blend * std::numbers::pi_v<float> / 2.0f);
}

int32_t Worker::BalloonAlpha(float blend)
{
    return static_cast<int32_t>(blend * blend * 255.0f);
}

void Worker::DrawBalloon(Renderer* renderer)
{
    const Transform2D keptTransform = renderer->transform2D;
    const Color keptTint = renderer->tint;
    renderer->Flush();
    renderer->tint.a = static_cast<uint8_t>(keptTint.a * BalloonAlpha(balloonBlend) / 255);
    const FloatPoint spot = GetHotSpot();
    const FloatPoint pivot = {x + spot.x + kWorkerBalloonShift.x,
                              y + spot.y + kWorkerBalloonShift.y};
    const Transform2D grow =
        Transform2D::AboutPivot(Transform2D::Scale(BalloonScale(balloonBlend)), pivot);
    renderer->transform2D = Then(
        Then(grow, Translation(-kWorkerBalloonShift.x, -kWorkerBalloonShift.y)), keptTransform);
    animationSet->Draw(renderer, {x, y}, Handle(ownIndex));
    renderer->Flush();
    renderer->transform2D = keptTransform;
    renderer->tint = keptTint;
}

void Worker::ClearWorkLoad()
{
    const Task* step = WorkerStepOf(currentStep);
    if (step == nullptr) {
        return;
    }
    for (const char* action : kWorkerEmptyingActions) {
        if (step->action == String(action)) {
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
    const float frameTime = kWorkerNormalSpeed / walkSpeed * kWorkerBaseFrameTime;
    runSet->SetFrameTime(frameTime);
    carrySet->SetFrameTime(frameTime);
}

void Worker::Wait(float seconds)
{
    Human::Wait(seconds);
    const Handle step = AddStep();
    WorkerStepOf(step)->onStart = Delegate(ownIndex, &Human::OnWaitDoneAdapter);
    OnTaskQueued(step);
}

void Worker::ReturnToBase(const String& action)
{
    Level* level = Level::Current();
    const Handle step = AddStep(level != nullptr ? level->mainBuilding : Handle(), action);
    Task& task = *WorkerStepOf(step);
    task.onStart = Delegate(ownIndex, &Human::OnReturnedToBaseAdapter);
    task.duration = 0.5f;
    OnTaskQueued(step);
}

void Worker::EnterMainBuilding(Handle step)
{
    const Task* task = WorkerStepOf(step);
    MainBuilding* home = CurrentMainBuilding();
    if (task == nullptr || !task->finalTarget || !outside || task->usesWorkBonus != 0 ||
        home == nullptr || ObjectAs<MainBuilding>(task->finalTarget) != home) {
        return;
    }
    outside = false;
    home->CloseDoor();
    DeliverResources(std::move(step));
}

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
    Human::StopWork();
    MainBuilding* home = CurrentMainBuilding();
    if (home == nullptr) {
        return;
    }
    home->ClearWorkerSlots();
    HandleOf<Task> walk = New<Task>(Handle(ownIndex), Handle(home->ownIndex));
    walk->onFinish = Delegate(ownIndex, &Human::DeliverResourcesAdapter);
    runQueue.Add(Handle(walk));
}

} // namespace Game

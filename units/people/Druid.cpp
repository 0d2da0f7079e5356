/*
 * Gives the druid its pictures, sounds and the effects tied to its current step. Human does the
 * general work, and the overrides here call it first and then add the druid's part. Update matches
 * the action of the current step against frames of the running animation to place sounds and keep
 * the magic overlay in time with the body. Draw shows that overlay during a cast, and
 * OnStepStarted resets what belongs to a single step.
 */
#include "units/people/Druid.h"

#include "descriptors/KindEditor.h"
#include "flow/GameplayFactors.h"
#include "framework/media/Resources.h"
#include "units/tasks/Task.h"

#include <array>

namespace Game {

namespace {

constexpr float kDruidBaseFrameTime = 0.05f;
// The speed at which the run plays at its base frame time, and from which Draw adds dust.
constexpr float kDruidNormalSpeed = 175.0f;
// The druid's pictures face n, nw, e, sw and s; the boat's as the worker's.
constexpr std::array<const char*, 5> kDruidFacings = {"n", "nw", "e", "sw", "s"};
constexpr std::array<const char*, 5> kDruidBoatFacings = {"n", "nw", "w", "sw", "s"};
constexpr std::array<Human::FootFrame, 4> kDruidFootFrames = {{{2, -1}, {5, 1}, {8, -1}, {11, 1}}};

String DruidImage(const char* path)
{
    return String("Data\\Images\\druid\\") + String(path);
}

ResourceRef<SoundSample> DruidSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

const Task* DruidStepOf(const Handle& handle)
{
    return HandleOf<Task>(handle).Get();
}

bool DruidStepDoes(const Handle& handle, const char* action)
{
    const Task* step = DruidStepOf(handle);
    return step != nullptr && step->action == String(action);
}

} // namespace

Druid::Druid(Handle home) : hut(std::move(home))
{
    firstCastSound = DruidSound("druid_first_cast");
    boatSound = DruidSound("worker_boat");
    grabSound = DruidSound("worker_grab");
    // Without the editors manager no descriptor is looked up, and typeDescriptor keeps the value
    // the base class gave it.
    if (gEditorsManager != nullptr) {
        typeDescriptor = WorkerEditor::GetOrCreate(String("Objects\\Druid"));
    }
    BuildAnimations();
}

void Druid::BuildAnimations()
{
    StandIdle(AddSet("idle", "stand"));
    runSet = AddSet("move", "run");
    runSet->SetFrameTime(kDruidBaseFrameTime);
    AddSet("cast", "cast");
    AddSet("dig", "dig");
    // Kept in a member because the druid advances and draws this set itself, on top of the body's
    // animation.
    magicSet = AddSet("", "magika");
    AddFacingSet("boat", DruidImage("boat"), kDruidBoatFacings)->SetFrameTime(0.04f);
    airSet = AddSingleSet("air", DruidImage("air"), true, false);
    airSet->SetFrameTime(0.1f);
}

HandleOf<OrientedAnimation> Druid::AddSet(const char* action, const char* folder)
{
    return AddFacingSet(action, DruidImage(folder), kDruidFacings);
}

void Druid::Unlink()
{
    hut.Release();
    Human::Unlink();
}

void Druid::Update(float dt)
{
    Human::Update(dt);
    // Read after the base update, which may have moved on to another step.
    const Task* step = DruidStepOf(currentStep);
    if (step != nullptr && animationSet) {
        FollowStep(*step, dt);
        LeaveFootPrints(*step, kDruidFootFrames);
    }
}

void Druid::FollowStep(const Task& step, float dt)
{
    if (step.action == String("cast")) {
        // Set back by dt because Advance is then given the same dt, which brings the overlay level
        // with the body: at body time 0.30 and dt 0.02 it starts from 0.28.
        magicSet->sharedTime = animationSet->sharedTime - dt;
        magicSet->Advance(animationSet->currentDirection, dt);
        // The flag limits the sound to one per step, though the cast animation may come round to
        // this frame again.
        if (animationSet->IsAtFrame(1) && !firstCastPlayed) {
            PlayHere(firstCastSound);
            firstCastPlayed = true;
        }
    } else if (step.action == String("dig") &&
               (animationSet->IsAtFrame(1) || animationSet->IsAtFrame(5))) {
        PlayHere(grabSound);
    }
    if (step.action == String("boat") && animationSet->IsAtFrame(6)) {
        PlayHere(boatSound);
    }
}

// The overlay and the dust show inside too: the hut's walls do not hide them.
void Druid::Draw(Renderer* renderer)
{
    // Only the figure depends on being outside.
    if (outside) {
        DrawFigure(renderer, airSet.Get());
    }
    if (walkSpeed >= kDruidNormalSpeed) {
        DrawDust(renderer);
    }
    if (DruidStepDoes(currentStep, "cast")) {
        magicSet->Draw(renderer, {x, y}, Handle(ownIndex));
    }
}

void Druid::ClearWorkLoad()
{
    // Only a cast empties the hands; during other steps the load stays.
    if (DruidStepDoes(currentStep, "cast")) {
        carriedLoad = ObjectInfo();
    }
}

void Druid::OnStepStarted(Handle step)
{
    // The handle is moved away here, so nothing below may use step; ClearWorkLoad looks at
    // currentStep instead.
    Human::OnStepStarted(std::move(step));
    firstCastPlayed = false;
    ClearWorkLoad();
}

void Druid::UpdateWalkSpeed()
{
    Human::UpdateWalkSpeed();
    // Frame time shrinks as speed grows, keeping the legs in time with the ground: at speed 350 a
    // frame lasts 0.025. walkSpeed must not be zero.
    runSet->SetFrameTime(kDruidNormalSpeed / walkSpeed * kDruidBaseFrameTime);
}

} // namespace Game

// The tree's chopping and watering jobs, its fire and its restoring.
#include "buildings/BuildingEvents.h"
#include "buildings/Tree.h"

#include "environment/ParticlesObject.h"
#include "flow/Level.h"
#include "framework/render/Random.h"
#include "objects/ActiveObject.h"
#include "objects/OrientedAnimation.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <array>
#include <vector>

namespace Game {

namespace {

// Orders the work done on a tree and applies its results. DoAction orders an optional
// fruit-picking step followed by a chop, and DoBurningAction orders watering; their delegates then
// come back as the steps start, progress and finish. Those handlers mostly set shared state such
// as shakeClock, fallProgress, fruitShare and burnLevel, from which the tree is drawn. Restore
// resets the same state and starts the regrowth, whether the tree was cut, burning or charred.
constexpr int32_t kTreeGoal = 9;
constexpr int32_t kChopShakeFrame = 5;
// The fall begins with about a third of the chop left: a 3 s chop starts it at 1.98 s.
constexpr float kTreeFallShare = 0.66f;
// A fallProgress of 0 means standing, so a fall has to start from a value just above it.
constexpr float kTreeFallStart = 0.0001f;
constexpr float kTreeSwayRestart = 10.0f;
constexpr float kTreeRegrowDelay = 0.5f;
constexpr float kTreeRegrowSpeedBase = 0.75f;
constexpr float kTreeRegrowSpeedRange = 0.5f;

WorkStep TreeStep(const char* action, float duration)
{
    WorkStep step;
    step.action = String(action);
    step.duration = duration;
    return step;
}

// The unit's animation has just entered the frame.
bool TreeUnitAtFrame(const Handle& step, int32_t frame)
{
    // A step that is no task, or whose unit or animation set is missing, counts as not being at
    // the frame.
    const auto* task = ObjectAs<Task>(step);
    const auto* unit = task != nullptr ? ObjectAs<ActiveObject>(task->unit) : nullptr;
    return unit != nullptr && unit->animationSet && unit->animationSet->IsAtFrame(frame);
}

} // namespace

void Tree::DoAction()
{
    std::vector<WorkStep> steps;
    // Picking comes first in the list and needs both fruit looks; a charred tree goes straight to
    // the chop.
    if (fruit1 && fruit2 && !burnt) {
        WorkStep pick = TreeStep("action", actionInfo->TimeCost);
        pick.onProgress = Delegate(ownIndex, &Tree::OnFruitPickProgress);
        // The progress handler also serves the finish, so the fruit's share is set once more when
        // the step ends, even if no progress was reported.
        pick.onFinish = Delegate(ownIndex, &Tree::OnFruitPickProgress);
        steps.push_back(pick);
    }
    WorkStep chop = TreeStep("axe", actionInfo->TimeCost);
    chop.onStart = Delegate(ownIndex, &Tree::OnChopStarted);
    chop.onProgress = Delegate(ownIndex, &Tree::OnChopProgress);
    chop.onFinish = Delegate(ownIndex, &Tree::OnChopDone);
    chop.carryTo = Level::Current()->mainBuilding;
    chop.idleBeforeCarry = true;
    steps.push_back(chop);
    OrderStandardJob(*this, *actionInfo, steps);
}

void Tree::OnChopStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void Tree::OnChopProgress(Handle step)
{
    const float share = StepFraction(step);
    workProgress = share;
    if (TreeUnitAtFrame(step, kChopShakeFrame)) {
        // Restarts the crowns' shake with each axe stroke, as CrownX evaluates the shake curves at
        // this clock.
        shakeClock = 0.0f;
    }
    // Progress keeps coming after the threshold is passed; the test for 0 stops those later calls
    // from setting the fall back to its start.
    if (share >= kTreeFallShare && fallProgress == 0.0f) {
        fallProgress = kTreeFallStart;
    }
}

void Tree::OnChopDone(Handle step)
{
    workProgress = -1.0f;
    // A chop without a duration reports no progress: the cut tree still falls.
    if (fallProgress == 0.0f) {
        fallProgress = kTreeFallStart;
    }
    BookGainAtSource(step, *actionInfo, Handle(ownIndex));
    outlineIndex = 1;
    // Cleared before the walk grid is refreshed below, so that the refresh finds the tree no
    // longer an obstacle.
    roadObstacle = false;
    burnLevel = 0.0f;
    RefreshLevelWalkGrid();
    ReportExperience(String("action_gather_wood"));
    if (fallSound) {
        fallSound->PlayAt({x, y}, false);
    }
    AdvanceGoal(LevelGoal(kTreeGoal), Handle(ownIndex));
}

void Tree::OnFruitPickProgress(Handle step)
{
    // A quarter of the way through the step, 0.75 of the fruit's opacity is left.
    fruitShare = 1.0f - StepFraction(step);
}

void Tree::Ignite()
{
    MapObject::Ignite();
    roadObstacle = false;
    goalLink.Release();
}

void Tree::UpdateFire(float dt)
{
    // Past this check the particles are used without a null test, so a tree that can burn must
    // have them.
    if (!canBurn) {
        return;
    }
    MapObject::UpdateFire(dt);
    // Set again on each update, so the flames stay at the middle of the tree: x 100 and w 60 give
    // 130.
    fireParticles->anchor = {x + w / 2.0f, y + h / 2.0f};
    if (burnLevel > 0.0f) {
        fireParticles->Start(0.0f);
    } else {
        fireParticles->Stop();
    }
}

float Tree::GetFireIntensity()
{
    return burnLevel;
}

void Tree::DoBurningAction()
{
    WorkStep water = TreeStep("water", actionInfo->TimeCost);
    water.onStart = Delegate(ownIndex, &Tree::OnWateringStarted);
    water.onProgress = Delegate(ownIndex, &MapObject::OnWaterProgress);
    water.onFinish = Delegate(ownIndex, &Tree::OnWateringDone);
    OrderStandardJob(*this, *actionInfo, water);
}

void Tree::OnWateringStarted(Handle)
{
    // The tree counts as charred from the first moment of watering, so DrawFire stops drawing the
    // living one. The level goes to full, giving the flames a fixed height to die down from.
    burnt = true;
    burning = false;
    burnLevel = 1.0f;
    if (ForestFireManager* fire = LevelForestFire()) {
        fire->RemoveObject(Handle(ownIndex));
    }
}

void Tree::OnWateringDone(Handle)
{
    // With the level at 0 the flames are drawn at zero strength, and the next UpdateFire stops the
    // particles.
    burnLevel = 0.0f;
    workProgress = -1.0f;
    UseOwnRow();
    selectable = true;
    ReleasePatchRef();
}

void Tree::ReleasePatchRef()
{
    ForestFireManager* fire = LevelForestFire();
    // Does nothing in a level without a forest fire manager, or for a tree without a placed
    // descriptor, whose Order the manager is given.
    if (fire != nullptr && instanceDescriptor != nullptr) {
        fire->ReleasePatchRef(instanceDescriptor->Order);
    }
}

void Tree::Restore()
{
    // A second call during regrowth is ignored; it would otherwise start the fade and the random
    // delay afresh.
    if (regrowing) {
        return;
    }
    // Has to be tested before burning is cleared and present is set below. A burning or charred
    // tree still present cross-fades back to the living one, while a cut one just drops its fire
    // state and grows in.
    if ((IsOnFire() || burnt) && present) {
        restoring = true;
        restoreFade = 0.0f;
        extinguishing = true;
        UseOwnRow();
        if (ForestFireManager* fire = LevelForestFire()) {
            fire->RemoveObject(Handle(ownIndex));
        }
        ReleasePatchRef();
    } else {
        burnt = false;
        burnLevel = 0.0f;
    }
    burning = false;
    regrowing = true;
    shakeClock = 100.0f;
    fallProgress = 0.0f;
    present = true;
    roadObstacle = true;
    fruitShare = 1.0f;
    // Three draws of the shared generator, in this order.
    swayClock = Random::Float(0.0f, kTreeSwayRestart);
    regrowDelay = Random::Float(0.0f, kTreeRegrowDelay);
    outlineIndex = 0;
    // Speeds run from 0.75 to 1.25: a draw of 0.25 gives 1.0.
    regrowSpeed = kTreeRegrowSpeedBase + Random::Float(0.0f, kTreeRegrowSpeedRange);
}

} // namespace Game

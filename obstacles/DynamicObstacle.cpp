/*
 * Holds the shared life cycle of an obstacle that hides, blocks and is cleared again. Arm blocks
 * the road at once and sets the countdown that Update runs down to Activate, so blocking and
 * activity begin at different moments unless the delay is 0. OrderClearing binds the job's start,
 * progress and finish to virtual methods, which lets a subclass react by overriding them. The base
 * finish is empty, so hiding the obstacle and setting the cool-down need an override.
 */
#include "obstacles/DynamicObstacle.h"

#include "buildings/BuildingEvents.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

DynamicObstacle::DynamicObstacle()
{
    acceptsTouch = hoverHighlight = selectable = false;
    roadObstacle = false;
}

DynamicObstacle::~DynamicObstacle() = default;

void DynamicObstacle::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    if (warningEffect) {
        GameScreen::Add(screen, warningEffect);
    }
}

void DynamicObstacle::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    if (warningEffect) {
        GameScreen::Remove(screen, warningEffect);
    }
}

void DynamicObstacle::Update(float dt)
{
    MapObject::Update(dt);
    if (!active) {
        if (armed) {
            countdown -= dt;
            if (countdown <= 0.0f) {
                countdown = 0.0f;
                Activate();
            }
        }
        // Stands still while the obstacle is active, and may end slightly below 0, so a reader has
        // to test for 0 or less.
        if (coolDown > 0.0f) {
            coolDown -= dt;
        }
    }
    if (warningEffect) {
        warningEffect->anchor = Centre();
    }
}

void DynamicObstacle::Draw(Renderer* renderer)
{
    if (warningEffect) {
        warningEffect->DrawParticles(renderer);
    }
}

void DynamicObstacle::Arm(float t)
{
    armed = true;
    countdown = t;
    // With another delay, Update activates it on a later step. At 0 an override of Activate runs
    // before the outline and the blocking flag below are set.
    if (t == 0.0f) {
        Activate();
    }
    outlineIndex = shownVariant;
    roadObstacle = true;
    RefreshLevelWalkGrid();
}

void DynamicObstacle::Activate()
{
    active = true;
}

void DynamicObstacle::OnWorkStarted(Handle)
{
    acceptsTouch = hoverHighlight = selectable = false;
}

void DynamicObstacle::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
}

void DynamicObstacle::OnWorkFinished(Handle) {}

void DynamicObstacle::OrderClearing(const char* action, bool carryHome)
{
    WorkStep work = ClearingStep(*actionInfo, action, carryHome);
    work.onStart = Delegate(ownIndex, &DynamicObstacle::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &DynamicObstacle::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &DynamicObstacle::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, work);
}

void DynamicObstacle::Warn()
{
    if (warningEffect) {
        // Stopped first so that an effect still running begins again from its start.
        warningEffect->Stop();
        warningEffect->Start(0.0f);
    }
    if (attentionSound) {
        const ResourceRef<SoundInstance> played = attentionSound->PlayAt({x, y}, false);
        if (auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound)) {
            ambient->noticeSounds.Add(played);
        }
    }
}

void DynamicObstacle::PlayFinishSound()
{
    PlayWorkFinishSound({x, y});
}

void DynamicObstacle::StopWarning()
{
    if (warningEffect) {
        warningEffect->Stop();
    }
}

} // namespace Game

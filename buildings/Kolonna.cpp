/*
 * Couples one goal of the level to one repair job. Update reads the goal and workProgress each
 * frame and decides whether the object can be selected. DoAction orders the job, whose start,
 * progress and finish callbacks write the fields that Update and Draw read next. The finish
 * advances the goal and then drops the link to it.
 */
#include "buildings/Kolonna.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

HandleOf<ParticlesObject> NewKolonnaEffect(const char* effect, const char* descriptor)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(effect), GameObjectEditor::GetOrCreate(String(descriptor)), true));
}

// Drawn only when the animation has frames.
void DrawKolonnaLook(Renderer* renderer, Animation& look, const FloatPoint& at, float alpha)
{
    if (look.sprite && look.sprite->FrameCount() > 0) {
        look.Draw(renderer, at, Color::White.WithAlpha(alpha));
    }
}

} // namespace

void Kolonna::Init()
{
    brokenImage = NewAnimation("data\\images\\objects\\Kolonna\\statue_1");
    wholeImage = NewAnimation("data\\images\\objects\\Kolonna\\statue_2");
    textKey = String("kolonna 0 info");
    actionInfo = &gGame->objectsInfo.Kolonna;
    progress = 0.0f;
    stateNumber = 0;
    needsWork = 1;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    buildDust =
        NewKolonnaEffect("data\\particles\\build_dust_small.pyro", "Objects\\Kolonna\\paticles");
    questParticles = NewKolonnaEffect("data\\particles\\bear_food_sparks.pyro",
                                      "Objects\\Kolonna\\quest_particles");
    acceptsTouch = true;
    hoverHighlight = selectable = false;
}

void Kolonna::Update(float dt)
{
    MapObject::Update(dt);
    auto* goal = ObjectAs<GoalItem>(goalLink);
    // Zero or less counts as no work under way. The finish leaves workProgress at -1, which passes
    // this test, so after the repair it is the goal tests that must keep the statue inactive.
    const bool active =
        goal != nullptr && goal->IsGroupCompleted() && !goal->IsCompleted() && workProgress <= 0.0f;
    selectable = hoverHighlight = active;
    questParticles->anchor = Centre();
    if (active) {
        questParticles->Start(0.0f);
    } else {
        questParticles->Stop();
    }
}

void Kolonna::UpdateBounds()
{
    // The frame comes from the broken picture at every stage, so the repair does not change the
    // clickable area.
    FitToSprite(PlacedPosition(), brokenImage.Get());
}

void Kolonna::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // The two alphas add up to 1: at progress 0.25 the broken statue is drawn at 0.75 and the
    // whole one over it at 0.25.
    DrawKolonnaLook(renderer, *brokenImage, at, 1.0f - progress);
    DrawKolonnaLook(renderer, *wholeImage, at, progress);
}

void Kolonna::DoAction()
{
    WorkStep build;
    build.action = String("build");
    build.duration = actionInfo->TimeCost;
    build.onStart = Delegate(ownIndex, &Kolonna::OnRepairStart);
    build.onProgress = Delegate(ownIndex, &Kolonna::OnRepairProgress);
    build.onFinish = Delegate(ownIndex, &Kolonna::OnRepairDone);
    build.idleAfter = false;
    // Needs a current level, as the pointer is followed at once.
    build.carryTo = Level::Current()->mainBuilding;
    build.carryTask = NewMoveTask;
    OrderStandardJob(*this, *actionInfo, build);
}

void Kolonna::OnRepairStart(Handle)
{
    // Closes the statue to clicks at once instead of waiting for the next Update.
    hoverHighlight = selectable = false;
    buildDust->anchor = Centre();
    buildDust->Start(0.0f);
    buildDust->SyncAttachedDepth(Handle(ownIndex), 1.0f);
}

void Kolonna::OnRepairProgress(Handle step)
{
    // One fraction serves two readers: Draw fades by progress, Update tests workProgress.
    workProgress = progress = StepFraction(step);
}

void Kolonna::OnRepairDone(Handle)
{
    workProgress = -1.0f;
    // Set outright, so the fade ends complete whatever fraction the last progress call gave.
    progress = 1.0f;
    stateNumber = 1;
    needsWork = 0;
    AdvanceGoal(goalLink, Level::Current()->mainBuilding);
    // Released after AdvanceGoal, which still needs the link.
    goalLink.Release();
    buildDust->Stop();
}

} // namespace Game

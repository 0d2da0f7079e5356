/*
 * Shows and clears one large tree that blocks a road. Init loads everything and blocks the road
 * right from construction; DoAction orders the job, whose callbacks move progress from 0 to 1, and
 * Draw turns that value into the trunk's fading. OnWorkFinished counts the goal and switches the
 * blocking area so the walk grid opens. The object does not flag itself for removal there: it
 * stays to draw the remains.
 */
#include "obstacles/FallenTreeObstacle.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// Blocking areas of the descriptor: the trunk's cells, then none.
constexpr int32_t kTreeLyingArea = 0;
constexpr int32_t kTreeOpenArea = 1;

HandleOf<ParticlesObject> NewTreeEffect(const char* effect, const char* descriptor,
                                        const char* label)
{
    HandleOf<ParticlesObject> made(
        NewParticlesObject(String(effect), GameObjectEditor::GetOrCreate(String(descriptor)), false,
                           WString(String(label))));
    return made;
}

} // namespace

FallenTreeObstacle::FallenTreeObstacle()
{
    Init();
}

FallenTreeObstacle::~FallenTreeObstacle() = default;

void FallenTreeObstacle::Init()
{
    actionInfo = &gGame->objectsInfo.FallenTree;
    textKey = String("fallen tree info");
    readyImage = NewAnimation("data\\images\\levels\\level_26\\obstacle_ready");
    clearedImage = NewAnimation("data\\images\\levels\\level_26\\obstacle");
    progress = 0.0f;
    dust = NewTreeEffect("data\\particles\\build_dust.pyro", "Objects\\FallenTree\\dust",
                         "Пыль гигантского дерева");
    sparks.Add(NewTreeEffect("data\\particles\\bear_food_sparks.pyro",
                             "Objects\\FallenTree\\particles1", "Квестовые частицы 1"));
    sparks.Add(NewTreeEffect("data\\particles\\bear_food_sparks.pyro",
                             "Objects\\FallenTree\\particles2", "Квестовые частицы 2"));
    goalLink = LevelGoal(kCrashGoal);
    goalBound = true;
    // The area is chosen before the refresh, so the walk grid is planned with the trunk in the
    // way.
    outlineIndex = kTreeLyingArea;
    RefreshLevelWalkGrid();
    for (const HandleOf<ParticlesObject>& spark : sparks) {
        spark->Start(0.0f);
    }
    roadObstacle = true;
}

void FallenTreeObstacle::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, dust);
    for (const HandleOf<ParticlesObject>& spark : sparks) {
        GameScreen::Add(screen, spark);
    }
}

void FallenTreeObstacle::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, dust);
    for (const HandleOf<ParticlesObject>& spark : sparks) {
        GameScreen::Remove(screen, spark);
    }
}

void FallenTreeObstacle::Update(float dt)
{
    MapObject::Update(dt);
    // Taken from the current bounds on each step, so the effects follow when these change.
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    for (const HandleOf<ParticlesObject>& spark : sparks) {
        spark->anchor = centre;
    }
    dust->anchor = centre;
}

void FallenTreeObstacle::UpdateBounds()
{
    // The bounds stay those of the whole trunk even after it is cut, which keeps the effects'
    // centre in place.
    FitToSprite(PlacedPosition(), readyImage.Get());
}

void FallenTreeObstacle::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // A tinted or specially blended redraw (the highlight) leaves the remains out.
    if (renderer->GetBlendState() == nullptr && renderer->tint == Color::White) {
        clearedImage->Draw(renderer, at, Color::White);
    }
    // Drawn over the remains, which show through as it fades: at progress 0.25 the trunk's alpha
    // is 0.75, at 1 it is gone.
    readyImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - progress)));
    for (const HandleOf<ParticlesObject>& spark : sparks) {
        spark->DrawParticles(renderer);
    }
    dust->DrawParticles(renderer);
}

void FallenTreeObstacle::DoAction()
{
    // With false the workers carry nothing to the main building afterwards.
    WorkStep work = ClearingStep(*actionInfo, "axe", false);
    work.onStart = Delegate(ownIndex, &FallenTreeObstacle::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &FallenTreeObstacle::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &FallenTreeObstacle::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, work);
}

void FallenTreeObstacle::OnWorkStarted(Handle)
{
    selectable = false;
    dust->Start(0.0f);
    for (const HandleOf<ParticlesObject>& spark : sparks) {
        spark->Stop();
    }
}

void FallenTreeObstacle::OnWorkProgress(Handle step)
{
    // Both take the same share: progress drives the picture and stays at 1 afterwards, while
    // workProgress goes back to -1 when the job ends.
    progress = workProgress = StepFraction(step);
}

void FallenTreeObstacle::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    progress = 1.0f;
    dust->Stop();
    // The goal is advanced through the link before the link is released; the new area likewise has
    // to be set before the refresh below.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    outlineIndex = kTreeOpenArea;
    RefreshLevelWalkGrid();
    roadObstacle = false;
}

} // namespace Game

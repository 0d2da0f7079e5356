/*
 * A clearable nest whose spiders are let back in while it stands. Each update first gathers the
 * spiders into the shared array, then runs the base update, and hands the array on for release
 * only when the nest is whole and idle. DoAction orders a clearing job whose three callbacks drive
 * alpha and workProgress, the two values that gate the release. Finishing the job leaves the
 * object in place at alpha 0, so the gate stays shut.
 */
#include "obstacles/SuperSpiderNest.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "obstacles/SpiderRelease.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kNestDestroyedArea = 1;

} // namespace

SuperSpiderNest::SuperSpiderNest(ObjectEditor* type)
{
    typeDescriptor = type;
    Init();
}

SuperSpiderNest::~SuperSpiderNest()
{
    spiders.Clear();
    image.Release();
}

void SuperSpiderNest::Init()
{
    actionInfo = &gGame->objectsInfo.SuperSpiderNest;
    textKey = String("super spider nest info");
    image = NewAnimation("data\\images\\spiders\\superspider\\nest");
    alpha = 1.0f;
    goalLink = LevelGoal(kRemoveSpiderNestGoal);
    goalBound = true;
}

void SuperSpiderNest::Unlink()
{
    MapObject::Unlink();
    spiders.Clear();
}

void SuperSpiderNest::Update(float dt)
{
    CollectSuperSpiders(*this, spiders);
    MapObject::Update(dt);
    // Both tests are needed: at progress 0 alpha is still 1 but workProgress is 0, and after the
    // job workProgress is -1 again but alpha is 0. Alpha is assigned exactly 1.0f at the start, so
    // comparing for equality works.
    if (alpha == 1.0f && workProgress < 0.0f) {
        ReleaseSuperSpiders(spiders);
    }
}

void SuperSpiderNest::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void SuperSpiderNest::Draw(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(AlphaFactor(alpha)));
    }
}

void SuperSpiderNest::DoAction()
{
    WorkStep work = ClearingStep(*actionInfo, "action", false);
    work.onStart = Delegate(ownIndex, &SuperSpiderNest::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &SuperSpiderNest::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &SuperSpiderNest::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, work);
}

void SuperSpiderNest::OnWorkStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void SuperSpiderNest::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
    alpha = 1.0f - workProgress;
}

void SuperSpiderNest::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    alpha = 0.0f;
    // The goal is advanced through goalLink, so the link may be released only afterwards.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    // The outline changes before the refresh, so that the walk grid is rebuilt with the nest's
    // ground open.
    outlineIndex = kNestDestroyedArea;
    RefreshLevelWalkGrid();
    if (Level* level = Level::Current()) {
        level->LinkBuildPlaces();
    }
}

} // namespace Game

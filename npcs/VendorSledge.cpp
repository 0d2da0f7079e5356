/*
 * Takes one map object through a single repair. Update opens it for selection, DoAction orders the
 * build step, and that step's callbacks move progress, which Draw turns into the opacities of two
 * overlaid pictures.
 */
#include "npcs/VendorSledge.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

VendorSledge::VendorSledge()
{
    Init();
}

VendorSledge::~VendorSledge()
{
    brokenImage.Release();
    repairedImage.Release();
}

void VendorSledge::Init()
{
    actionInfo = &gGame->objectsInfo.VendorSledge;
    textKey = String("vendor sledge info");
    repairedImage = NewAnimation("data\\images\\objects\\questItems\\vendor_sledge\\sledge");
    brokenImage = NewAnimation("data\\images\\objects\\questItems\\vendor_sledge\\sledge_broken");
    progress = 0.0f;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

void VendorSledge::Update(float dt)
{
    MapObject::Update(dt);
    // Finishing puts workProgress back to -1, so progress staying at 1 is what keeps a repaired
    // sledge from being selected again.
    selectable = progress == 0.0f && workProgress <= 0.0f && GoalGroupComplete(goalLink);
}

void VendorSledge::UpdateBounds()
{
    FitToSprite(PlacedPosition(), repairedImage.Get());
}

void VendorSledge::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // At progress 0.25 the broken picture gets the factor for 0.75 and the repaired one that for
    // 0.25.
    brokenImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - progress)));
    repairedImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(progress)));
}

void VendorSledge::DoAction()
{
    WorkStep build;
    build.action = String("build");
    build.duration = actionInfo->TimeCost;
    build.onProgress = Delegate(ownIndex, &VendorSledge::OnWorkProgress);
    build.onFinish = Delegate(ownIndex, &VendorSledge::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, build);
}

void VendorSledge::OnWorkProgress(Handle task)
{
    workProgress = progress = StepFraction(task);
}

void VendorSledge::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    progress = 1.0f;
    // The area changes before the walk grid is refreshed, so that the refresh can take the
    // repaired one into account.
    outlineIndex = kRepairedArea;
    RefreshLevelWalkGrid();
    // The link stays: the goal is counted once, the sledge never works again.
    AdvanceGoal(goalLink, Handle(ownIndex));
}

} // namespace Game

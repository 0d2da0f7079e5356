/*
 * Runs an altar that has to be repaired before druids can work it. DoAction orders a repair job
 * until the repair is complete and a druid job from then on, and the jobs report back through the
 * On... methods. Those move workProgress and repair, start and stop the particle effects and, when
 * the druids are done, advance the stage. Draw blends the broken and the whole picture by the same
 * repair value.
 */
#include "scenarios/AlchemicAltar.h"

#include "buildings/BuildingEvents.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>

namespace Game {

AlchemicAltar::AlchemicAltar()
{
    // The base part is set up first, so the altar's own values in Init have the last word.
    AlchemicTool::Init();
    Init();
}

AlchemicAltar::~AlchemicAltar()
{
    dustParticles.Release();
    usingParticles.Release();
    brokenImage.Release();
    baseImage.Release();
}

void AlchemicAltar::Init()
{
    baseImage = NewAnimation("data\\images\\alchemy\\stage_2\\altar");
    brokenImage = NewAnimation("data\\images\\alchemy\\stage_2\\altar_broken");
    repair = 0.0f;
    actionInfo = &gGame->objectsInfo.AlchemicTool2Broken;
    textKey = String("alchemy 2 broken info");
    stageIndex = 2;
    usesDruids = false;
    if (selectionRing) {
        selectionRing->big = true;
    }
    dustParticles = NewEffect("data\\particles\\build_dust.pyro",
                              "Objects\\AclhemicAltar\\Particles\\dust", u"пыль");
    usingParticles = NewEffect("data\\particles\\druid_1_teleport.pyro",
                               "Objects\\AclhemicAltar\\Particles\\usingParticles", u"");
}

void AlchemicAltar::Update(float dt)
{
    AlchemicTool::Update(dt);
    // Uses both effects without a null check, so Init must have created them before the first
    // update.
    usingParticles->anchor = dustParticles->anchor = Centre();
}

void AlchemicAltar::UpdateBounds()
{
    // Bounds come from the whole altar's picture even while it is still broken.
    FitToSprite(PlacedPosition(), baseImage.Get());
}

// Falls slowly at first while RepairedAlpha rises fast, so the altar does not turn see-through
// midway: at repair 0.25 the broken picture has alpha 239 and the whole one 127.
uint8_t AlchemicAltar::BrokenAlpha(float repair)
{
    return static_cast<uint8_t>((1.0f - repair * repair) * 255.0f);
}

uint8_t AlchemicAltar::RepairedAlpha(float repair)
{
    return static_cast<uint8_t>(std::sqrt(repair) * 255.0f);
}

void AlchemicAltar::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // The broken picture goes down first, so the repaired one fades in on top of it.
    brokenImage->Draw(renderer, at, Color{255, 255, 255, BrokenAlpha(repair)});
    baseImage->Draw(renderer, at, Color{255, 255, 255, RepairedAlpha(repair)});
}

void AlchemicAltar::DoAction()
{
    // The exact comparison works because OnRepairFinished stores 1.0f itself rather than a
    // computed sum.
    if (repair != 1.0f) {
        WorkStep build;
        build.action = String("build");
        build.duration = actionInfo->TimeCost;
        build.onStart = Delegate(ownIndex, &AlchemicAltar::OnRepairStarted);
        build.onProgress = Delegate(ownIndex, &AlchemicAltar::OnRepairProgress);
        build.onFinish = Delegate(ownIndex, &AlchemicAltar::OnRepairFinished);
        OrderStandardJob(*this, *actionInfo, build);
        MarkBusy();
        return;
    }
    // The altar becomes busy only when the druid job was really ordered.
    if (OrderDruidJob(Delegate(ownIndex, &AlchemicAltar::OnDigStarted),
                      Delegate(ownIndex, &AlchemicAltar::OnCastFinished),
                      Delegate(ownIndex, &AlchemicAltar::OnClosingWaitFinished))) {
        MarkBusy();
    }
}

void AlchemicAltar::OnDigStarted(Handle)
{
    workProgress = kWorkStarted;
}

void AlchemicAltar::OnCastFinished(Handle)
{
    FinishWork();
    usingParticles->Start(0.0f);
    PlayEffectSound("altar", {x, y});
}

void AlchemicAltar::OnClosingWaitFinished(Handle)
{
    AdvanceStage();
}

void AlchemicAltar::OnRepairStarted(Handle)
{
    dustParticles->Stop();
    dustParticles->Start(0.0f);
}

void AlchemicAltar::OnRepairProgress(Handle step)
{
    workProgress = StepFraction(step);
    // A repair without a time reports -1; its end makes the altar whole.
    repair = std::clamp(workProgress, 0.0f, 1.0f);
}

void AlchemicAltar::OnRepairFinished(Handle)
{
    // No work is running any more; repair is set outright, as the last progress report may have
    // stopped short of 1.
    workProgress = -1.0f;
    repair = 1.0f;
    dustParticles->Stop();
    usesDruids = true;
    // The druids' reach decides from now on whether it can be worked.
    RefreshLevelWalkGrid();
    // From here on the altar shows the druid stage's cost and text instead of those for the
    // repair.
    actionInfo = &gGame->objectsInfo.AlchemicTool2;
    textKey = String("alchemy 2 info");
}

} // namespace Game

/*
 * Takes a crossing through its three building stages, each ordered by its own DoAction. InitStages
 * has to run first, because it stores the rules that the dust, the stage kinds and the final sound
 * are read from, and creates the dust that Update uses unchecked. During a job OnStageStarted
 * closes the crossing to clicks and OnBuildProgress follows the work. OnStageDone then either
 * prepares the next stage or calls Complete, and refreshes the walk grid in both cases.
 */
#include "buildings/StagedCrossing.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr const char* kCrossingDustEffect = "data\\particles\\build_dust.pyro";

} // namespace

HandleOf<Animation> NewCrossingPicture(const char* kind, const char* folder, const char* name,
                                       bool mirrored)
{
    HandleOf<Animation> picture = New<Animation>();
    picture->Load(String("data\\images\\objects\\bridges\\") + String(kind) + String("\\") +
                      String(folder) + String("\\") + String(name),
                  mirrored);
    return picture;
}

void StagedCrossing::InitStages(const Rules& rules, ObjectInfo* row, const char* key)
{
    m_rules = &rules;
    textKey = String(key);
    actionInfo = row;
    stage = 0;
    stageProgress = 0.0f;
    // Left out of the blockers when a route preview is worked out, so that
    // the preview shows the way the crossing will open.
    roadObstacle = true;
    NewBuildDust("");
    goalLink = LevelGoal(rules.goal);
    goalBound = true;
}

// Replaces the dust of the stage before, which OnStageDone has already stopped. The angle name
// must be set by now, as it is part of the descriptor's name.
void StagedCrossing::NewBuildDust(const char* stageSuffix)
{
    const String kind =
        String(m_rules->dustPrefix) + angleName + String("\\BuildDustSmall") + String(stageSuffix);
    buildDust = HandleOf<ParticlesObject>(
        NewParticlesObject(String(kCrossingDustEffect), GameObjectEditor::GetOrCreate(kind), true));
}

void StagedCrossing::DoAction()
{
    WorkStep build;
    build.action = String("build");
    build.duration = actionInfo->TimeCost;
    build.onStart = Delegate(ownIndex, &StagedCrossing::OnStageStarted);
    build.onProgress = Delegate(ownIndex, &StagedCrossing::OnBuildProgress);
    build.onFinish = Delegate(ownIndex, &StagedCrossing::OnStageDone);
    OrderStandardJob(*this, *actionInfo, build);
}

void StagedCrossing::Update(float dt)
{
    MapObject::Update(dt);
    buildDust->anchor = {x + w / 2.0f, y + h / 2.0f};
}

void StagedCrossing::OnStageStarted(Handle)
{
    acceptsTouch = hoverHighlight = selectable = false;
    buildDust->Start(0.0f);
}

void StagedCrossing::OnBuildProgress(Handle step)
{
    workProgress = stageProgress = StepFraction(step);
}

void StagedCrossing::OnStageDone(Handle)
{
    // Counted up first, since the branches below and TakeNextStageKind both go by the number of
    // stages done.
    ++stage;
    acceptsTouch = hoverHighlight = selectable = true;
    workProgress = -1.0f;
    stageProgress = 0.0f;
    buildDust->Stop();
    if (stage == 1) {
        TakeNextStageKind();
        NewBuildDust("_b");
    } else if (stage == 2) {
        TakeNextStageKind();
        NewBuildDust("_c");
    } else if (stage == kStages) {
        // Complete turns off the click flags that were set again above, so no fourth stage can be
        // selected.
        Complete();
    }
    ++outlineIndex;
    // Comes last, so that the grid is worked out from the new kind and outline index.
    RefreshLevelWalkGrid();
}

void StagedCrossing::TakeNextStageKind()
{
    const String& name = typeDescriptor->Name;
    // After stage 1 "Rope" becomes "Rope_b". After stage 2 the last two of its six characters are
    // cut, leaving "Rope", and "_c" gives "Rope_c". The cut relies on the first call having added
    // "_b".
    const String next =
        stage == 1 ? name + String("_b") : name.Substring(0, name.Length() - 2) + String("_c");
    typeDescriptor = m_rules->stageKind(next);
    // The walk grid reads the footprint through the placement.
    if (instanceDescriptor != nullptr) {
        instanceDescriptor->TypeDescriptor = typeDescriptor;
    }
    // A stage with more work points than the last would find no flag for them.
    while (workerSlots.Count() < typeDescriptor->EnterPoints.Count()) {
        workerSlots.Add(false);
    }
}

void StagedCrossing::Complete()
{
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    acceptsTouch = hoverHighlight = selectable = false;
    roadObstacle = false;
    auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    // Without an ambient sound manager there is no channel to ask about, and the sound is played.
    if (ambient == nullptr || ambient->IsEffectChannelFree()) {
        PlayEffectSound(m_rules->readySound, {x, y});
    }
}

} // namespace Game

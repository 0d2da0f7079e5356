// The bridge's repair, its fire, and the extinguish-and-rebuild job.
#include "buildings/Bridge.h"
#include "buildings/BuildingEvents.h"

#include "descriptors/GameObjectEditor.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Game {

namespace {

// What a finished repair is worth, by the cost row it was paid from; rows
// not listed (the ship place, the burning rows) are worth nothing.
struct BridgeRepairReward {
    ObjectInfo ObjectsInfo::*row;
    const char* experience;
    const char* sound;
};

// A row stands here once, so the first match is the only one. A repair paid from the Deck row, for
// example, reports action_repair_small_bridge and plays bridge_ready.
constexpr BridgeRepairReward kBridgeRepairRewards[] = {
    {&ObjectsInfo::Bridge, "action_repair_bridge", "bridge_ready"},
    {&ObjectsInfo::StoneBridge, "action_repair_bridge", "bridge_ready"},
    {&ObjectsInfo::StoneBridgeSmall, "action_repair_bridge", "bridge_ready"},
    {&ObjectsInfo::LongBridge, "action_repair_long_bridge", "bridge_ready"},
    {&ObjectsInfo::Deck, "action_repair_small_bridge", "bridge_ready"},
    {&ObjectsInfo::Stair, "action_repair_stair", "work_finish"},
    {&ObjectsInfo::Fence, "action_repair_stair", "work_finish"},
    {&ObjectsInfo::BigFence, "action_repair_stair", "work_finish"},
};

WorkStep BridgeStep(const char* action, float duration)
{
    WorkStep step;
    step.action = String(action);
    step.duration = duration;
    return step;
}

// Called from every fire update of a burnable piece, so the start or stop is given again each time
// to match the present state. The effect is moved first, on a stop as well. A null effect is
// passed over.
void RunWhile(ParticlesObject* effect, bool running, const FloatPoint& at)
{
    if (effect == nullptr) {
        return;
    }
    effect->anchor = at;
    if (running) {
        effect->Start(0.0f);
    } else {
        effect->Stop();
    }
}

} // namespace

// A plain repair is a single step that takes the whole TimeCost of the row in actionInfo. The
// order gets the same row, which ReportRepair later looks up for the reward.
void Bridge::DoAction()
{
    WorkStep build = BridgeStep("build", actionInfo->TimeCost);
    build.onStart = Delegate(ownIndex, &Bridge::OnRepairStart);
    build.onProgress = Delegate(ownIndex, &Bridge::OnRepairProgress);
    build.onFinish = Delegate(ownIndex, &Bridge::OnRepairDone);
    OrderStandardJob(*this, *actionInfo, build);
}

void Bridge::OnRepairStart(Handle)
{
    // The piece takes no clicks from the start of the work. OnRepairDone leaves these off, and
    // Ignite turns them on again for a piece that catches fire.
    selectable = hoverHighlight = acceptsTouch = false;
    if (buildDust) {
        buildDust->Start(0.0f);
        buildDust->anchor = {x + w / 2.0f, y + h / 2.0f};
        buildDust->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    }
}

void Bridge::OnRepairProgress(Handle step)
{
    // One fraction feeds both the job's progress and the look. They part in OnRepairDone, where
    // the progress goes back to -1 for no job and the look stays at 1.
    workProgress = repairLevel = StepFraction(step);
}

void Bridge::OnRepairDone(Handle)
{
    workProgress = -1.0f;
    // A step without a duration reports -1, which would leave the piece
    // looking broken and unlit.
    repairLevel = 1.0f;
    SetPassable(true);
    burnt = false;
    // The link is dropped after one step of progress, so a later repair of the same piece does not
    // count again unless a goal is linked anew. Ignite drops it too, so rebuilding after a fire
    // adds nothing.
    if (goalLink) {
        AdvanceGoal(goalLink, Handle(ownIndex));
        goalLink.Release();
    }
    ReportRepair();
    if (buildDust) {
        buildDust->Stop();
    }
}

void Bridge::ReportRepair()
{
    // Rows are matched by address, not by content: actionInfo has to point into gGame->objectsInfo
    // itself, as a copy of a row would match nothing and bring no reward.
    const auto* reward = std::find_if(
        std::begin(kBridgeRepairRewards), std::end(kBridgeRepairRewards),
        [this](const BridgeRepairReward& r) { return &(gGame->objectsInfo.*r.row) == actionInfo; });
    if (reward == std::end(kBridgeRepairRewards)) {
        return;
    }
    ReportExperience(String(reward->experience));
    auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    // The experience is already booked here, so a busy channel costs only the sound. Without an
    // ambient manager the sound plays in any case.
    if (ambient == nullptr || ambient->IsEffectChannelFree()) {
        PlayEffectSound(reward->sound, {x, y});
    }
}

void Bridge::Ignite()
{
    // A piece that cannot burn stays as it is, open or not.
    if (!canBurn) {
        return;
    }
    MapObject::Ignite();
    goalLink.Release();
    // A repaired piece had these turned off by OnRepairStart. It needs them back, or the job that
    // puts the fire out could not be ordered by a click.
    selectable = hoverHighlight = acceptsTouch = true;
    SetPassable(false);
}

void Bridge::UpdateFire(float dt)
{
    if (!canBurn) {
        return;
    }
    MapObject::UpdateFire(dt);
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    // The two effects follow different values, the second the glow and the first the fire
    // intensity, so one can run while the other is stopped.
    RunWhile(secondFire.Get(), GetGlow() > 0.0f, centre);
    RunWhile(firstFire.Get(), GetFireIntensity() > 0.0f, centre);
}

float Bridge::GetFireIntensity()
{
    return LateFireIntensity();
}

void Bridge::DoBurningAction()
{
    // The two steps share the row's time equally: a TimeCost of 10 gives 5 for the water and 5 for
    // the build. Both go into one order, so the row is passed once for the whole job.
    const float half = actionInfo->TimeCost / 2.0f;
    std::array<WorkStep, 2> steps = {BridgeStep("water", half), BridgeStep("build", half)};
    steps[0].onStart = Delegate(ownIndex, &MapObject::OnWaterStart);
    steps[0].onProgress = Delegate(ownIndex, &MapObject::OnWaterProgress);
    steps[0].onFinish = Delegate(ownIndex, &Bridge::OnExtinguished);
    // The second step uses the handlers of the plain repair, so OnRepairDone ends this job as well
    // and clears burnt.
    steps[1].onStart = Delegate(ownIndex, &Bridge::OnRepairStart);
    steps[1].onProgress = Delegate(ownIndex, &Bridge::OnRepairProgress);
    steps[1].onFinish = Delegate(ownIndex, &Bridge::OnRepairDone);
    OrderStandardJob(*this, *actionInfo, steps);
}

void Bridge::OnExtinguished(Handle)
{
    burnLevel = 0.0f;
    workProgress = -1.0f;
    // The way is open again as soon as the fire is out, before the rebuild has run. The burnt flag
    // stays set until OnRepairDone.
    SetPassable(true);
    const Level* level = Level::Current();
    auto* fire = level != nullptr ? ObjectAs<ForestFireManager>(level->forestFire) : nullptr;
    // The patch is named by the placement's Order, so a piece without a placement has none to
    // release.
    if (fire != nullptr && instanceDescriptor != nullptr) {
        fire->ReleasePatchRef(instanceDescriptor->Order);
    }
}

} // namespace Game

// The main building's frame: production, flag, upgrade icons, the workers'
// counter and sounds, and its drawing.
#include "buildings/House.h"
#include "buildings/MainBuilding.h"

#include "engine/config/Log.h"
#include "engine/sound/Sound.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gui/InfoIcon.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/Animation.h"
#include "units/people/Human.h"
#include "units/tasks/Task.h"

#include <algorithm>

namespace Game {

namespace {

// Out of the building on a started step, on foot over land.
bool RunsOutside(const Handle& unit)
{
    // Anything that is not a Human, or is gone, counts as not running.
    const auto* human = ObjectAs<Human>(unit);
    if (human == nullptr || !human->outside || human->onWater || human->balloonMode) {
        return false;
    }
    const auto* step = ObjectAs<Task>(human->currentStep);
    // A step that is assigned but not yet begun does not count.
    return step != nullptr && step->started != 0;
}

} // namespace

void MainBuilding::Update(float dt)
{
    // This line can turn the flags on but not off: once selectable is true it stays so until other
    // code clears it.
    hoverHighlight = selectable = selectable || CanUpgrade();
    BuildingObject::Update(dt);
    Produce(dt);
    if (flag && !IsFrozen()) {
        flag->elapsed += dt;
        flag->UpdateFrame();
    }
    PlaceUpgradeIcons(dt);
    ChooseUpgradeIcons();
    // The counter is held by a plain handle, so it is looked up each frame and skipped when there
    // is no object behind it.
    if (GameObject* counter = ObjectOf(workersCounter)) {
        counter->SyncAttachedDepth(Handle(ownIndex), 1.0f);
        counter->SetPosition({x, y});
    }
    FollowRunningSound();
    // May end just below zero for one frame, for example 0.01 - 0.016; PassDoor tests for more
    // than 0, so that already counts as run out.
    doorTimer = doorTimer > 0.0f ? doorTimer - dt : 0.0f;
}

// One payment a frame at most; time past the period is dropped.
void MainBuilding::Produce(float dt)
{
    // The production timer keeps its value during an upgrade and goes on from there afterwards.
    // The frame's time goes to the hammer pulse instead.
    if (upgrading) {
        pulseTime += dt;
        return;
    }
    Level* level = Level::Current();
    if (buildProgress != 1.0f || !IsIdle() || level == nullptr || actionInfo == nullptr) {
        return;
    }
    const float period = actionInfo->TimeUpdate;
    // Without this exit a period of 0 would be reached on every frame and pay every time. The flag
    // keeps the message to one per building.
    if (period <= 0.0f) {
        if (!periodReported) {
            LogPrintf("Main building: its row's time_update is %g; it produces nothing",
                      static_cast<double>(period));
            periodReported = true;
        }
        return;
    }
    // The factor scales time, not the amount: with a period of 10 and a factor of 2 a payment
    // comes after 5 seconds.
    productionTimer += dt * ProductionSpeedFactor;
    if (tooltipPopUp && tooltipPopUp->open) {
        // Clamped because the timer can pass the period before it is reset below: 10.1 of 10 shows
        // as full.
        progressBar->SetValue(std::clamp(GetProductionProgress(), 0.0f, 1.0f));
    }
    if (productionTimer >= period) {
        productionTimer = 0.0f;
        level->AddResources(actionInfo);
    }
}

float MainBuilding::GetProductionProgress()
{
    const float period = actionInfo != nullptr ? actionInfo->TimeUpdate : 0.0f;
    // The test avoids a division by zero for a row without a period.
    return period > 0.0f ? productionTimer / period : 0.0f;
}

const ObjectInfo* MainBuilding::ReadinessRow(int32_t& kind)
{
    // Set even when the row returned is null.
    kind = kBuildCost;
    return upgradeInfo;
}

void MainBuilding::PlaceUpgradeIcons(float dt)
{
    const FloatPoint spot = GetHotSpot();
    const IntPoint offset = baseSettings ? baseSettings->record->UpOffset : IntPoint{};
    // Both icons are moved, the hidden one too, so a swap shows the other in the right place.
    for (InfoIcon* icon : {upgradeIcon.Get(), upgradeIconGray.Get()}) {
        if (icon != nullptr) {
            PlaceUpgradeIcon(*icon, Handle(ownIndex), {x + spot.x, y + spot.y}, offset, dt);
        }
    }
}

void MainBuilding::ChooseUpgradeIcons()
{
    const Level* level = Level::Current();
    const bool demolition = level != nullptr && level->DemolitionMode();
    // Work between 0 and 1 hides the icons, so 0.4 gives no offer, while -1 (no work) and 1 (work
    // complete) allow it.
    const bool offer = buildProgress == 1.0f && step < MaxStep() && !demolition &&
                       (workProgress < 0.0f || workProgress == 1.0f);
    UpdateUpgradeIcons(offer);
}

void MainBuilding::UpdateUpgradeIcons(bool show)
{
    const Level* level = Level::Current();
    if (upgradeInfo == nullptr || !show || (level != nullptr && level->completed)) {
        upgradeIcon->Disappear(0.0f);
        upgradeIconGray->Disappear(0.0f);
        return;
    }
    InfoIcon& wanted = CanAffordNextRow() ? *upgradeIcon : *upgradeIconGray;
    InfoIcon& other = &wanted == upgradeIcon.Get() ? *upgradeIconGray : *upgradeIcon;
    // Acts on a change only. When the player can suddenly pay, the grey icon goes and the coloured
    // one appears; on later frames nothing is called.
    if (!wanted.shown) {
        other.Disappear(0.0f);
        wanted.Appear(0.0f);
    }
}

void MainBuilding::FollowRunningSound()
{
    const auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    const bool paused = ambient != nullptr && (ambient->pauseMenuOpen || ambient->conversationOpen);
    // A pause silences the sound even while workers run; it starts again on the first frame after,
    // if one still does.
    if (paused || std::none_of(workers.begin(), workers.end(), RunsOutside)) {
        StopRunningSound();
        return;
    }
    // Starts a sound when none is playing, so several runners share one.
    if (runSound && !(runSoundInstance && runSoundInstance->IsPlaying())) {
        runSoundInstance = runSound->Play(true);
    }
}

void MainBuilding::StopRunningSound()
{
    // FollowRunningSound calls this on every quiet frame, so a missing instance is normal. The
    // stop comes before the release, which gives up the reference to the sound.
    if (runSoundInstance) {
        sndStop(runSoundInstance->sound);
        runSoundInstance.Release();
    }
}

void MainBuilding::Draw(Renderer* renderer)
{
    const Transform2D saved = PushHammerPulse(renderer, upgrading, pulseTime);
    BuildingObject::Draw(renderer);
    DrawDecorations(renderer);
    // Restored here so that the building and its decorations swell with the blow while the flag,
    // ice and dust keep their size.
    renderer->transform2D = saved;
    if (flag) {
        flag->Draw(renderer, {x - 10.0f, y - 25.0f}, Color::White);
    }
    DrawIce(renderer);
    if (upgradeDust) {
        upgradeDust->DrawParticles(renderer);
    }
}

} // namespace Game

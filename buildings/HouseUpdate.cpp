/*
 * Runs a standing house from frame to frame: production, signs, smoke and drawing. Update advances
 * the production timer, lets Produce turn a full period into a batch of stock, then places the
 * icons and shows or hides them to match the state. Stock closes the loop, because it stops the
 * timer and the smoke and raises the collect sign until a worker has fetched it. Burning,
 * freezing, a running job and demolition mode each hold back part of this.
 */
#include "buildings/House.h"

#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "framework/render/Renderer.h"
#include "gui/AnimatedInfoIcon.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

bool DemolitionModeOn()
{
    const Level* level = Level::Current();
    return level != nullptr && level->DemolitionMode();
}

bool AllGoalsComplete()
{
    const Level* level = Level::Current();
    return level != nullptr && level->completed;
}

void StartEffect(const Handle& effect)
{
    if (auto* particles = ObjectAs<ParticlesObject>(effect)) {
        particles->Start(0.0f);
    }
}

void StopEffect(const Handle& effect)
{
    if (auto* particles = ObjectAs<ParticlesObject>(effect); particles && particles->playing) {
        particles->Stop();
    }
}

} // namespace

void House::Update(float dt)
{
    // Can only switch the flags on: an affordable upgrade makes the house selectable, but losing
    // the means does not undo it.
    hoverHighlight = selectable = selectable || CanUpgrade();
    BuildingObject::Update(dt);
    if (!broken) {
        if (!IsFrozen()) {
            RunProductionTimer(dt);
            if (tooltipPopUp && tooltipPopUp->open) {
                progressBar->SetValue(std::clamp(GetProductionProgress(), 0.0f, 1.0f));
            }
            // Comes after the timer and before the sign, so a batch that falls due now shows its
            // sign in this same update.
            Produce();
        }
        if (shieldIcon) {
            PlaceCollectSign(dt);
            FollowCollectSign();
        }
    }
    if (upgradeWorking) {
        pulseTimer += dt;
    }
    PlaceUpgradeIcons(dt);
    FollowUpgradeIcons();
    FollowSmoke();
}

void House::RunProductionTimer(float dt)
{
    // A negative workProgress means no job is under way. Stock also blocks the timer, so a house
    // waiting to be collected earns nothing towards its next batch.
    const bool producing = !MiniGameActive() && buildProgress == 1.0f && !Burns() &&
                           workProgress < 0.0f && !HasStock() && IsIdle() && !upgradeWorking;
    if (producing) {
        // The factor stretches time: at 2, a frame of 0.5 seconds counts as 1.
        productionTimer += ProductionSpeedFactor * dt;
        if (ProductionSpeedFactor > 1.0f) {
            StartEffect(boostEffect);
        }
    }
    // Kept outside the producing test so that the effect also ends on a house that is idle or busy
    // when the boost runs out.
    if (ProductionSpeedFactor <= 1.0f) {
        StopEffect(boostEffect);
    }
}

// One pass a frame: a period of 0 or below never produces.
void House::Produce()
{
    const float period = actionInfo->TimeUpdate;
    if (period <= 0.0f || productionTimer < period || AllGoalsComplete()) {
        return;
    }
    // The timer restarts from 0 and drops the excess: with a period of 10, a timer at 10.02 loses
    // the 0.02. It restarts even when the batch limit is reached, so the next attempt is a full
    // period away.
    productionTimer = 0.0f;
    if (pendingBatches < batchLimit) {
        LandBatch();
    }
}

void House::LandBatch()
{
    storedInfo.WoodProfit += actionInfo->WoodProfit;
    storedInfo.FoodProfit += actionInfo->FoodProfit;
    storedInfo.StoneProfit += actionInfo->StoneProfit;
    storedInfo.SilverProfit += actionInfo->SilverProfit;
    // A batch can bring no stock if the row has no profits; then no sign is raised, though the
    // sound still plays and the batch still counts.
    if (HasStock() && workProgress < 0.0f && !DemolitionModeOn()) {
        ShowCollectIcon(true);
        if (tooltipPopUp && tooltipPopUp->open) {
            tooltipPopUp->closing = true;
        } else {
            HideCostIcons();
        }
    }
    if (productionSound) {
        productionSound->PlayAt({x, y}, false);
    }
    pendingBatches += 1;
}

void House::FollowCollectSign()
{
    // An empty house is left alone here; OnCollectDone has already taken its sign down.
    if (buildProgress != 1.0f || !HasStock()) {
        return;
    }
    const bool hidden =
        Burns() || workProgress >= 0.0f || DemolitionModeOn() || IsFrozen() || MiniGameActive();
    if (hidden) {
        ShowCollectIcon(false);
        return;
    }
    ShowCollectIcon(true);
    // The sign takes the place of an open tooltip.
    if (tooltipPopUp) {
        tooltipPopUp->open = false;
    }
}

void House::FollowUpgradeIcons()
{
    if (buildProgress == 1.0f && !IsFrozen() && !Burns()) {
        // A job standing at exactly 1 counts as finished, so the offer may return before its
        // handler resets workProgress to -1.
        const bool offer = MaxStep() > step && !DemolitionModeOn() &&
                           (workProgress < 0.0f || workProgress == 1.0f);
        UpdateUpgradeIcons(offer);
        RefreshStars(true);
        return;
    }
    upgradeIcon->Disappear(0.0f);
    upgradeGrayIcon->Disappear(0.0f);
    RefreshStars(false);
}

void House::FollowSmoke()
{
    if (!smoke) {
        return;
    }
    smoke->anchor = {x + w * 0.5f, y + h * 0.5f};
    // Smoke marks a finished house with nothing to collect; stock puts it out until the worker has
    // come.
    const bool still = Burns() || buildProgress != 1.0f || HasStock() || IsFrozen();
    if (still) {
        StopEffect(smoke);
    } else {
        StartEffect(smoke);
    }
}

// The filled part of the current period: a timer at 15 with a period of 60 gives 0.25. The period
// test also keeps the division away from zero. The result can exceed 1, so Update clamps it for
// the bar.
float House::GetProductionProgress()
{
    const float period = actionInfo->TimeUpdate;
    if (broken || Burns() || period <= 0.0f) {
        return 0.0f;
    }
    return productionTimer / period;
}

const ObjectInfo* House::ReadinessRow(int32_t& kind)
{
    // The row and the cost group must match, as the caller reads one through the other. Without
    // stock the row is null once no further step is allowed.
    if (HoldsProfit(storedInfo)) {
        kind = kCollectCost;
        return actionInfo;
    }
    kind = kBuildCost;
    return upgradeInfo;
}

void House::UpdateUpgradeIcons(bool show)
{
    const bool offered = HasUpgradeRow() && show && !broken && !IsFrozen() && !AllGoalsComplete();
    if (!offered) {
        upgradeIcon->Disappear(0.0f);
        upgradeGrayIcon->Disappear(0.0f);
        return;
    }
    const bool signShown = (shieldIcon && shieldIcon->shown) || (silverIcon && silverIcon->shown);
    // The coloured icon promises that a click will upgrade. While a collect sign is up a click
    // fetches the stock first, so the gray one shows even if the upgrade is affordable.
    InfoIcon& wanted = CanAffordNextRow() && !signShown ? *upgradeIcon : *upgradeGrayIcon;
    InfoIcon& other = &wanted == upgradeIcon.Get() ? *upgradeGrayIcon : *upgradeIcon;
    // Nothing happens if the right icon is already up, which keeps the calls on each update from
    // restarting it.
    if (!wanted.shown) {
        other.Disappear(0.0f);
        wanted.Appear(0.0f);
    }
}

void House::ShowCollectIcon(bool show)
{
    // Once the level is completed a request to show falls through to the branch below and takes
    // the sign down instead.
    if (show && !AllGoalsComplete()) {
        if (!shieldIcon->shown) {
            shieldIcon->Appear(0.0f);
            if (silverIcon) {
                silverIcon->Appear(0.0f);
            }
        }
    } else if (shieldIcon->shown) {
        shieldIcon->Disappear(0.0f);
        if (silverIcon) {
            silverIcon->Disappear(0.0f);
        }
    }
}

void House::DrawBody(Renderer* renderer)
{
    const Transform2D saved = PushHammerPulse(renderer, upgradeWorking, pulseTimer);
    BuildingObject::DrawBody(renderer);
    DrawDecorations(renderer);
    DrawIce(renderer);
    // The pulse must be undone before the particles are drawn, or smoke and dust would swell with
    // each hammer blow.
    renderer->transform2D = saved;
    if (!broken && smoke) {
        smoke->DrawParticles(renderer);
    }
    if (upgradeDust) {
        upgradeDust->DrawParticles(renderer);
    }
}

} // namespace Game

/*
 * Drives a plague house frame by frame and carries out its clicks. Each update advances the green
 * overlay, the production timer, the end of the period and the collect icons, in that order. A
 * finished period moves the row's profits into storedInfo, which halts the timer until a
 * collection empties it. A click orders either a cure or a collection, and the job's finish
 * callback clears the infection or the stock. A workProgress below 0 means that no job is under
 * way, so both callbacks set it back to -1.
 */
#include "scenarios/PlagueHouse.h"

#include "buildings/BuildingEvents.h"
#include "buildings/House.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "framework/render/FloatRect.h"
#include "gui/AnimatedInfoIcon.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/Animation.h"
#include "objects/CostGroups.h"
#include "scenarios/LevelScenarioPlague.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

bool PlagueDemolitionMode()
{
    const Level* level = Level::Current();
    return level != nullptr && level->DemolitionMode();
}

bool PlagueLevelFinished()
{
    const Level* level = Level::Current();
    return level != nullptr && level->completed;
}

} // namespace

void PlagueHouse::Update(float dt)
{
    MapObject::Update(dt);
    boostParticles->anchor = plagueParticles->anchor = {x, y};
    FollowPlague(dt);
    RunProduction(dt);
    // The bar is refreshed before EndPeriod resets the timer, so it can show a full period on the
    // frame that ends it.
    if (tooltipPopUp && tooltipPopUp->open) {
        progressBar->SetValue(std::clamp(GetProgress(), 0.0f, 1.0f));
    }
    EndPeriod();
    PlaceIcons(dt);
    FollowCollectPrompt();
}

void PlagueHouse::FollowPlague(float dt)
{
    // With kFadeRate at 0.5, a step of 0.1 seconds moves the fade by 0.05, up while infected and
    // down after a cure.
    plagueFade = std::clamp(plagueFade + (infected ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
    if (infected) {
        // After a cure the particles go on until the overlay is gone. The clamp returns exactly 0
        // at the bottom, so the equality test is reliable.
        plagueParticles->Start(0.0f);
    } else if (plagueFade == 0.0f && plagueParticles->playing) {
        plagueParticles->Stop();
    }
}

void PlagueHouse::RunProduction(float dt)
{
    // When one of these conditions fails the timer keeps its value, so production resumes where it
    // paused. Waiting for the stock to empty keeps periods from piling up.
    const bool producing =
        !House::MiniGameActive() && workProgress < 0.0f && !HasStock() && !infected;
    if (producing) {
        if (ProductionSpeedFactor > 1.0f) {
            boostParticles->Start(0.0f);
        }
        // The factor scales time and not profit: at 1.5, a step of 0.1 seconds counts as 0.15.
        productionTimer += ProductionSpeedFactor * dt;
    }
    if (ProductionSpeedFactor <= 1.0f && boostParticles->playing) {
        boostParticles->Stop();
    }
}

// A period of 0 or below never ends: such a house never produces.
void PlagueHouse::EndPeriod()
{
    const ObjectInfo& row = *actionInfo;
    if (row.TimeUpdate <= 0.0f || productionTimer < row.TimeUpdate || PlagueLevelFinished() ||
        infected) {
        return;
    }
    // Time beyond the period is dropped, not carried over: with a period of 10, a timer at 10.05
    // restarts at 0.
    productionTimer = 0.0f;
    storedInfo.WoodProfit += row.WoodProfit;
    storedInfo.StoneProfit += row.StoneProfit;
    storedInfo.SilverProfit += row.SilverProfit;
    storedInfo.FoodProfit += row.FoodProfit;
    // The stock is already added here, so a running job or demolition mode delays only the prompt.
    // FollowCollectPrompt shows the icons later, but without the sound, which belongs to this
    // moment.
    if (!HasStock() || workProgress >= 0.0f || PlagueDemolitionMode()) {
        return;
    }
    ShowCollectIcons(true);
    if (tooltipPopUp && tooltipPopUp->open) {
        tooltipPopUp->closing = true;
    } else {
        HideCostIcons();
    }
    if (readySound) {
        readySound->PlayAt({x, y}, false);
    }
}

void PlagueHouse::PlaceIcons(float dt)
{
    const Handle self(ownIndex);
    const FloatPoint spot = GetHotSpot();
    const IntPoint offset = buildingFields->record->ResourcesShieldOffset;
    AnimatedInfoIcon& shield = *shieldIcon;
    const FloatRect frame = IconFrame(shield);
    // Centres the icon on the hot spot, less the building's offset, and puts its lower edge there.
    // Subtracting frame.x and frame.y cancels the frame's own shift. With x + spot.x at 200, no
    // offset and a frame 40 wide starting at 0, the icon's x is 184.
    shield.SetPosition({x + spot.x - static_cast<float>(offset.x) - frame.width / 2 - frame.x + 4,
                        y + spot.y - static_cast<float>(offset.y) - frame.height - frame.y});
    shield.SyncAttachedDepth(self, 1.0f);
    shield.Update(dt);
    AnimatedInfoIcon& silver = *silverIcon;
    // Centred inside the shield, less a margin of 4 across and 10 down, so the shield must be
    // placed first. A shield 44 wide and an icon 20 wide give an inset of 10.
    silver.SetPosition(
        {shield.x + (shield.w - 4 - silver.w) / 2, shield.y + (shield.h - 10 - silver.h) / 2});
    silver.SyncAttachedDepth(self, 1.1f);
    silver.Update(dt);
}

void PlagueHouse::FollowCollectPrompt()
{
    if (!HasStock()) {
        return;
    }
    const bool offered =
        workProgress < 0.0f && !infected && !PlagueDemolitionMode() && !House::MiniGameActive();
    // Decided anew each frame while there is stock, so the icons vanish during a job, an
    // infection, a mini game or demolition mode and return afterwards. Without stock, OnCollected
    // has already hidden them.
    ShowCollectIcons(offered);
    if (offered && tooltipPopUp) {
        tooltipPopUp->open = false;
    }
}

void PlagueHouse::DoAction()
{
    if (infected) {
        StartCure();
    } else {
        StartCollect();
    }
}

void PlagueHouse::StartCure()
{
    // The house stays infected, and so unproductive, until the cast finishes and OnCured runs.
    WorkStep cast;
    cast.druidCast = true;
    cast.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    cast.onFinish = Delegate(ownIndex, &PlagueHouse::OnCured);
    OrderStandardJob(*this, *actionInfo, cast);
}

void PlagueHouse::StartCollect()
{
    // One whole unit of a single resource is enough to send a worker; below that the click only
    // explains why nothing happens.
    if (storedInfo.WoodProfit < 1 && storedInfo.StoneProfit < 1 && storedInfo.SilverProfit < 1 &&
        storedInfo.FoodProfit < 1) {
        ExplainRefusal();
        return;
    }
    const ObjectInfo& row = *actionInfo;
    WorkStep fetch;
    fetch.action = String("action");
    fetch.duration = row.TimeCollectCost;
    fetch.workBonus = false;
    fetch.costKind = kCollectCost;
    fetch.carryTo = Level::Current()->mainBuilding;
    // A collection that takes no time has no progress to follow.
    if (row.TimeCollectCost > 0.0f) {
        fetch.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    }
    fetch.onFinish = Delegate(ownIndex, &PlagueHouse::OnCollected);
    // The icon is set only when the order was accepted, so a refused click leaves the house
    // unmarked.
    if (OrderStandardJob(*this, row, fetch)) {
        busyIcon = NewAnimation("data\\images\\gui\\icons\\grab_load");
    }
}

void PlagueHouse::OnCollected(Handle step)
{
    workProgress = -1.0f;
    // Emptying the stock is what lets RunProduction start the next period.
    storedInfo.WoodProfit = storedInfo.StoneProfit = 0;
    storedInfo.SilverProfit = storedInfo.FoodProfit = 0;
    ShowCollectIcons(false);
    const auto* task = ObjectAs<Task>(step);
    if (auto* worker = task != nullptr ? ObjectAs<Worker>(task->unit) : nullptr) {
        // The stock is already zero here, so the gain shown is read from the row, whose profits
        // are what a period adds.
        worker->ShowResourceGain(*actionInfo, Handle(ownIndex), true);
    }
    ReportExperience(String("action_collect_resources"));
}

void PlagueHouse::OnCured(Handle)
{
    workProgress = -1.0f;
    // Only the flag changes at once; FollowPlague then takes the overlay away over the next
    // frames.
    infected = false;
    SwitchRow(false);
    if (auto* plague = ObjectAs<LevelScenarioPlague>(Level::Current()->scenario)) {
        // The count must fall before the check, so that this house no longer counts as infected.
        plague->infectedHouses -= 1;
        plague->CheckPlagueStopped();
    }
}

} // namespace Game

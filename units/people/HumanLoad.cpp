/*
 * Keeps the four amounts a walker carries and passes them to the level's counters.
 * ShowResourceGain fills carriedLoad from a row; given a source it books the load at once, without
 * one the load stays until DeliverResources books it. Where texts are shown they come before
 * BookLoad, since booking zeroes the amounts they read.
 */
#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "units/people/Human.h"
#include "units/tasks/GlobalTaskManager.h"

namespace Game {

namespace {

// The shared opaque green of gains and refunds.
constexpr Color kGainColour{0, 255, 0, 255};

void SetCarried(ObjectInfo& load, const std::array<int32_t, 4>& amounts)
{
    load.FoodProfit = amounts[0];
    load.WoodProfit = amounts[1];
    load.StoneProfit = amounts[2];
    load.SilverProfit = amounts[3];
}

} // namespace

std::array<int32_t, 4> Human::CarriedAmounts() const
{
    return ProfitOf(carriedLoad);
}

bool Human::IsCarrying() const
{
    return HoldsProfit(carriedLoad);
}

void Human::ShowResourceGain(const ObjectInfo& row, Handle source, bool show)
{
    std::array<int32_t, 4> amounts = ProfitOf(row);
    for (int32_t& amount : amounts) {
        // The cast drops the fraction: 25 at a factor of 1.5 is 37.5 and becomes 37.
        amount = static_cast<int32_t>(static_cast<float>(amount) * ResourceAmountFactor);
    }
    SetCarried(carriedLoad, amounts);
    if (show) {
        ShowLoadTexts();
    }
    GameObject* from = ObjectOf(source);
    if (from == nullptr) {
        return;
    }
    if (amounts != std::array<int32_t, 4>{}) {
        const FloatPoint spot = from->GetHotSpot();
        collectEffect->anchor = {from->x + spot.x, from->y + spot.y};
        collectEffect->SyncAttachedDepth(source, 1.0f);
        collectEffect->Stop();
        collectEffect->Start(0.0f);
        const auto* building = dynamic_cast<MapObject*>(from);
        const auto& sound =
            building != nullptr && building->readyRing ? buildingCollectSound : collectSound;
        if (sound) {
            sound->PlayAt({x, y}, false);
        }
    }
    // A load of zeros skips the effect and the sound but still comes through here.
    BookLoad();
}

void Human::DeliverResources(Handle)
{
    // Cleared before the test, so a walker that arrives with nothing is freed too.
    busy = false;
    if (!IsCarrying()) {
        return;
    }
    ShowLoadTexts();
    BookLoad();
}

void Human::ShowLoadTexts() const
{
    ShowResourceTexts(CarriedAmounts(), {x + w / 2.0f, y}, kGainColour);
}

void Human::BookLoad()
{
    if (Level* level = Level::Current()) {
        level->AddResources(&carriedLoad);
    }
    // Zeroed even without a level, so a second delivery finds nothing to add.
    SetCarried(carriedLoad, {});
}

} // namespace Game

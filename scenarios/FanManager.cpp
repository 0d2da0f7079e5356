/*
 * Fills the fan zones with spectators and passes the cheering on to them. Start must come first,
 * as it sorts the free zones by side and stores the spawn zones. InviteFans sends the first
 * walkers; each one's arrival at its zone calls OnFanArrived, which puts a fan in its place and
 * sends the next of that side. This chain goes on until the pending count, or the free zones, run
 * out.
 */
#include "scenarios/FanManager.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/Delegate.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "scenarios/Fan.h"
#include "scenarios/FanZone.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

namespace Game {

namespace {

// The spectator waits this long in its zone; its start is the arrival.
constexpr float kFanArrivalWait = 200.0f;

// The list must not be empty: DrawIndex gives 0 for a count of 0, so SendFans tests the count
// beforehand.
GameObject& PickFrom(const Array<Handle>& list)
{
    return *ObjectOf(list.At(DrawIndex(list.Count())));
}

} // namespace

void FanManager::Start(const Array<Handle>& kelvorZones, const Array<Handle>& indianZones)
{
    kelvorSpawnZones = kelvorZones;
    indianSpawnZones = indianZones;
    freeKelvorZones.Clear();
    freeIndianZones.Clear();
    if (const Level* level = Level::Current()) {
        for (const Handle& object : level->objects) {
            const auto* zone = ObjectAs<FanZone>(object);
            if (zone != nullptr && !zone->occupied) {
                (FanZone::IsIndianVariant(zone->variant) ? freeIndianZones : freeKelvorZones)
                    .Add(object);
            }
        }
    }
    kelvorPending = indianPending = 0;
}

void FanManager::InviteFans()
{
    // With five free zones pending becomes 5, two walkers leave 3, and three arrivals send the
    // rest.
    kelvorPending += freeKelvorZones.Count();
    indianPending += freeIndianZones.Count();
    SendKelvorFans(2);
    SendIndianFans(2);
}

void FanManager::SendKelvorFans(int32_t count)
{
    SendFans(count, kelvorSpawnZones, freeKelvorZones, kelvorPending);
}

void FanManager::SendIndianFans(int32_t count)
{
    SendFans(count, indianSpawnZones, freeIndianZones, indianPending);
}

void FanManager::SendFans(int32_t count, const Array<Handle>& spawnZones, Array<Handle>& freeZones,
                          int32_t& pending)
{
    for (int32_t i = 0; i < count; ++i) {
        // Running out is the normal end of the chain, so arrivals can ask for one more without
        // checking.
        if (pending < 1 || spawnZones.Count() == 0 || freeZones.Count() == 0) {
            return;
        }
        SendOne(spawnZones, freeZones);
        --pending;
    }
}

void FanManager::SendOne(const Array<Handle>& spawnZones, Array<Handle>& freeZones)
{
    HandleOf<Worker> unit = NewWorker();
    GameScreen::Add(gGame->currentScreen, unit);
    const GameObject& spawn = PickFrom(spawnZones);
    const FloatPoint hotSpot = unit->GetHotSpot();
    // Puts the hot spot, not the corner, on the zone's centre: a zone at 100 with width 20 and a
    // hot spot at 8 gives x = 102.
    unit->x = spawn.x + spawn.w / 2.0f - hotSpot.x;
    unit->y = spawn.y + spawn.h / 2.0f - hotSpot.y;
    const int32_t picked = DrawIndex(freeZones.Count());
    const Handle zone = freeZones.At(picked);
    // Claimed when the walker sets off, not when it arrives, so that no other walker is sent to
    // the same zone.
    ObjectAs<FanZone>(zone)->occupied = true;
    freeZones.RemoveAt(picked);
    unit->NewTask();
    unit->AddStep(zone);
    auto* wait = ObjectAs<Task>(unit->AddStep(String("idle"), false, kFanArrivalWait));
    // The wait step carries the zone, which is how OnFanArrived finds out where the walker stands.
    wait->currentTarget = zone;
    wait->onStart = Delegate(ownIndex, &FanManager::OnFanArrived);
    unit->SubmitTask();
}

void FanManager::OnFanArrived(Handle step)
{
    const Task& task = *ObjectAs<Task>(step);
    GameObject* unit = ObjectOf(task.unit);
    if (auto* zone = ObjectAs<FanZone>(task.currentTarget); zone != nullptr && unit != nullptr) {
        // The footprint has to change before the refresh, or the walk grid would still show the
        // place as open.
        zone->outlineIndex = FanZone::kTakenFootprint;
        RefreshLevelWalkGrid();
        HandleOf<Fan> fan = New<Fan>(zone->variant);
        GameScreen::Add(gGame->currentScreen, fan);
        const bool indian = FanZone::IsIndianVariant(zone->variant);
        (indian ? indianFans : kelvorFans).Add(fan);
        if (indian) {
            SendIndianFans(1);
        } else {
            SendKelvorFans(1);
        }
        // The fan takes over the walker's place, size and type, so the swap happens on the spot.
        fan->x = unit->x;
        fan->y = unit->y;
        fan->w = unit->w;
        fan->h = unit->h;
        fan->typeDescriptor = unit->typeDescriptor;
    }
    // Flagged, as the unit is in its own update.
    if (unit != nullptr) {
        unit->flaggedForRemoval = true;
    }
}

void FanManager::CheerKelvors()
{
    for (const HandleOf<Fan>& fan : kelvorFans) {
        fan->Cheer();
    }
    for (const HandleOf<Fan>& fan : indianFans) {
        // Calm also sets the repeats anew, so the other side holds its present animation for a few
        // cycles instead of idling on.
        fan->Calm();
    }
}

void FanManager::CheerIndians()
{
    for (const HandleOf<Fan>& fan : kelvorFans) {
        fan->Calm();
    }
    for (const HandleOf<Fan>& fan : indianFans) {
        fan->Cheer();
    }
}

void FanManager::CalmAll()
{
    for (const auto* side : {&kelvorFans, &indianFans}) {
        for (const HandleOf<Fan>& fan : *side) {
            fan->Calm();
        }
    }
}

void FanManager::CheerAll()
{
    for (const auto* side : {&kelvorFans, &indianFans}) {
        for (const HandleOf<Fan>& fan : *side) {
            fan->Cheer();
        }
    }
}

} // namespace Game

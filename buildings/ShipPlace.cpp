/*
 * Runs the repair of a broken berth and then releases the ship that belongs to it. DoAction orders
 * one job, and its callbacks start the dust, feed repairProgress to Draw and finish the place.
 * Finishing swaps the footprint, refreshes the walk grid, wakes the ship with the same order
 * number and advances the goal. The place and its ship are linked by that number alone, so the two
 * must match in the level.
 */
#include "buildings/ShipPlace.h"
#include "buildings/BuildingEvents.h"

#include "buildings/Ship.h"
#include "buildings/ShipConstructable.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "objects/ObjectSelection.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>

namespace Game {

namespace {

constexpr const char* kShipPlaceDustEffect = "data\\particles\\build_dust.pyro";
constexpr const char* kShipPlaceDust[] = {
    "Objects\\BuildDust\\empty_ship_place",
    "Objects\\BuildDust2\\empty_ship_place",
    "Objects\\BuildDust3\\empty_ship_place",
    "Objects\\BuildDust4\\empty_ship_place",
};

} // namespace

ShipPlace::ShipPlace()
{
    Init();
}

ShipPlace::~ShipPlace() = default;

void ShipPlace::Init()
{
    actionInfo = &gGame->objectsInfo.EmptyShipPlace;
    textKey = String("empty ship place info");
    repairedImage = NewAnimation("data\\images\\objects\\bridges\\shipplace\\empty_ship_place");
    brokenImage =
        NewAnimation("data\\images\\objects\\bridges\\shipplace\\empty_ship_place_broken");
    for (const char* name : kShipPlaceDust) {
        repairDust.Add(NewParticlesObject(String(kShipPlaceDustEffect),
                                          GameObjectEditor::GetOrCreate(String(name)), true));
    }
    goalLink = GoalsPanel::OfCurrentLevel().GetGoal(kRepairShipPlaceGoal);
    goalBound = true;
    repairProgress = 0.0f;
    // The footprint is chosen before the refresh, so that the walk grid is rebuilt with the broken
    // outline.
    outlineIndex = kBrokenFootprint;
    RefreshLevelWalkGrid();
    selectionRing->big = true;
}

void ShipPlace::Update(float dt)
{
    MapObject::Update(dt);
    for (const Handle& dust : repairDust) {
        // The centre is taken again on each update, after the map object's own, so the dust stays
        // on the place.
        ObjectAs<ParticlesObject>(dust)->anchor = {x + w / 2.0f, y + h / 2.0f};
    }
}

void ShipPlace::UpdateBounds()
{
    // The repaired picture sets the rectangle in the broken state too, so the bounds do not jump
    // when the work ends.
    FitToSprite(PlacedPoint(*this), repairedImage.Get());
}

void ShipPlace::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPoint(*this);
    const float broken = 1.0f - repairProgress;
    // The curves keep both pictures strong midway, so the background hardly shows through. At
    // progress 0.75 the broken share is 0.25: the broken picture has opacity 0.5 and the repaired
    // one 1 - 0.0625, about 0.94. At 0 and 1 just one picture is visible.
    brokenImage->Draw(renderer, at, Color::White.WithAlpha(std::sqrt(broken)));
    repairedImage->Draw(renderer, at, Color::White.WithAlpha(1.0f - broken * broken));
}

void ShipPlace::DoAction()
{
    WorkStep repair;
    repair.action = String("build");
    repair.duration = actionInfo->TimeCost;
    repair.onStart = Delegate(ownIndex, &ShipPlace::OnRepairStarted);
    repair.onProgress = Delegate(ownIndex, &ShipPlace::OnRepairProgress);
    repair.onFinish = Delegate(ownIndex, &ShipPlace::OnRepairFinished);
    OrderStandardJob(*this, *actionInfo, repair);
}

void ShipPlace::OnRepairStarted(Handle)
{
    for (const Handle& dust : repairDust) {
        ObjectAs<ParticlesObject>(dust)->Start(0.0f);
    }
}

void ShipPlace::OnRepairProgress(Handle task)
{
    // One share drives both the cross-fade and the work timer.
    repairProgress = workProgress = StepFraction(task);
}

void ShipPlace::OnRepairFinished(Handle)
{
    workProgress = -1.0f;
    // Set outright, so the broken picture vanishes even if the last progress call stopped short of
    // 1.
    repairProgress = 1.0f;
    for (const Handle& dust : repairDust) {
        ObjectAs<ParticlesObject>(dust)->Stop();
    }
    selectable = false;
    // The new footprint has to be in place before the grid is refreshed, or walkers would keep the
    // broken outline.
    outlineIndex = kRepairedFootprint;
    RefreshLevelWalkGrid();
    WakeShip();
    if (auto* goal = ObjectAs<GoalItem>(goalLink)) {
        goal->AddProgress(1, Handle(ownIndex));
    }
    // Released after the progress is added, so this place holds no goal to advance twice.
    goalLink.Release();
}

void ShipPlace::WakeShip() const
{
    const int32_t order = PlacedOrder(*this);
    for (const Handle& object : Level::Current()->objects) {
        auto* ship = ObjectAs<ShipConstructable>(object);
        // The first ship with this order is woken and the search ends; without a match nothing
        // changes. An object without a placement counts as order 0.
        if (ship != nullptr && PlacedOrder(*ship) == order) {
            ship->active = true;
            // The ship's own Update kept clearing this while it was hidden, so it is set together
            // with active.
            ship->selectable = true;
            return;
        }
    }
}

} // namespace Game

/*
 * Sets up two kinds of transport ship and runs a cargo ship's stop at the dock. Init takes
 * heading, pictures and path prefix from the type's variant; a cargo ship is then closed to
 * clicks, and the one with order 0 sets sail at once. OnArrived opens the docked ship to clicks
 * and DoAction orders the loading job. That job's callbacks hide the unit, show the cargo, send
 * the ship off and start the ship of the next order.
 */
#include "buildings/ShipTransport.h"
#include "buildings/BuildingEvents.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "units/people/Human.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr int32_t kFirstCargoVariant = 20;
constexpr int32_t kLastCargoVariant = 22;

bool IsCargoVariant(int32_t variant)
{
    return variant >= kFirstCargoVariant && variant <= kLastCargoVariant;
}

// Evacuation ships face as their variant says, cargo ships as it says less
// 20; any other variant is an evacuation ship of the mirrored picture.
Ship::Heading TransportHeading(int32_t variant)
{
    // Variant 21 is tested as heading 1, while variant 2 is tested as it stands. The range check
    // comes before the cast, so a number outside the headings never becomes a Heading.
    const int32_t heading = IsCargoVariant(variant) ? variant - kFirstCargoVariant : variant;
    return heading >= Ship::kMirroredNorthEast && heading <= Ship::kNorthEast
               ? static_cast<Ship::Heading>(heading)
               : Ship::kMirroredNorthEast;
}

// The unit of the task, seen on the map or not: aboard it is not.
void ShowUnitOf(const Handle& task, bool shown)
{
    const auto* step = ObjectAs<Task>(task);
    // When the handle gives no Task, or the task's unit is no Human, nothing changes.
    if (auto* human = step != nullptr ? ObjectAs<Human>(step->unit) : nullptr) {
        human->outside = shown;
    }
}

void RingShipBell(const FloatPoint& at)
{
    if (const EngineRef<SoundSample> bell = Resources::GetSound(String("ship_bell"))) {
        bell->PlayAt(at, false);
    }
}

} // namespace

ShipTransport::ShipTransport(ObjectEditor* type, GameObjectEditor* instance)
{
    cargoImage.Release();
    Init(type, instance);
}

ShipTransport::~ShipTransport() = default;

void ShipTransport::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    const int32_t variant = type != nullptr ? type->Variant : 0;
    const Look look = UseHeading(TransportHeading(variant));
    AddStageImage(look, "stage_2");
    if (IsCargoVariant(variant)) {
        InitCargo(look);
    } else {
        SetPathPrefix(String("evacuate_ship_path_"));
        cargoShip = 0;
    }
    ApplyStage();
    if (cargoShip == 0) {
        return;
    }
    // A cargo ship stays closed to clicks until OnArrived turns these flags back on. Ships of
    // order 1 and up are not sent off here; StartNextShip does that once the ship before them is
    // loaded.
    acceptsTouch = hoverHighlight = selectable = false;
    if (PlacedOrder(*this) == 0) {
        SetSail(0.0f);
    }
}

void ShipTransport::InitCargo(const Look& look)
{
    SetPathPrefix(String("cargo_ship_path_"));
    cargoShip = 1;
    goalLink = GoalsPanel::OfCurrentLevel().GetGoal(kLoadCargoShipGoal);
    goalBound = true;
    stageRows.Add(gGame->objectsInfo.CargoShip);
    stageTextKeys.Add(String("cargo ship info"));
    cargoImage = New<Animation>();
    cargoImage->Load(String(look.folder) + String("cargo"), look.mirrored);
    // Draw uses this as the cargo's alpha, so the deck starts out empty; OnLoadFinished sets it to
    // 1.
    nextStageFade = 0.0f;
    onArrived = Delegate(ownIndex, &ShipTransport::OnArrived);
}

void ShipTransport::Draw(Renderer* renderer)
{
    Ship::Draw(renderer);
    if (cargoImage && cargoImage->sprite) {
        cargoImage->Draw(renderer, PicturePoint(), Color::White.WithAlpha(nextStageFade));
    }
}

void ShipTransport::DoAction()
{
    WorkStep loading;
    loading.action = String("action");
    loading.duration = actionInfo->TimeCost;
    loading.onStart = Delegate(ownIndex, &ShipTransport::OnLoadStarted);
    loading.onProgress = Delegate(ownIndex, &Ship::OnWorkProgress);
    loading.onFinish = Delegate(ownIndex, &ShipTransport::OnLoadFinished);
    loading.carryApproach = true;
    OrderStandardJob(*this, *actionInfo, loading);
}

void ShipTransport::OnArrived(Handle)
{
    RefreshLevelWalkGrid();
    // The prefix grows from "cargo_ship_path_" to "cargo_ship_path_undock_" here, ahead of the
    // SetSail in OnLoadFinished, which is to take the ship away from the dock.
    SetPathPrefix(pathPrefix + String("undock_"));
    sailing = false;
    acceptsTouch = hoverHighlight = selectable = true;
    RingShipBell({x, y});
}

void ShipTransport::OnLoadStarted(Handle task)
{
    acceptsTouch = hoverHighlight = false;
    selectable = false;
    ShowUnitOf(task, false);
}

void ShipTransport::OnLoadFinished(Handle task)
{
    workProgress = -1.0f;
    nextStageFade = 1.0f;
    if (auto* goal = ObjectAs<GoalItem>(goalLink)) {
        goal->AddProgress(1, Handle(ownIndex));
    }
    PlayEffectSound("work_finish", {x, y});
    ShowUnitOf(task, true);
    StartNextShip();
    SetSail(0.0f);
    RingShipBell({x, y});
}

void ShipTransport::StartNextShip() const
{
    // Order 0 is followed by order 1, and so on. The first match ends the search; without a match
    // no ship is sent, so a gap in the orders would leave the later ships waiting.
    const int32_t next = PlacedOrder(*this) + 1;
    for (const Handle& object : Level::Current()->objects) {
        auto* ship = ObjectAs<ShipTransport>(object);
        if (ship != nullptr && ship->cargoShip == 1 && PlacedOrder(*ship) == next) {
            ship->SetSail(kNextShipDelay);
            return;
        }
    }
}

} // namespace Game

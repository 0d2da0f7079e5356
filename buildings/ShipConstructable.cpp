/*
 * Turns a ship into something workers build in one job. Init picks the heading from the kind's
 * variant and adds two pictures but one action row, so stage 0 is the hull to build and stage 1
 * the finished ship. DoAction orders the work, whose callbacks run the dust, the fade and finally
 * the stage and the goal. The active flag gates Update and Draw; ShipPlace sets it for a ship that
 * starts hidden.
 */
#include "buildings/ShipConstructable.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "units/tasks/WorkOrder.h"

#include <iterator>

namespace Game {

namespace {

constexpr const char* kShipDustEffect = "data\\particles\\build_dust.pyro";

// The two dust descriptors' folder, by heading.
constexpr const char* kShipDustFolders[] = {
    "Objects\\Ship\\",
    "Objects\\Ship_se\\",
    "Objects\\ShipNE\\",
    "Objects\\Ship_sw\\",
};

// Variants 1 to 3 are headings as they stand. Variant 0 and values out of range become the
// mirrored north-east, so the result can index the tables.
Ship::Heading ConstructableHeading(int32_t variant)
{
    return variant >= Ship::kSouthEast && variant <= Ship::kSouthWest
               ? static_cast<Ship::Heading>(variant)
               : Ship::kMirroredNorthEast;
}

} // namespace

ShipConstructable::ShipConstructable(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

ShipConstructable::~ShipConstructable() = default;

void ShipConstructable::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    active = true;
    const Heading heading = ConstructableHeading(type != nullptr ? type->Variant : 0);
    const Look look = UseHeading(heading);
    // This heading starts inactive and stays so until ShipPlace::WakeShip finds it by its order
    // number.
    if (heading == kSouthWest) {
        active = false;
        waveMirrored = true;
    }
    AddStageImage(look, "stage_1");
    AddStageImage(look, "stage_2");
    stageRows.Add(gGame->objectsInfo.ShipStage1);
    stageTextKeys.Add(String("ship stage1 info"));
    goalLink = GoalsPanel::OfCurrentLevel().GetGoal(kBuildShipGoal);
    goalBound = true;
    for (const char* dust : {"Build_dust_0", "Build_dust_1"}) {
        const String name = String(kShipDustFolders[heading]) + String(dust);
        buildDust.Add(
            NewParticlesObject(String(kShipDustEffect), GameObjectEditor::GetOrCreate(name), true));
    }
    // Needs the row and text added above, since it looks up stage 0 in both.
    ApplyStage();
    // A decoration jumps to the last picture, index 1 of two, and lets go of the goal so that it
    // does not count as a built ship.
    if (instance != nullptr && instance->Decor) {
        stage = stageImages.Count() - 1;
        selectable = false;
        goalLink.Release();
        goalBound = false;
    }
}

void ShipConstructable::Update(float dt)
{
    if (!active) {
        // Cleared again on every update while hidden, so a flag set elsewhere does not last.
        selectable = acceptsTouch = false;
        return;
    }
    Ship::Update(dt);
    for (const Handle& dust : buildDust) {
        // The dust follows the rectangle that Ship::Update has just moved, hence this order.
        ObjectAs<ParticlesObject>(dust)->anchor = {x + w / 2.0f, y + h / 2.0f};
    }
}

void ShipConstructable::Draw(Renderer* renderer)
{
    if (active) {
        Ship::Draw(renderer);
    }
}

void ShipConstructable::DoAction()
{
    WorkStep building;
    building.action = String("build");
    building.duration = actionInfo->TimeCost;
    building.onStart = Delegate(ownIndex, &ShipConstructable::OnBuildStarted);
    building.onProgress = Delegate(ownIndex, &Ship::OnWorkProgress);
    building.onFinish = Delegate(ownIndex, &ShipConstructable::OnBuildFinished);
    OrderStandardJob(*this, *actionInfo, building);
}

void ShipConstructable::OnBuildStarted(Handle)
{
    selectable = false;
    for (const Handle& dust : buildDust) {
        ObjectAs<ParticlesObject>(dust)->Start(0.0f);
    }
}

void ShipConstructable::OnBuildFinished(Handle)
{
    // Stage and fade change together: stage 1 now draws its picture opaque, and a leftover fade
    // would apply to any picture after it.
    ++stage;
    workProgress = -1.0f;
    nextStageFade = 0.0f;
    selectable = true;
    for (const Handle& dust : buildDust) {
        ObjectAs<ParticlesObject>(dust)->Stop();
    }
    // With one row, the first finished job already gets here: stage 1 is not below the count of 1.
    if (stage >= stageRows.Count()) {
        selectable = false;
        if (auto* goal = ObjectAs<GoalItem>(goalLink)) {
            goal->AddProgress(1, Handle(ownIndex));
        }
        goalLink.Release();
        goalBound = false;
    }
    PlayEffectSound("work_finish", {x, y});
}

} // namespace Game

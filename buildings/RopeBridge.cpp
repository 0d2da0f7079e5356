/*
 * Draws a bridge that workers repair and sets it up from a table row chosen by the kind's variant.
 * Init loads the four pictures, refreshes the walk grid and passes the rules to InitStages. Draw
 * then reads the inherited stage and stageProgress to blend two neighbouring pictures, while the
 * bounds come from the repaired picture alone.
 */
#include "buildings/RopeBridge.h"
#include "buildings/BuildingEvents.h"

#include "descriptors/KindEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"

namespace Game {

namespace {

// By variant: the angle name, the folder of the broken, first and second
// pictures, the repaired picture's folder, and whether all four are mirrored.
struct RopeBridgeLook {
    const char* angle;
    const char* stageFolder;
    const char* repairedFolder;
    bool mirrored;
};

// The row's place in the table is the variant, so the order must stay. Variant 4, angle 60,
// mirrors its first three pictures from folder 150 and its repaired one from folder 30.
constexpr RopeBridgeLook kRopeBridgeLooks[] = {
    {"0", "0", "0", false},    {"30", "30", "30", false}, {"150", "150", "30", false},
    {"210", "30", "30", true}, {"60", "150", "30", true},
};

// The bridge goal.
constexpr int32_t kRopeBridgeGoal = 4;

ObjectEditor* RopeBridgeStageKind(const String& name)
{
    return RopeBridgeEditor::GetOrCreate(name);
}

constexpr StagedCrossing::Rules kRopeBridgeRules = {"Objects\\RopeBridge_", kRopeBridgeGoal,
                                                    "bridge_ready", &RopeBridgeStageKind};

} // namespace

RopeBridge::RopeBridge(ObjectEditor* type)
{
    Init(type);
}

bool RopeBridge::HasVariant(int32_t variant)
{
    return VariantRow(kRopeBridgeLooks, variant) != nullptr;
}

void RopeBridge::Init(ObjectEditor* type)
{
    typeDescriptor = type;
    // A null type or a variant without a row leaves the pictures unset. Draw needs them, so check
    // HasVariant before making a bridge.
    if (const RopeBridgeLook* look =
            type != nullptr ? VariantRow(kRopeBridgeLooks, type->Variant) : nullptr) {
        broken = NewCrossingPicture("ropebridge", look->stageFolder, "broken", look->mirrored);
        first = NewCrossingPicture("ropebridge", look->stageFolder, "first", look->mirrored);
        second = NewCrossingPicture("ropebridge", look->stageFolder, "second", look->mirrored);
        repaired =
            NewCrossingPicture("ropebridge", look->repairedFolder, "repaired", look->mirrored);
        angleName = String(look->angle);
    }
    outlineIndex = 0;
    RefreshLevelWalkGrid();
    InitStages(kRopeBridgeRules, &gGame->objectsInfo.RopeBridge, "rope bridge info");
}

void RopeBridge::UpdateBounds()
{
    FitToSprite(PlacedPosition(), repaired.Get());
}

void RopeBridge::Draw(Renderer* renderer)
{
    const FloatPoint placed = PlacedPosition();
    // Returning here keeps stage + 1 inside the array below.
    if (stage >= kStages) {
        repaired->Draw(renderer, placed, Color::White);
        return;
    }
    Animation* const stages[] = {broken.Get(), first.Get(), second.Get(), repaired.Get()};
    // The two opacities add up to one: stage 1 at progress 0.25 shows first at 0.75 and second at
    // 0.25.
    stages[stage]->Draw(renderer, placed, Color::White.WithAlpha(1.0f - stageProgress));
    stages[stage + 1]->Draw(renderer, placed, Color::White.WithAlpha(stageProgress));
}

} // namespace Game

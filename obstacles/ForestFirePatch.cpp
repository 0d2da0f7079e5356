/*
 * Lets a painted glow follow a fire's stage. Update raises brightness slowly towards the value
 * TargetOf gives for the stage, or lowers it to 0 while fading is set, and Draw uses the square of
 * brightness as alpha. Stage and fading are public and raised from outside; the code here just
 * resets them.
 */
#include "obstacles/ForestFirePatch.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct PatchLook {
    int32_t variant;
    const char* image;
};

constexpr PatchLook kPatchLooks[] = {
    {0, "data\\images\\levels\\level_28\\fire_patch_0"},
    {1, "data\\images\\levels\\level_28\\fire_patch_1"},
    {2, "data\\images\\levels\\level_28\\fire_patch_2"},
    {3, "data\\images\\levels\\level_28\\fire_patch_3"},
    {10, "data\\images\\levels\\level_29\\fire_patch_0"},
    {11, "data\\images\\levels\\level_29\\fire_patch_1"},
    {12, "data\\images\\levels\\level_29\\fire_patch_2"},
    {20, "data\\images\\levels\\level_30\\fire_patch_0"},
    {21, "data\\images\\levels\\level_30\\fire_patch_1"},
    {22, "data\\images\\levels\\level_30\\fire_patch_2"},
    {23, "data\\images\\levels\\level_30\\fire_patch_3"},
    {24, "data\\images\\levels\\level_30\\fire_patch_4"},
    {30, "data\\images\\levels\\level_43\\fire_patch_0"},
    {31, "data\\images\\levels\\level_43\\fire_patch_1"},
    {32, "data\\images\\levels\\level_43\\fire_patch_2"},
    {33, "data\\images\\levels\\level_43\\fire_patch_3"},
};

// Gives null for a variant outside the table; Init then loads no picture and Draw skips it. The
// numbers have gaps, such as 4 to 9, so the variant cannot serve as an index.
const PatchLook* FindPatchLook(int32_t variant)
{
    const auto* found =
        std::find_if(std::begin(kPatchLooks), std::end(kPatchLooks),
                     [variant](const PatchLook& l) { return l.variant == variant; });
    return found != std::end(kPatchLooks) ? found : nullptr;
}

// Under every other object of the map.
constexpr int32_t kPatchLayer = -10;
// Seconds for the whole way from 0 to 1, so one stage's quarter takes 5 seconds.
constexpr float kBrightenSeconds = 20.0f;
constexpr float kFadeSeconds = 5.0f;
constexpr int32_t kBrightestStage = 4;

} // namespace

ForestFirePatch::ForestFirePatch(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

ForestFirePatch::~ForestFirePatch()
{
    image.Release();
}

bool ForestFirePatch::HasVariant(int32_t variant)
{
    return FindPatchLook(variant) != nullptr;
}

void ForestFirePatch::Init(ObjectEditor* type)
{
    if (const PatchLook* look = FindPatchLook(type->Variant)) {
        image = NewAnimation(look->image);
    }
    brightness = 0.0f;
    stage = 0;
    fading = false;
    layer = kPatchLayer;
}

float ForestFirePatch::TargetOf(int32_t stage)
{
    // Stage 3 gives 0.75, and 4 or more gives 1. The cast keeps the division from being done in
    // whole numbers.
    return static_cast<float>(std::min(stage, kBrightestStage)) / kBrightestStage;
}

void ForestFirePatch::Update(float dt)
{
    // Fading comes first, so a stage cannot brighten the patch meanwhile. At 0 the stage is
    // cleared too, otherwise the next step would start brightening again.
    if (fading) {
        brightness -= dt / kFadeSeconds;
        if (brightness <= 0.0f) {
            brightness = 0.0f;
            stage = 0;
            fading = false;
        }
        return;
    }
    if (stage < 1) {
        return;
    }
    const float target = TargetOf(stage);
    if (target > brightness) {
        brightness = std::min(brightness + dt / kBrightenSeconds, target);
    }
}

void ForestFirePatch::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void ForestFirePatch::Draw(Renderer* renderer)
{
    if (image) {
        // Squaring keeps a low glow faint: brightness 0.5 is drawn at alpha 0.25.
        image->Draw(renderer, PlacedPosition(),
                    Color::White.WithAlpha(AlphaFactor(brightness * brightness)));
    }
}

} // namespace Game

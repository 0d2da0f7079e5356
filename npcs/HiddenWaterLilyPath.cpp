/*
 * Adds a gentle bob to a hidden path, with a picture table of its own. Update runs the inherited
 * fade and advances wavePhase, which DrawFaded turns into a vertical offset. Only the drawing
 * moves; the placement stays where it is.
 */
#include "npcs/HiddenWaterLilyPath.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/Random.h"

#include <cmath>

namespace Game {

namespace {

constexpr HiddenObject::Look kLilyLooks[] = {
    {0, "data\\images\\levels\\level_35\\secret_path_0"},
    {1, "data\\images\\levels\\level_35\\secret_path_1"},
    {10, "data\\images\\levels\\level_36\\secret_path_0"},
    {11, "data\\images\\levels\\level_36\\secret_path_1"},
    {12, "data\\images\\levels\\level_36\\secret_path_2"},
    {20, "data\\images\\levels\\level_37\\secret_path_0"},
    {21, "data\\images\\levels\\level_37\\secret_path_1"},
};

// The bob repeats every 3.14 s or so, so a start of up to 4 s reaches every point of the cycle.
constexpr float kMaxStartPhase = 4.0f;
constexpr float kBobHeight = 0.5f;

} // namespace

HiddenWaterLilyPath::HiddenWaterLilyPath(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

// This must hide the inherited check, as the same number means another picture here: 10 is a
// level_36 path, but a level_07 road in HiddenPath.
bool HiddenWaterLilyPath::HasVariant(int32_t variant)
{
    return ImageOf(kLilyLooks, variant) != nullptr;
}

void HiddenWaterLilyPath::Init(ObjectEditor* type)
{
    layer = kLayer;
    visibility = 0.0f;
    shown = 0;
    if (const char* picture = ImageOf(kLilyLooks, type->Variant)) {
        image = NewAnimation(picture);
    }
    // Lilies placed together must not bob in step.
    wavePhase = Random::Float(0.0f, kMaxStartPhase);
}

void HiddenWaterLilyPath::Update(float dt)
{
    HiddenPath::Update(dt);
    wavePhase += dt;
}

void HiddenWaterLilyPath::DrawFaded(Renderer* renderer)
{
    // The sine doubles the phase: at 0.785 s it peaks and the offset is 0.5, and at 1.571 s it is
    // back at 0.
    DrawFadedAt(renderer, {0.0f, kBobHeight * std::sin(2.0f * wavePhase)});
}

} // namespace Game

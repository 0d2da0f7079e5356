#include "gui/MeltingIcon.h"

#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

// At the bottom of a pulse the sign dims by up to this share of the melt.
constexpr float kMeltDimming = 0.75f;

} // namespace

MeltingIcon::MeltingIcon()
{
    Init();
}

void MeltingIcon::Init()
{
    image = NewAnimation("data\\images\\gui\\icons\\melting_icon");
    phase = 0.0f;
    meltLevel = 0.0f;
}

void MeltingIcon::Update(float dt)
{
    InfoIcon::Update(dt);
    if (shown) {
        phase += (3.0f * meltLevel + 1.0f) * dt;
    }
    if (alpha <= 0.0f) {
        phase = 0.0f;
    }
}

void MeltingIcon::Draw(Renderer* renderer)
{
    if (alpha <= 0.0f || renderer->GetBlendState() != nullptr || !image->sprite) {
        return;
    }
    const float pulse = (Math::Sin(phase) + 1.0f) * 0.5f * kMeltDimming * meltLevel;
    image->Draw(renderer, {Snap(x), Snap(y)}, WhiteAlpha((1.0f - pulse) * alpha));
}

} // namespace Game

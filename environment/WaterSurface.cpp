// STAND-IN until the water surface is built.
#include "environment/WaterSurface.h"

#include "framework/core/New.h"
#include "framework/render/Renderer.h"

namespace Game {

namespace {

constexpr float kSide = 171.0f;

} // namespace

HandleOf<WaterSurface> WaterSurface::Create()
{
    return New<WaterSurface>();
}

void WaterSurface::Update(float dt)
{
    stepClock -= dt;
    while (stepClock < 0.0f) {
        stepClock += stepPeriod;
        stepListener.Invoke(Handle(ownIndex));
    }
}

void WaterSurface::Draw(Renderer* renderer, const ResourceRef<Image>& texture) const
{
    renderer->DrawImage(texture, {-kSide, 0.0f, 1024.0f + 2.0f * kSide, 768.0f},
                        {0.0f, 0.0f, 1.0f, 1.0f}, Color::White);
}

} // namespace Game

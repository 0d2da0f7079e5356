/*
 * Fades a picture in or out. Reveal and Conceal only set the direction in shown; Update then moves
 * visibility towards 1 or 0 each frame, and the draw methods turn it into opacity. A subclass can
 * change the fade by setting shown, or the drawing by overriding DrawFaded.
 */
#include "npcs/HiddenObject.h"

#include "framework/render/AlphaFactor.h"
#include "framework/render/Color.h"

#include <algorithm>

namespace Game {

const char* HiddenObject::ImageOf(std::span<const Look> looks, int32_t variant)
{
    const auto look = std::find_if(looks.begin(), looks.end(),
                                   [variant](const Look& l) { return l.variant == variant; });
    return look != looks.end() ? look->image : nullptr;
}

HiddenObject::~HiddenObject()
{
    image.Release();
}

void HiddenObject::Update(float dt)
{
    // No fade time (a missing sound gives 0) ends the fade at once.
    const float step = fadeTime > 0.0f ? dt / fadeTime : 1.0f;
    // With a fade time of 6 s, a frame of 0.03 s moves the visibility by 0.005.
    visibility = std::clamp(visibility + (shown != 0 ? step : -step), 0.0f, 1.0f);
    // The exact comparison works because the clamp yields 1.0 itself. The flag is cleared before
    // the call, so a callback may start another reveal without losing it.
    if (revealing != 0 && visibility == 1.0f) {
        revealing = 0;
        if (!revealedCallback.IsEmpty()) {
            revealedCallback.Invoke(Handle(ownIndex));
        }
    }
}

void HiddenObject::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void HiddenObject::Draw(Renderer* renderer)
{
    DrawFaded(renderer);
}

void HiddenObject::Reveal(float time)
{
    revealing = 1;
    shown = 1;
    fadeTime = time;
}

void HiddenObject::Conceal()
{
    shown = 0;
}

void HiddenObject::DrawOpaque(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, PlacedPosition(), Color::White);
    }
}

void HiddenObject::DrawFaded(Renderer* renderer)
{
    DrawFadedAt(renderer, {0.0f, 0.0f});
}

void HiddenObject::DrawFadedAt(Renderer* renderer, const FloatPoint& offset)
{
    if (!image) {
        return;
    }
    // Squared twice: a visibility of 0.5 gives an opacity of 0.0625, and 0.8 gives about 0.41.
    const float squared = visibility * visibility;
    const FloatPoint at = PlacedPosition();
    image->Draw(renderer, {at.x + offset.x, at.y + offset.y},
                Color::White.WithAlpha(AlphaFactor(squared * squared)));
}

} // namespace Game

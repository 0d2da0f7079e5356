/*
 * Lays out a text and draws it with an alpha that Update moves between 0 and 1. Size and layout
 * are renewed together in SetText, so a text written straight into the field would not show.
 */
#include "gui/Label.h"

#include "framework/media/Font.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

Label::Label(const WString& text, Color colour)
{
    Init(text, MainFont(), colour);
}

Label::Label(const WString& text, const ResourceRef<Font>& font, Color colour)
{
    Init(text, font, colour);
}

void Label::Init(const WString& newText, const ResourceRef<Font>& newFont, Color colour)
{
    color = colour;
    font = newFont;
    // The font must be set by now, because SetText lays the text out with it.
    SetText(newText, -1);
    fadeDuration = 1.0f;
    fadingIn = true;
    fade = 1.0f;
    takesFocus = false;
    x = 0.0f;
    y = 0.0f;
    w = static_cast<float>(layout->width);
    h = static_cast<float>(layout->height);
}

void Label::SetText(const WString& newText, int32_t wrapWidth)
{
    text = newText;
    layout = HandleOf<FormattedText>(
        NewFormattedText(text, font, wrapWidth > 0 ? wrapWidth : -1, false));
    w = static_cast<float>(layout->width);
    h = static_cast<float>(layout->height);
}

void Label::Update(float dt)
{
    Control::Update(dt);
    // fadeDuration must be above 0. At 2 seconds, a tick of 0.1 moves the fade by 0.05.
    const float step = dt / fadeDuration;
    fade = std::clamp(fadingIn ? fade + step : fade - step, 0.0f, 1.0f);
}

void Label::Draw(Renderer* renderer)
{
    Control::Draw(renderer);
    renderer->DrawText(layout, static_cast<int32_t>(x), static_cast<int32_t>(y),
                       color.WithAlpha(fade));
}

} // namespace Game

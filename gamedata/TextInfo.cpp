/*
 * Keeps a label's offset, colour and fade as tweens and draws its text and icon from where they
 * stand. Setting a text or an animation puts these tweens at their ends, so the label appears at
 * once; a later change of Visible is picked up by the next fade step, which turns the fade towards
 * it.
 */
#include "gamedata/TextInfo.h"

#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

namespace {

constexpr float kMoveTime = 0.25f;

// Both ends and t = 1 put the tween at rest on the value; the duration counts for a later move.
void Settle(Tween& tween, float value, float duration)
{
    tween.end = tween.start = value;
    tween.t = 1.0f;
    tween.duration = duration;
}

} // namespace

TextInfo::TextInfo(const WString& text, const ResourceRef<Font>& font, int32_t x, int32_t y,
                   Color colour)
{
    SetText(text, font, x, y, colour);
}

TextInfo::TextInfo(const String& path, int32_t x, int32_t y)
{
    SetAnimation(path, x, y);
}

void TextInfo::SetText(const WString& text, const ResourceRef<Font>& font, int32_t x, int32_t y,
                       Color colour)
{
    Text = NewFormattedText(text, font, -1, false);
    Colour.end = Colour.start = colour;
    Colour.t = 1.0f;
    Place(x, y);
}

void TextInfo::SetAnimation(const String& path, int32_t x, int32_t y)
{
    Colour.end = Colour.start = Color::White;
    Colour.t = 1.0f;
    Animation = NewAnimation(path);
    Place(x, y);
}

void TextInfo::Place(int32_t x, int32_t y)
{
    Settle(X, static_cast<float>(x), kMoveTime);
    Settle(Y, static_cast<float>(y), kMoveTime);
    Settle(Fade, 1.0f, kMoveTime);
    Visible = true;
}

// --- Fading and drawing.

void TextInfo::MoveFades(float dt)
{
    const float wanted = Visible ? 1.0f : 0.0f;
    if (Fade.end != wanted) {
        // Starting from the current value avoids a jump when a fade turns round halfway.
        Fade.start = Fade.GetValue();
        Fade.end = wanted;
        Fade.t = 0.0f;
    }
    X.Advance(dt);
    Y.Advance(dt);
    Fade.Advance(dt);
    Colour.Advance(dt);
}

Color TextInfo::DrawColour() const
{
    Color colour = Color::Multiply(Colour.GetValue(), Color::White);
    const auto fade = static_cast<uint8_t>(static_cast<int32_t>(Fade.GetValue() * 255.0f));
    // A fade of 0.5 becomes 127, and with a colour alpha of 200 the result is 127 * 200 / 255 =
    // 99.
    colour.a = static_cast<uint8_t>(fade * colour.a / 255);
    return colour;
}

void TextInfo::DrawText(Renderer* renderer, const FloatPoint& position) const
{
    const Color colour = DrawColour();
    const FloatPoint at{position.x + X.GetValue(), position.y + Y.GetValue()};
    if (!Text.IsNull()) {
        renderer->DrawFormattedText(Text, at, colour);
    }
    auto* icon = ObjectAs<::Game::Animation>(Animation);
    if (icon != nullptr) {
        icon->Draw(renderer, at, colour);
    }
}

} // namespace Game

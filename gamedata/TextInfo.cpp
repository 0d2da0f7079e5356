#include "gamedata/TextInfo.h"

#include "gui/FormattedText.h"
#include "objects/Animation.h"

namespace Game {

namespace {

constexpr float kMoveTime = 0.25f;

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

} // namespace Game

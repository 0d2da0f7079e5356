/*
 * Holds small helpers that widgets share: access to fonts, texts and sounds, stepping of fades and
 * pulses, and rounding to whole points. They keep no state of their own: fades, pulses and
 * laid-out lines live in the caller's variables. The main font and the texts come from gGame,
 * which must be set first.
 */
#include "gui/WidgetStyle.h"

#include "flow/Game.h"
#include "framework/core/String.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Math.h"
#include "framework/render/Tween.h"

#include <algorithm>

namespace Game {

ResourceRef<Font> MainFont()
{
    return gGame->defaultFont;
}

void LayOutLine(Handle& line, WString& words, WString text)
{
    // line and words are a pair that the caller must keep together. A changed main font fails the
    // first test, so the line is laid out again.
    if (!IsLaidOutInMainFont(line) || !(text == words)) {
        line = NewFormattedText(text, MainFont(), -1, false);
        words = std::move(text);
    }
}

bool IsLaidOutInMainFont(const Handle& line)
{
    const auto* laidOut = ObjectAs<FormattedText>(line);
    return laidOut != nullptr && laidOut->font == MainFont();
}

ResourceRef<Font> FontNamed(const char* name)
{
    return ResourceRef<Font>(Resources::GetFont(String(name)));
}

WString LocalText(const char* key)
{
    return gGame->stringsInfo.GetString(String(key));
}

ResourceRef<SoundSample> ClickSound()
{
    return ResourceRef<SoundSample>(Resources::GetSound(String("button_click")));
}

void PlaySound(const ResourceRef<SoundSample>& sample)
{
    if (sample) {
        sample->Play(false);
    }
}

float StepFade(float fade, bool rising, float rate, float dt)
{
    const float step = rate * dt;
    // The clamp lands on exactly 0 or 1, so a caller can test for the end with ==.
    return std::clamp(rising ? fade + step : fade - step, 0.0f, 1.0f);
}

// From 0 with rising set, blinks 0 and step 0.5, the pulse is 1 after two steps and 0 after four,
// climbs once more, and is -1 after eight.
void StepBlinkPulse(float& pulse, bool& rising, int32_t& blinks, float step)
{
    constexpr int32_t kPulseBlinks = 2;
    pulse = std::clamp(rising ? pulse + step : pulse - step, 0.0f, 1.0f);
    if (pulse == 1.0f) {
        rising = false;
    }
    if (pulse <= 0.0f) {
        ++blinks;
        if (blinks < kPulseBlinks) {
            pulse = 0.0f;
            rising = true;
        } else {
            pulse = -1.0f;
        }
    }
}

float EasedAlpha(float fade)
{
    return Tween::EaseInOut(0.0f, 1.0f, fade);
}

Color WhiteAlpha(float alpha)
{
    return Color::White.WithAlpha(alpha);
}

float Snap(float value)
{
    return Math::Round(value);
}

FloatRect SnappedRect(const FloatRect& rect)
{
    // Position and size round separately: x 0.4 with width 10.4 gives 0 and 10, although the right
    // edge was at 10.8.
    return {Snap(rect.x), Snap(rect.y), Snap(rect.width), Snap(rect.height)};
}

int32_t SnapInt(float value)
{
    return static_cast<int32_t>(Math::Round(value));
}

Transform2D AboutCentre(const Transform2D& local, FloatPoint centre, const Transform2D& outer)
{
    Transform2D combined = Transform2D::AboutPivot(local, centre);
    combined.Multiply(outer);
    return combined;
}

} // namespace Game

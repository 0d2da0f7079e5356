/*
 * Evaluates a tween between two colours: Restart rewinds t to 0, and GetValue maps t through the
 * curve that mode selects.
 */
#include "framework/render/ColorTween.h"

#include "framework/render/Tween.h"

Color ColorTween::GetValue() const
{
    // A zero duration reads as end whatever t holds, so a default-constructed tween gives its end
    // colour.
    if (duration == 0.0f) {
        return end;
    }
    switch (mode) {
    case Tween::Linear:
        return Color::Lerp(start, end, t);
    case Tween::EaseInMode:
        return Color::EaseSineIn(start, end, t);
    case Tween::EaseInOutMode:
        return Color::EaseSineInOut(start, end, t);
    default:
        return Color::EaseSineOut(start, end, t);
    }
}

void ColorTween::Restart(Color newStart, Color newEnd, float newDuration, int32_t newMode)
{
    start = newStart;
    end = newEnd;
    duration = newDuration;
    mode = newMode;
    t = 0.0f;
}

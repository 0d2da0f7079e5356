/*
 * Computes a tween's value from its progress t by static easing functions, and restarts it with
 * new ends at t = 0.
 */
#include "framework/render/Tween.h"

#include "framework/render/Math.h"

float Tween::CurveValue() const
{
    switch (mode) {
    case Linear:
        return start + (end - start) * t;
    case EaseInMode:
        // Ease-out run backwards from the end.
        return EaseOut(end, start, 1.0f - t);
    case EaseInOutMode:
        return EaseInOut(start, end, t);
    default:
        return EaseOut(start, end, t);
    }
}

void Tween::Restart(float newStart, float newEnd, float newDuration, int32_t newMode)
{
    start = newStart;
    end = newEnd;
    duration = newDuration;
    mode = newMode;
    t = 0.0f;
}

float Tween::EaseOut(float from, float to, float f)
{
    // The ends are returned directly, as a rounded sine need not hit them exactly.
    if (f == 1.0f) {
        return to;
    }
    if (f == 0.0f) {
        return from;
    }
    return from + (to - from) * Math::Sin(f * Math::Pi * 0.5f);
}

float Tween::EaseInOut(float from, float to, float f)
{
    if (f == 1.0f) {
        return to;
    }
    if (f == 0.0f) {
        return from;
    }
    // The sine runs from -1 to 1, so the factor runs from 0 to 1: f = 0.5 gives sin 0 and lands
    // halfway.
    return from + (to - from) * (Math::Sin(f * Math::Pi - Math::HalfPi) + 1.0f) * 0.5f;
}

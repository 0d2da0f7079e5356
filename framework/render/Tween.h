#pragma once

#include <cstdint>
#include <limits>

// One eased float between two ends; the owner advances it every update step.
struct Tween {
    enum : int32_t { Linear = 1, EaseOutMode = 2, EaseInMode = 3, EaseInOutMode = 4 };

    float end = 0.0f;
    float start = 0.0f;
    float t = 0.0f;        // progress 0..1
    float duration = 0.0f; // seconds; 0 means the tween is at its end
    int32_t mode = 0;      // 1 linear, 3 ease-in, 4 ease-in-out, any other ease-out

    // Inline, with the end first: most tweens rest there, and an eased one is
    // exactly at its end there (a linear one is worked out as always).
    float GetValue() const
    {
        return duration == 0.0f || (t == 1.0f && mode != Linear) ? end : CurveValue();
    }
    // The value on the mode's curve at t.
    float CurveValue() const;
    // Inline: every label and panel of the HUD advances its tweens every step.
    void Advance(float dt) { t = AdvanceProgress(t, duration, dt); }
    void Restart(float newStart, float newEnd, float newDuration, int32_t newMode);

    // Exactly from at f = 0 and exactly to at f = 1.
    static float EaseOut(float from, float to, float f);
    static float EaseInOut(float from, float to, float f);
    // A step of dt leaves the tween at its end: it is there, its duration is
    // not negative and the step is a finite one forward.
    bool Rests(float dt) const { return StaysAtEnd(t, duration, dt); }
    static bool StaysAtEnd(float t, float duration, float dt)
    {
        return t == 1.0f && duration >= 0.0f && dt >= 0.0f &&
               dt <= std::numeric_limits<float>::max();
    }
    // Progress after dt seconds, capped at 1; a tween without duration is done.
    static float AdvanceProgress(float t, float duration, float dt)
    {
        if (duration == 0.0f) {
            return 1.0f;
        }
        const float advanced = t + dt / duration;
        return advanced > 1.0f ? 1.0f : advanced;
    }
};

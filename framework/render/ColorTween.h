#pragma once

#include "framework/render/Color.h"
#include "framework/render/Tween.h"

#include <cstdint>

// A tween of colours: each channel follows the curve of the mode, as for a
// float tween (1 linear, 3 ease-in, 4 ease-in-out, any other ease-out).
struct ColorTween {
    Color end;
    Color start;
    float t = 0.0f;
    float duration = 0.0f;
    int32_t mode = 0;

    Color GetValue() const;
    void Advance(float dt) { t = Tween::AdvanceProgress(t, duration, dt); }
    bool Rests(float dt) const { return Tween::StaysAtEnd(t, duration, dt); }
    void Restart(Color newStart, Color newEnd, float newDuration, int32_t newMode);
};

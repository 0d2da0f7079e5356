#pragma once

#include "framework/render/TweenCurve.h"

// The shared easing curves of the game's fades, pulses, shakes and pops; game
// code picks each by its index. Empty until InitEaseCurves runs at start-up.
constexpr int kEaseCurveCount = 34;
extern TweenCurve EaseCurves[kEaseCurveCount];

// Clears every curve and adds its keys again.
void InitEaseCurves();

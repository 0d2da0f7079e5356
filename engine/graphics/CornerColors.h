#pragma once

#include "engine/graphics/Drawing.h"

#include <cstdint>

// The colour at fractions (fx, fy) of a rectangle whose corners have the
// colours c (top-left, top-right, bottom-right, bottom-left), bilinear in
// 1/256 steps.
uint32_t InterpolateCornerColors(const grCornerColors& c, float fx, float fy);
// Each channel a + (round(t × 256) × (b − a)) / 256, rounded down.
uint32_t LerpColor(uint32_t a, uint32_t b, float t);

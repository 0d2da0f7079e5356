#pragma once

#include <algorithm>

// An alpha factor held to 0..1, so that Color::WithAlpha never wraps: a work
// step without a positive length reports progress -1, which would take a
// fade such as sqrt(1 - p) past 1. NaN gives 0.
inline float AlphaFactor(float factor)
{
    return factor > 0.0f ? std::min(factor, 1.0f) : 0.0f;
}

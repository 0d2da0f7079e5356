#pragma once

#include <cstdint>

// One key of a tween curve. The mode eases the segment that ends at this key;
// -1 takes the curve's default mode.
struct TweenKey {
    float value = 0.0f;
    float time = 0.0f;
    int32_t mode = -1;
};

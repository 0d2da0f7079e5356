#pragma once

#include <cmath>
#include <cstdint>

// A float cut toward 0 as a C cast does, but defined for every value a file
// can hold: NaN gives 0 and values beyond the 32-bit range stop at its ends.
inline int32_t TruncateToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

/*
 * Narrows the C library's double results to float and builds Round from Floor and Ceil.
 */
#include "framework/render/Math.h"

#include <cmath>

namespace Math {

float Sin(float x)
{
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

float Cos(float x)
{
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

float Floor(float x)
{
    return static_cast<float>(std::floor(static_cast<double>(x)));
}

float Ceil(float x)
{
    return static_cast<float>(std::ceil(static_cast<double>(x)));
}

float Sqrt(float x)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

float Round(float x)
{
    const float f = Floor(x);
    // 2.7 lies 0.7 above its floor and goes up to 3; 2.5 lies exactly 0.5 above and stays at 2.
    return std::fabs(x - f) > 0.5f ? Ceil(x) : f;
}

} // namespace Math

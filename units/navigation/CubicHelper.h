#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"

namespace Game {

// One segment of one coordinate of a spline: a + b t + c t^2 + d t^3 for t
// from 0 to 1.
class CubicHelper : public __BaseClass__ {
public:
    CubicHelper() = default;
    CubicHelper(float a, float b, float c, float d) : a(a), b(b), c(c), d(d) {}

    float Evaluate(float t) const { return ((d * t + c) * t + b) * t + a; }

    // The natural cubic spline through the values, one cubic per gap, with
    // no bend at either end; nothing for fewer than 3 values.
    static void SolveOpen(const Array<float>& values, Array<CubicHelper>& cubics);
    // The same spline closed: a last cubic runs from the last value back to
    // the first.
    static void SolveClosed(const Array<float>& values, Array<CubicHelper>& cubics);

    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

} // namespace Game

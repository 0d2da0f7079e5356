#include "framework/anim/C_FilterDesc.h"

#include "framework/render/SolveCubic.h"

#include <cmath>

namespace {

// The curve parameter whose time is s: a root of the time cubic in [0, 1],
// the one closest to s when there are several; s itself when none is.
float CurveParameter(float d, float e, float s)
{
    const float cubic = d + e - 2.0f;
    if (std::fabs(cubic) <= 0.00001f) {
        return s;
    }
    const float square = 3.0f - 2.0f * d - e;
    double roots[3] = {};
    const int32_t kind =
        SolveCubic(roots, double(square / cubic), double(d / cubic), double(-s / cubic));
    const int count = kind == 3 ? 3 : kind == 2 ? 2 : 1;
    double best = -1.0;
    for (int i = 0; i < count; ++i) {
        if (roots[i] < 0.0 || roots[i] > 1.0) {
            continue;
        }
        if (best < 0.0 || std::fabs(roots[i] - s) < std::fabs(best - s)) {
            best = roots[i];
        }
    }
    return best < 0.0 ? s : float(best);
}

} // namespace

float C_FilterDesc::Ease(float from, float to, float s) const
{
    if (s <= 0.0f) {
        return from;
    }
    if (s >= 1.0f) {
        return to;
    }
    const float t = CurveParameter(startTimeTangent, endTimeTangent, s);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * from + (3.0f * t2 - 2.0f * t3) * to +
           (t3 - 2.0f * t2 + t) * startValueTangent + (t3 - t2) * endValueTangent;
}

/*
 * Turns a list of values into cubics that join with equal slope and equal bend. Both solvers first
 * find the slope at every value from a linear system in which each slope depends on its
 * neighbours, eliminating forwards and substituting backwards. CubicBetween then makes each
 * segment from two values and their slopes. The output array is cleared first, so too short an
 * input leaves it empty.
 */
#include "units/navigation/CubicHelper.h"

#include <vector>

namespace Game {

namespace {

// The cubic from p0 to p1 with slopes s0 and s1.
CubicHelper CubicBetween(float p0, float p1, float s0, float s1)
{
    // At t = 1 the terms add up to p1 and the derivative to s1. From 0 to 10 with flat ends this
    // gives 0, 0, 30, -20, which is 5 at t = 0.5.
    return {p0, s0, 3.0f * (p1 - p0) - 2.0f * s0 - s1, 2.0f * (p0 - p1) + s0 + s1};
}

std::vector<float> ZeroedWork(int32_t count)
{
    return std::vector<float>(static_cast<size_t>(count), 0.0f);
}

} // namespace

void CubicHelper::SolveOpen(const Array<float>& values, Array<CubicHelper>& cubics)
{
    cubics.Clear();
    const int32_t n = values.Count() - 1;
    if (n < 2) {
        return;
    }
    std::vector<float> gamma = ZeroedWork(n + 1);
    std::vector<float> delta = ZeroedWork(n + 1);
    std::vector<float> slope = ZeroedWork(n + 1);
    const auto p = [&values](int32_t i) { return values.At(i); };
    // An end without bend needs 2 s0 + s1 = 3 (p1 - p0), hence the half; inner rows have 4 on the
    // diagonal. Values 0, 10, 0 come out with slopes 15, 0, -15.
    gamma[0] = 0.5f;
    for (int32_t i = 1; i < n; ++i) {
        gamma[i] = 1.0f / (4.0f - gamma[i - 1]);
    }
    gamma[n] = 1.0f / (2.0f - gamma[n - 1]);
    delta[0] = 3.0f * (p(1) - p(0)) * gamma[0];
    for (int32_t i = 1; i < n; ++i) {
        delta[i] = (3.0f * (p(i + 1) - p(i - 1)) - delta[i - 1]) * gamma[i];
    }
    delta[n] = (3.0f * (p(n) - p(n - 1)) - delta[n - 1]) * gamma[n];
    slope[n] = delta[n];
    for (int32_t i = n - 1; i >= 0; --i) {
        slope[i] = delta[i] - gamma[i] * slope[i + 1];
    }
    cubics.Resize(n);
    for (int32_t i = 0; i < n; ++i) {
        cubics.At(i) = CubicBetween(p(i), p(i + 1), slope[i], slope[i + 1]);
    }
}

void CubicHelper::SolveClosed(const Array<float>& values, Array<CubicHelper>& cubics)
{
    cubics.Clear();
    const int32_t n = values.Count() - 1;
    if (n < 2) {
        return;
    }
    std::vector<float> e = ZeroedWork(n + 1);
    std::vector<float> w = ZeroedWork(n + 1);
    std::vector<float> y = ZeroedWork(n + 1);
    std::vector<float> slope = ZeroedWork(n + 1);
    const auto p = [&values](int32_t i) { return values.At(i); };
    // In a closed curve the first and last slopes are neighbours too. w carries each row's share
    // of the last slope, while h, f and g hold the last row's diagonal, right side and moving
    // entry as it is reduced.
    w[1] = e[1] = 0.25f;
    y[0] = 0.75f * (p(1) - p(n));
    float h = 4.0f;
    float f = 3.0f * (p(0) - p(n - 1));
    float g = 1.0f;
    for (int32_t k = 1; k < n; ++k) {
        const float z = 1.0f / (4.0f - e[k]);
        e[k + 1] = z;
        w[k + 1] = -z * w[k];
        y[k] = z * (3.0f * (p(k + 1) - p(k - 1)) - y[k - 1]);
        h -= g * w[k];
        f -= g * y[k - 1];
        g = -e[k] * g;
    }
    h -= (g + 1.0f) * (e[n] + w[n]);
    // The last row has its own 1 next to the diagonal, which joins the entry g moved there by the
    // loop.
    y[n] = f - (g + 1.0f) * y[n - 1];
    slope[n] = y[n] / h;
    slope[n - 1] = y[n - 1] - (e[n] + w[n]) * slope[n];
    for (int32_t k = n - 2; k >= 0; --k) {
        slope[k] = y[k] - e[k + 1] * slope[k + 1] - w[k + 1] * slope[n];
    }
    cubics.Resize(n + 1);
    for (int32_t k = 0; k < n; ++k) {
        cubics.At(k) = CubicBetween(p(k), p(k + 1), slope[k], slope[k + 1]);
    }
    cubics.At(n) = CubicBetween(p(n), p(0), slope[n], slope[0]);
}

} // namespace Game

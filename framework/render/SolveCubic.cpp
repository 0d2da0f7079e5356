/*
 * Solves a cubic in closed form. The coefficients are reduced to q and r, which choose between the
 * trigonometric form and Cardano's; subtracting a / 3 undoes the shift that removes the square
 * term.
 */
#include "framework/render/SolveCubic.h"

#include <cmath>

namespace {

// The float values of 2 pi and of the smallness threshold, widened: the curves
// were tuned against exactly these.
constexpr double kFullTurn = 6.2831854820251465;
constexpr double kTiny = 9.999999747378752e-6;

int32_t ThreeRealRoots(double* roots, double a, double q, double r)
{
    const double theta = std::acos(r / std::sqrt(q * q * q));
    const double scale = -2.0 * std::sqrt(q);
    roots[0] = scale * std::cos(theta / 3.0) - a / 3.0;
    roots[1] = scale * std::cos((theta + kFullTurn) / 3.0) - a / 3.0;
    roots[2] = scale * std::cos((theta - kFullTurn) / 3.0) - a / 3.0;
    return 3;
}

int32_t OneRealRoot(double* roots, double a, double q, double r)
{
    const double sign = r > 0.0 ? 1.0 : -1.0;
    const double bigA =
        -sign * std::pow(std::sqrt(r * r - q * q * q) + std::fabs(r), 0.3333333333333333);
    // bigA vanishes for a triple root, where q is zero too, so the division is skipped.
    const double bigB = std::fabs(bigA) > kTiny ? q / bigA : 0.0;
    roots[0] = bigA + bigB - a / 3.0;
    roots[1] = -(bigA + bigB) / 2.0 - a / 3.0;
    roots[2] = std::fabs(bigA - bigB) * std::sqrt(3.0) * 0.5;
    return std::fabs(roots[2]) < kTiny ? 2 : 1;
}

} // namespace

int32_t SolveCubic(double* roots, double a, double b, double c)
{
    if (roots == nullptr) {
        return -1;
    }
    const double q = (a * a - 3.0 * b) / 9.0;
    const double r = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
    // Passing this test means q is positive, as the square roots need. For a = -6, b = 11, c = -6,
    // q is 1/3 and r is 0, giving 1, 3, 2: the roots are not sorted.
    if (q * q * q > r * r) {
        return ThreeRealRoots(roots, a, q, r);
    }
    return OneRealRoot(roots, a, q, r);
}

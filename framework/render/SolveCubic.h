#pragma once

#include <cstdint>

// Solves x^3 + a x^2 + b x + c = 0 in double precision (the keyframe curves'
// time-to-parameter inversion). Returns -1 when roots is null; 3 with three
// real roots; otherwise roots[0] is the real root, roots[1] the real part and
// roots[2] the imaginary part of the other pair, and the result is 2 when that
// pair is a double real root at roots[1], else 1.
int32_t SolveCubic(double* roots, double a, double b, double c);

#pragma once

// Float wrappers of the C library (computed in double, returned as float) and
// the game's own rounding. Every eased or rotated value of the game uses these
// constants, so results match across the code base bit for bit.
namespace Math {

constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr float TwoPi = 2.0f * Pi;

float Sin(float x);
float Cos(float x);
float Floor(float x);
float Ceil(float x);
float Sqrt(float x);

// Nearest whole number; an exact half rounds down (2.5 -> 2, -2.5 -> -3).
float Round(float x);

} // namespace Math

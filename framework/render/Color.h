#pragma once

#include <cstdint>

// A colour as four bytes in memory: red, green, blue, alpha.
struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static const Color Yellow;
    static const Color Green;
    static const Color Silver;
    static const Color Grey;
    static const Color Black;
    static const Color Red;
    static const Color White;
    static const Color Transparent;
    static const Color Blue;
    static const Color Cyan;

    // Per channel trunc((to - from) * t + from), in float.
    static Color Lerp(Color from, Color to, float t);
    // The lerp with the factor of the tween modes ease-out, ease-in and
    // ease-in-out; t = 0 and t = 1 give the end colours exactly.
    static Color EaseSineOut(Color from, Color to, float t);
    static Color EaseSineIn(Color from, Color to, float t);
    static Color EaseSineInOut(Color from, Color to, float t);

    // Alpha scaled by the low byte of trunc(factor * 255), the rest unchanged.
    Color WithAlpha(float factor) const;

    // Per channel a * b / 255, rounded down.
    static Color Multiply(Color a, Color b);
    void MultiplyBy(Color other);

    // The device's colour value: alpha in the top byte, then red, green, blue.
    uint32_t ToArgb() const;

    bool operator==(const Color&) const = default;
};

/*
 * Colour arithmetic on byte channels: blending, easing, alpha scaling, multiplying and packing.
 * The easing functions only compute a sine factor and share EaseWithFactor, which blends through
 * Lerp. Results are truncated, not rounded.
 */
#include "framework/render/Color.h"

#include "framework/render/Math.h"

const Color Color::Yellow{255, 255, 0, 255};
const Color Color::Green{0, 255, 0, 255};
const Color Color::Silver{192, 192, 192, 255};
const Color Color::Grey{128, 128, 128, 255};
const Color Color::Black{0, 0, 0, 255};
const Color Color::Red{255, 0, 0, 255};
const Color Color::White{255, 255, 255, 255};
const Color Color::Transparent{0, 0, 0, 0};
const Color Color::Blue{0, 0, 255, 255};
const Color Color::Cyan{0, 255, 255, 255};

namespace {

// The difference is signed so that falling channels work: 200 to 100 at t 0.25 gives -25 + 200 =
// 175.
uint8_t LerpChannel(uint8_t from, uint8_t to, float t)
{
    const int32_t difference = static_cast<int32_t>(to) - static_cast<int32_t>(from);
    return static_cast<uint8_t>(
        static_cast<int32_t>(static_cast<float>(difference) * t + static_cast<float>(from)));
}

// 255 leaves the other channel unchanged and 0 clears it; 128 times 128 gives 64.
uint8_t MultiplyChannel(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>(a * b / 255);
}

// The ends are exact, so a finished fade lands on its target colour.
Color EaseWithFactor(Color from, Color to, float t, float factor)
{
    if (t == 1.0f) {
        return to;
    }
    if (t == 0.0f) {
        return from;
    }
    return Color::Lerp(from, to, factor);
}

} // namespace

Color Color::Lerp(Color from, Color to, float t)
{
    return Color{LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t),
                 LerpChannel(from.b, to.b, t), LerpChannel(from.a, to.a, t)};
}

Color Color::EaseSineOut(Color from, Color to, float t)
{
    return EaseWithFactor(from, to, t, Math::Sin(t * Math::HalfPi));
}

// Starts slowly: at t 0.5 the factor is about 0.29, where EaseSineOut has about 0.71.
Color Color::EaseSineIn(Color from, Color to, float t)
{
    return EaseWithFactor(from, to, t, 1.0f - Math::Sin((1.0f - t) * Math::HalfPi));
}

Color Color::EaseSineInOut(Color from, Color to, float t)
{
    return EaseWithFactor(from, to, t, (Math::Sin(t * Math::Pi - Math::HalfPi) + 1.0f) * 0.5f);
}

// The factor should lie in 0..1, which AlphaFactor ensures. With 0.5, k is 127 and an alpha of 200
// becomes 99.
Color Color::WithAlpha(float factor) const
{
    const int32_t k = static_cast<uint8_t>(static_cast<int32_t>(factor * 255.0f));
    Color result = *this;
    result.a = static_cast<uint8_t>(a * k / 255);
    return result;
}

Color Color::Multiply(Color a, Color b)
{
    Color result = a;
    result.MultiplyBy(b);
    return result;
}

void Color::MultiplyBy(Color other)
{
    a = MultiplyChannel(a, other.a);
    b = MultiplyChannel(b, other.b);
    g = MultiplyChannel(g, other.g);
    r = MultiplyChannel(r, other.r);
}

// Channels are widened before shifting, so an alpha of 128 or more does not reach the sign bit of
// an int. Red gives 0xFFFF0000.
uint32_t Color::ToArgb() const
{
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 |
           static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

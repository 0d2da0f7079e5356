/*
 * Checks the byte layout of colours, their blends and products, and the tween that runs a blend
 * over time. The expected channels are worked out by hand and compared exactly, because results
 * are truncated to whole bytes and a change to rounding would move them by one. Blends that start
 * at kFrom, which is all zero, come out as the factor times kTo, so the factor can be read off the
 * result.
 */
#include "framework/render/Color.h"
#include "framework/render/ColorTween.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr Color kFrom{0, 0, 0, 0};
constexpr Color kTo{200, 100, 255, 50};

TEST(Color, BytesInMemoryAreRedGreenBlueAlpha)
{
    static_assert(sizeof(Color) == 4);
    const Color c{0x11, 0x22, 0x33, 0x44};
    uint8_t bytes[4];
    std::memcpy(bytes, &c, sizeof bytes);
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0x33);
    EXPECT_EQ(bytes[3], 0x44);
    EXPECT_EQ(c.ToArgb(), 0x44112233u);
    EXPECT_EQ(Color::Red.ToArgb(), 0xFFFF0000u);
    EXPECT_EQ(Color::Blue.ToArgb(), 0xFF0000FFu);
}

TEST(Color, LerpTruncatesEachChannel)
{
    EXPECT_EQ(Color::Lerp(Color::Transparent, Color{255, 255, 255, 255}, 0.5f),
              (Color{127, 127, 127, 127}));
    // A falling channel: 255 - 127.5 truncates to 127, not 128.
    EXPECT_EQ(Color::Lerp(Color{255, 10, 0, 0}, Color{0, 0, 0, 0}, 0.5f), (Color{127, 5, 0, 0}));
}

// Expected channels worked out from the factors sin(pi/4) = 0.70711,
// 1 - sin(pi/4) = 0.29289 and (1 - sin(pi/4)) / 2 = 0.14645, truncated.
TEST(Color, SineEasesUseTheirFactorAndExactEnds)
{
    EXPECT_EQ(Color::EaseSineOut(kFrom, kTo, 0.5f), (Color{141, 70, 180, 35}));
    EXPECT_EQ(Color::EaseSineIn(kFrom, kTo, 0.5f), (Color{58, 29, 74, 14}));
    EXPECT_EQ(Color::EaseSineInOut(kFrom, kTo, 0.25f), (Color{29, 14, 37, 7}));
    for (auto ease : {&Color::EaseSineOut, &Color::EaseSineIn, &Color::EaseSineInOut}) {
        // The ends must be exact: a factor slightly below 1 would truncate 200 to 199.
        EXPECT_EQ(ease(kFrom, kTo, 1.0f), kTo);
        EXPECT_EQ(ease(kTo, kFrom, 0.0f), kTo);
    }
}

TEST(Color, WithAlphaUsesTheLowByteOfTheTruncatedFactor)
{
    const Color c{1, 2, 3, 200};
    EXPECT_EQ(c.WithAlpha(0.5f), (Color{1, 2, 3, 99}));  // 200 * 127 / 255
    // A factor above 1 wraps instead of being clamped: 510 is 0x1FE, and its low byte 0xFE is 254.
    EXPECT_EQ(c.WithAlpha(2.0f), (Color{1, 2, 3, 199})); // k = 510 -> 254
    EXPECT_EQ(c.WithAlpha(1.0f), c);
    EXPECT_EQ(c.WithAlpha(0.0f), (Color{1, 2, 3, 0}));
}

TEST(Color, MultiplyRoundsEachChannelDown)
{
    const Color a{200, 127, 254, 255};
    const Color b{200, 127, 254, 10};
    const Color expected{156, 63, 253, 10}; // 156.86, 63.25, 253.004, 10
    EXPECT_EQ(Color::Multiply(a, b), expected);
    Color inPlace = a;
    inPlace.MultiplyBy(b);
    EXPECT_EQ(inPlace, expected);
    EXPECT_EQ(Color::Multiply(a, Color::White), a);
}

TEST(ColorTween, BlendsByMode)
{
    // The tween's first colour is the target and the second the start, the reverse of the order
    // Restart takes. Mode 1 blends linearly, 3 eases in and 0 eases out.
    ColorTween tween{kTo, kFrom, 0.5f, 1.0f, 1};
    EXPECT_EQ(tween.GetValue(), (Color{100, 50, 127, 25}));
    tween.mode = 3;
    EXPECT_EQ(tween.GetValue(), (Color{58, 29, 74, 14}));
    tween.mode = 0;
    EXPECT_EQ(tween.GetValue(), (Color{141, 70, 180, 35}));
    // With no duration the target is returned at once, although t is still 0.5.
    tween.duration = 0.0f;
    EXPECT_EQ(tween.GetValue(), kTo);
}

TEST(ColorTween, AdvancesAndRestarts)
{
    ColorTween tween;
    tween.Restart(kFrom, kTo, 2.0f, 1);
    EXPECT_EQ(tween.GetValue(), kFrom);
    tween.Advance(1.0f);
    // t is a fraction of the duration, not a time: 1 of 2 gives 0.5, and the next 5 would
    // overshoot but stop at 1.
    EXPECT_FLOAT_EQ(tween.t, 0.5f);
    tween.Advance(5.0f);
    EXPECT_EQ(tween.t, 1.0f);
    EXPECT_EQ(tween.GetValue(), kTo);
}

} // namespace

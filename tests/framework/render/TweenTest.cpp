/*
 * Checks a single tween, whose t runs from 0 to 1 and whose mode shapes the way from start to end.
 * Restart sets it up, Advance moves t by the elapsed time over the duration, and GetValue reads
 * the result.
 */
#include "framework/render/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kSinOfQuarterPi = std::sin(std::acos(-1.0) / 4.0);

TEST(Tween, ValueFollowsTheMode)
{
    // The end comes first here, then the start: from 2 to 10 at half time is 6. Restart takes the
    // start first.
    Tween tween{10.0f, 2.0f, 0.5f, 1.0f, 1};
    EXPECT_FLOAT_EQ(tween.GetValue(), 6.0f);
    tween.mode = 3; // ease-in: end + (start - end) sin(pi/4)
    EXPECT_NEAR(tween.GetValue(), 10.0 - 8.0 * kSinOfQuarterPi, 1e-5);
    tween.mode = 4; // ease-in-out passes the middle at half time
    EXPECT_NEAR(tween.GetValue(), 6.0, 1e-5);
    for (int easeOut : {0, 2, 7, -1}) {
        tween.mode = easeOut;
        EXPECT_NEAR(tween.GetValue(), 2.0 + 8.0 * kSinOfQuarterPi, 1e-5) << easeOut;
    }
}

TEST(Tween, EaseInHitsBothEndsExactly)
{
    Tween tween{0.7f, 0.1f, 0.0f, 1.0f, 3};
    EXPECT_EQ(tween.GetValue(), 0.1f);
    tween.t = 1.0f;
    EXPECT_EQ(tween.GetValue(), 0.7f);
}

TEST(Tween, WithoutDurationItIsAtItsEnd)
{
    const Tween tween{5.0f, -3.0f, 0.0f, 0.0f, 1};
    EXPECT_EQ(tween.GetValue(), 5.0f);
}

TEST(Tween, EasingPrimitivesReturnExactEnds)
{
    for (auto ease : {&Tween::EaseOut, &Tween::EaseInOut}) {
        EXPECT_EQ(ease(0.1f, 0.7f, 1.0f), 0.7f);
        EXPECT_EQ(ease(0.1f, 0.7f, 0.0f), 0.1f);
    }
    // A quarter of the time is halfway through the ease-in half, which covers half the height: (1
    // - 0.707) / 2 is about 0.146.
    EXPECT_NEAR(Tween::EaseInOut(0.0f, 1.0f, 0.25f), (1.0 - kSinOfQuarterPi) / 2.0, 1e-6);
}

TEST(Tween, AdvanceStopsAtTheEndAndRestartRewinds)
{
    Tween tween;
    tween.Restart(0.0f, 4.0f, 2.0f, 1);
    tween.Advance(0.5f);
    EXPECT_FLOAT_EQ(tween.t, 0.25f);
    EXPECT_FLOAT_EQ(tween.GetValue(), 1.0f);
    tween.Advance(10.0f);
    EXPECT_EQ(tween.t, 1.0f);
    tween.Restart(4.0f, 0.0f, 0.0f, 2);
    EXPECT_EQ(tween.t, 0.0f);
    // With no duration even a step of 0 completes the tween.
    tween.Advance(0.0f);
    EXPECT_EQ(tween.t, 1.0f);
}

} // namespace

/*
 * Checks a curve of keys that each hold a value, a time and an easing mode. AddKey keeps the keys
 * in time order, FindSegment picks the two keys around a time with the mode and fraction between
 * them, and Evaluate gives the eased value. Both lookups need at least one key.
 */
#include "framework/render/TweenCurve.h"
#include "framework/core/ProgramError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const double kTweenSinQuarterPi = std::sin(std::acos(-1.0) / 4.0);

std::vector<float> Times(const TweenCurve& curve)
{
    std::vector<float> times;
    for (const TweenKey& key : curve.Keys()) {
        times.push_back(key.time);
    }
    return times;
}

TEST(TweenCurve, KeysAreSortedAfterEveryAddition)
{
    const TweenKey keys[4] = {
        {10.0f, 0.0f, -1}, {20.0f, 0.5f, -1}, {30.0f, 0.75f, -1}, {40.0f, 1.0f, -1}};
    std::array<int, 4> order{0, 1, 2, 3};
    // Starting from the sorted order, next_permutation goes through all 24 orders of adding four
    // keys.
    do {
        TweenCurve curve;
        for (int i : order) {
            curve.AddKey(keys[i]);
            const std::vector<float> times = Times(curve);
            ASSERT_TRUE(std::is_sorted(times.begin(), times.end()));
        }
        ASSERT_EQ(Times(curve), (std::vector<float>{0.0f, 0.5f, 0.75f, 1.0f}));
        // The value 30 belongs to time 0.75, so a key moves as a whole when it is sorted.
        EXPECT_EQ(curve.Keys().At(2).value, 30.0f);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The later key's mode eases a segment; -1 takes the curve's default.
TEST(TweenCurve, LaterKeyModeDecidesTheEasing)
{
    // Halfway from 0 to 1, mode 1 gives 0.5, mode 2 about 0.707, mode 3 about 0.293 and mode 4
    // again 0.5. Mode 7 gives 0.5 although the default is 2, so only a negative mode falls back to
    // the default.
    const struct {
        int32_t laterMode;
        int32_t defaultMode;
        double expected;
    } cases[] = {
        {-1, 2, kTweenSinQuarterPi},      {2, 1, kTweenSinQuarterPi}, {-1, 1, 0.5},
        {3, 2, 1.0 - kTweenSinQuarterPi}, {4, 2, 0.5},           {7, 2, 0.5},
    };
    for (const auto& c : cases) {
        TweenCurve curve;
        curve.defaultMode = c.defaultMode;
        curve.AddKey({0.0f, 0.0f, 3}); // the first key's own mode never applies
        curve.AddKey({1.0f, 1.0f, c.laterMode});
        EXPECT_NEAR(curve.Evaluate(0.5f), c.expected, 1e-6) << c.laterMode << "/" << c.defaultMode;
        EXPECT_EQ(curve.FindSegment(0.5f).mode, c.laterMode < 0 ? c.defaultMode : c.laterMode);
    }
}

TEST(TweenCurve, OutsideTheKeysTheEndValuesHold)
{
    TweenCurve curve;
    curve.AddKey({2.0f, 0.5f, -1});
    curve.AddKey({-3.0f, 1.5f, 3});
    for (float t : {-1.0f, 0.5f}) {
        // The first key's own time, 0.5, still counts as before the curve: both ends are that key
        // and the fraction is 0.
        const TweenSegment s = curve.FindSegment(t);
        EXPECT_EQ(s.keyA.time, 0.5f);
        EXPECT_EQ(s.keyB.time, 0.5f);
        EXPECT_EQ(s.fraction, 0.0f);
        EXPECT_EQ(curve.Evaluate(t), 2.0f);
    }
    for (float t : {1.5f, 9.0f}) {
        EXPECT_EQ(curve.Evaluate(t), -3.0f);
    }
    // At a key's own time the segment starting there is chosen.
    curve.AddKey({7.0f, 2.5f, 1});
    // With a key added at 2.5, time 1.5 is no longer the end of the curve but the start of its
    // last segment.
    const TweenSegment s = curve.FindSegment(1.5f);
    EXPECT_EQ(s.keyA.time, 1.5f);
    EXPECT_EQ(s.keyB.time, 2.5f);
    EXPECT_EQ(s.fraction, 0.0f);
}

TEST(TweenCurve, EmptyCurveIsAProgrammingError)
{
    TweenCurve curve;
    EXPECT_THROW(curve.Evaluate(0.0f), ProgramError);
    curve.AddKey({1.0f, 0.0f, -1});
    // Clear also gives up the storage, so the capacity falls to 0 along with the count.
    curve.Clear();
    EXPECT_EQ(curve.Keys().Count(), 0);
    EXPECT_EQ(curve.Keys().Capacity(), 0);
    EXPECT_THROW(curve.FindSegment(0.0f), ProgramError);
}

} // namespace

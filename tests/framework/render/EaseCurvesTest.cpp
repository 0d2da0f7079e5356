#include "framework/render/EaseCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kSinQuarterPi = std::sin(std::acos(-1.0) / 4.0);

class EaseCurvesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEaseCurves(); }
};

// A few curves key by key, as the game's effects are drawn from them: times,
// values and the modes that pick ease-in (3) and ease-in-out (4).
TEST_F(EaseCurvesTest, CurvesHoldTheirKeysAndModes)
{
    struct Key {
        float time;
        float value;
        int32_t mode;
    };
    const struct {
        int curve;
        std::vector<Key> keys;
    } cases[] = {
        {0, {{0, -1, -1}, {0.25f, 0.5f, 4}, {1, 0, 4}}},
        {2, {{0, 0, -1}, {0.3f, 1.25f, 4}, {0.7f, 0.9f, -1}, {1, 1, 4}}},
        {10, {{0, 1, -1}, {0.075f, 1.05f, -1}, {0.125f, 1, -1}}},
        {13, {{0, 0, -1}, {1, 1, 3}}},
        {14, {{0.5f, 1, -1}, {1, 0.95f, 3}}},
        {16, {{0, 1, 4}, {0.25f, 1.2f, 4}, {0.75f, 1, -1}}},
        {29, {{0, -0.1f, -1}, {1, 0, -1}}},
        {33, {{0, 0.25f, -1}, {0.3f, 0.9f, -1}, {0.6f, 1.25f, -1}, {1, 1, -1}}},
    };
    InitEaseCurves(); // a second run rebuilds rather than appends
    for (const auto& c : cases) {
        const TweenCurve& curve = EaseCurves[c.curve];
        EXPECT_EQ(curve.defaultMode, 2) << "curve " << c.curve;
        ASSERT_EQ(curve.Keys().Count(), static_cast<int32_t>(c.keys.size())) << "curve " << c.curve;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const TweenKey& key = curve.Keys().At(static_cast<int32_t>(i));
            EXPECT_EQ(key.time, c.keys[i].time) << "curve " << c.curve << " key " << i;
            EXPECT_EQ(key.value, c.keys[i].value) << "curve " << c.curve << " key " << i;
            EXPECT_EQ(key.mode, c.keys[i].mode) << "curve " << c.curve << " key " << i;
        }
    }
}

// Values worked out from the keys with sin(pi/4) = 0.70711.
TEST_F(EaseCurvesTest, ValuesAtChosenTimes)
{
    const struct {
        int curve;
        float t;
        double expected;
    } cases[] = {
        {0, 0.0f, -1.0},                           // the first key
        {0, 2.0f, 0.0},                            // after the last key
        {0, 0.125f, -0.25},                        // ease-in-out, halfway from -1 to 0.5
        {2, 0.5f, 1.25 - 0.35 * kSinQuarterPi},    // ease-out from 1.25 to 0.9
        {7, 0.3f, 1.0 - 0.75 * kSinQuarterPi},     // the lightning's fall to a quarter
        {10, 0.1f, 1.05 - 0.05 * kSinQuarterPi},   // the hammer pulse
        {11, 0.15f, 0.5 - 1.0 * kSinQuarterPi},    // a shake swing
        {13, 0.5f, 1.0 - kSinQuarterPi},           // ease-in from 0 to 1
        {15, 0.5f, 1.0},                           // before its first key
        {15, 0.875f, 0.5},                         // ease-in-out from 1 to 0
        {17, 0.25f, 0.75 + 0.275 * kSinQuarterPi}, // the pop-up overshoot
        {26, 0.5f, 1.0},                           // the plateau
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseCurves[c.curve].Evaluate(c.t), c.expected, 1e-6)
            << "curve " << c.curve << " at " << c.t;
    }
}

} // namespace

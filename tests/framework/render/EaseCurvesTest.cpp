#include "framework/render/EaseCurves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kSinQuarterPi = std::sin(std::acos(-1.0) / 4.0);

class EaseCurvesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEaseCurves(); }
};

TEST_F(EaseCurvesTest, EveryCurveHasItsKeys)
{
    const int expected[kEaseCurveCount] = {3, 5, 4, 4, 2, 3, 2, 5, 4, 2, 3, 6, 6, 2, 2, 2, 3,
                                           4, 2, 2, 2, 2, 2, 2, 2, 2, 4, 3, 3, 2, 2, 2, 4, 4};
    InitEaseCurves(); // a second run rebuilds rather than appends
    for (int i = 0; i < kEaseCurveCount; ++i) {
        EXPECT_EQ(EaseCurves[i].Keys().Count(), expected[i]) << "curve " << i;
        EXPECT_EQ(EaseCurves[i].defaultMode, 2) << "curve " << i;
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

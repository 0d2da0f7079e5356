/*
 * Checks the rounding and the float wrappers of Math, and the cubic solver. SolveCubic takes the
 * coefficients a, b and c of x^3 + ax^2 + bx + c, and its return value tells how the three outputs
 * are to be read. The tests feed it polynomials with known roots, one group for each return value.
 */
#include "framework/render/Math.h"
#include "framework/render/SolveCubic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MathRound, ExactHalvesRoundDown)
{
    // The results equal ceil(x - 0.5): 2.5 gives 2 and -2.5 gives -3, so halves go down on both
    // sides of zero and not towards it.
    const struct {
        float in;
        float out;
    } cases[] = {{2.5f, 2.0f},    {2.51f, 3.0f},    {-0.5f, -1.0f}, {-2.5f, -3.0f}, {-2.49f, -2.0f},
                 {-2.51f, -3.0f}, {254.5f, 254.0f}, {0.49f, 0.0f},  {3.0f, 3.0f},   {-3.0f, -3.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Math::Round(c.in), c.out) << c.in;
    }
}

TEST(MathWrappers, ComputeInDoubleAndNarrow)
{
    EXPECT_EQ(Math::Sin(Math::HalfPi), 1.0f);
    EXPECT_EQ(Math::Sin(1.0f), static_cast<float>(std::sin(1.0)));
    EXPECT_EQ(Math::Floor(-1.5f), -2.0f);
    EXPECT_EQ(Math::Ceil(-1.5f), -1.0f);
    EXPECT_EQ(Math::Sqrt(2.0f), static_cast<float>(std::sqrt(2.0)));
}

TEST(SolveCubic, ThreeRealRootsComeInTheSolversOrder)
{
    double roots[3];
    ASSERT_EQ(SolveCubic(roots, -6.0, 11.0, -6.0), 3); // (x - 1)(x - 2)(x - 3)
    // 2 pi is taken at float precision, which moves the last two by ~1e-7.
    EXPECT_NEAR(roots[0], 1.0, 1e-9);
    // The roots are not sorted: 3 comes before 2.
    EXPECT_NEAR(roots[1], 3.0, 1e-6);
    EXPECT_NEAR(roots[2], 2.0, 1e-6);
}

TEST(SolveCubic, OneRealRootGivesTheComplexPair)
{
    double roots[3];
    ASSERT_EQ(SolveCubic(roots, 0.0, 0.0, -1.0), 1); // x^3 - 1
    EXPECT_NEAR(roots[0], 1.0, 1e-12);
    // With one real root, the other two outputs are the real and imaginary parts of the complex
    // pair, here -1/2 and sqrt(3)/2.
    EXPECT_NEAR(roots[1], -0.5, 1e-12);
    EXPECT_NEAR(roots[2], std::sqrt(3.0) / 2.0, 1e-12);
    ASSERT_EQ(SolveCubic(roots, 0.0, 0.0, 1.0), 1); // x^3 + 1, the positive-R branch
    EXPECT_NEAR(roots[0], -1.0, 1e-12);
}

TEST(SolveCubic, DoubleAndTripleRootsReportTwo)
{
    double roots[3];
    ASSERT_EQ(SolveCubic(roots, 0.0, -3.0, 2.0), 2); // (x - 1)^2 (x + 2)
    // The simple root comes first and the double one second. A triple root also returns 2, with
    // both values equal.
    EXPECT_NEAR(roots[0], -2.0, 1e-12);
    EXPECT_NEAR(roots[1], 1.0, 1e-12);
    EXPECT_NEAR(roots[2], 0.0, 1e-12);
    // x^3: A vanishes, so B is taken as 0 instead of Q / A.
    ASSERT_EQ(SolveCubic(roots, 0.0, 0.0, 0.0), 2);
    EXPECT_EQ(roots[0], 0.0);
    EXPECT_EQ(roots[1], 0.0);
    EXPECT_EQ(roots[2], 0.0);
}

TEST(SolveCubic, NullRootsGiveMinusOne)
{
    EXPECT_EQ(SolveCubic(nullptr, 1.0, 2.0, 3.0), -1);
}

} // namespace

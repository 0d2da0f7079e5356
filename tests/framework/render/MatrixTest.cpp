/*
 * Checks the 4x4 and 3x3 matrices by sending points through them. The two Apply helpers fix the
 * convention that the tests rest on: points are row vectors, the matrix is stored row by row, and
 * the translation sits in the last row. For that reason the left factor of a product acts first.
 * Results are mostly compared with a small tolerance, since the rotations use a float HalfPi.
 */
#include "framework/render/Math.h"
#include "framework/render/Matrix4.h"
#include "framework/render/Transform2D.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Vec4 = std::array<float, 4>;

// Row vector times matrix, as the device applies it.
Vec4 Apply(const Vec4& v, const Matrix4& m)
{
    Vec4 out{};
    for (int c = 0; c < 4; ++c) {
        out[c] = v[0] * m.m[c] + v[1] * m.m[4 + c] + v[2] * m.m[8 + c] + v[3] * m.m[12 + c];
    }
    return out;
}

FloatPoint Apply(FloatPoint p, const Transform2D& t)
{
    // The division by w makes projective matrices work too. A point whose w is 0 has no image, and
    // the tests use none.
    const float w = p.x * t.m[2] + p.y * t.m[5] + t.m[8];
    return {(p.x * t.m[0] + p.y * t.m[3] + t.m[6]) / w, (p.x * t.m[1] + p.y * t.m[4] + t.m[7]) / w};
}

void ExpectNear(const Vec4& actual, const Vec4& expected)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
    }
}

TEST(Matrix4, ProductsApplyLeftOperandFirst)
{
    const Matrix4 move = Matrix4::Translation(1.0f, 2.0f, 3.0f);
    const Matrix4 grow = Matrix4::UniformScale(2.0f);
    // Moving first gives (1, 2, 3), which is then doubled. The other order doubles the origin,
    // which changes nothing, and then moves it.
    ExpectNear(Apply({0, 0, 0, 1}, Matrix4::Multiply(move, grow)), {2, 4, 6, 1});
    ExpectNear(Apply({0, 0, 0, 1}, Matrix4::Multiply(grow, move)), {1, 2, 3, 1});
    Matrix4 accumulated = move;
    accumulated *= grow;
    EXPECT_EQ(accumulated, Matrix4::Multiply(move, grow));
    const float xyz[3] = {1.0f, 2.0f, 3.0f};
    EXPECT_EQ(Matrix4::Translation(xyz), move);
}

TEST(Matrix4, RotationsTurnTheAxes)
{
    ExpectNear(Apply({0, 1, 0, 1}, Matrix4::RotationX(Math::HalfPi)), {0, 0, 1, 1});
    ExpectNear(Apply({1, 0, 0, 1}, Matrix4::RotationY(Math::HalfPi)), {0, 0, -1, 1});
    ExpectNear(Apply({1, 2, 3, 1}, Matrix4::Scale(2, 3, 4)), {2, 6, 12, 1});
}

TEST(Matrix4, ProjectionMapsNearAndFarToDepthZeroAndOne)
{
    const float nearZ = 1.0f, farZ = 10000.0f;
    const Matrix4 p = Matrix4::Projection(512.0f, 384.0f, nearZ, farZ);
    // (256, 192) is half of the 512 by 384 view, so at the near plane it must land on the edge at
    // 1 once divided by w.
    const Vec4 atNear = Apply({256, 192, nearZ, 1}, p);
    EXPECT_NEAR(atNear[2] / atNear[3], 0.0f, 1e-5f);
    EXPECT_NEAR(atNear[0] / atNear[3], 1.0f, 1e-5f); // the half-width edge lands on x = 1
    EXPECT_NEAR(atNear[1] / atNear[3], 1.0f, 1e-5f);
    const Vec4 atFar = Apply({0, 0, farZ, 1}, p);
    EXPECT_NEAR(atFar[2] / atFar[3], 1.0f, 1e-5f);
    EXPECT_EQ(p.m[15], 0.0f);
}

TEST(Matrix4, TransformAboutPivotKeepsThePivotFixed)
{
    const Matrix4 m = Matrix4::TransformAboutPivot(Matrix4::UniformScale(2.0f), 1.0f, 1.0f, 5.0f);
    ExpectNear(Apply({1, 1, 5, 1}, m), {1, 1, 5, 1});
    // The point lies 1 from the pivot in x, and doubling that distance puts it at 1 + 2 = 3.
    ExpectNear(Apply({2, 1, 5, 1}, m), {3, 1, 5, 1});
}

TEST(Transform2D, OnlyTheIdentityCarriesTheFlag)
{
    EXPECT_TRUE(Transform2D::Identity.isIdentity);
    // The flag tells how a transform was made, not what it holds: a rotation by 0 has identity
    // values and is still unflagged. A false flag therefore does not prove that the transform
    // changes anything.
    EXPECT_FALSE(Transform2D::Rotation(0.0f).isIdentity);
    EXPECT_FALSE(Transform2D::Scale(1.0f).isIdentity);
    EXPECT_FALSE(Transform2D::AboutPivot(Transform2D::Identity, {}).isIdentity);
    Transform2D product = Transform2D::Identity;
    product.Multiply(Transform2D::Identity);
    EXPECT_FALSE(product.isIdentity);
}

TEST(Transform2D, RotationTurnsXTowardY)
{
    const FloatPoint p = Apply({1, 0}, Transform2D::Rotation(Math::HalfPi));
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
}

TEST(Transform2D, AboutPivotKeepsThePivotFixed)
{
    const Transform2D t = Transform2D::AboutPivot(Transform2D::Rotation(Math::HalfPi), {10, 0});
    const FloatPoint pivot = Apply({10, 0}, t);
    EXPECT_NEAR(pivot.x, 10.0f, 1e-5f);
    EXPECT_NEAR(pivot.y, 0.0f, 1e-5f);
    // The offset from the pivot, (1, 0), turns to (0, 1), and adding the pivot back gives (10, 1).
    const FloatPoint p = Apply({11, 0}, t);
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
}

TEST(Transform2D, MultiplyIncludesTheHomogeneousColumn)
{
    Transform2D projective{{1, 0, 0.5f, 0, 1, 0, 0, 0, 1}, false};
    // Scale(1) supplies identity values without the flag. A copy of Identity would keep isIdentity
    // true after the edits below.
    Transform2D move = Transform2D::Scale(1.0f);
    move.m[6] = 3.0f;
    move.m[7] = 4.0f;
    projective.Multiply(move);
    // The 0.5 in the third column picks up the translation: 1 + 0.5 * 3 = 2.5 and 0.5 * 4 = 2. A
    // product that left that column out would give 1 and 0.
    const float expected[9] = {2.5f, 2.0f, 0.5f, 0, 1, 0, 3, 4, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(projective.m[i], expected[i]) << "m" << i;
    }
}

} // namespace

/*
 * Builds rotation, scale and translation matrices and chains them by a full 3x3 product. Points
 * are row vectors, so in a chain the left matrix acts first.
 */
#include "framework/render/Transform2D.h"

#include "framework/render/Math.h"

const Transform2D Transform2D::Identity{};

namespace {

Transform2D Translation(float x, float y)
{
    Transform2D result;
    result.m[6] = x;
    result.m[7] = y;
    result.isIdentity = false;
    return result;
}

} // namespace

Transform2D Transform2D::Rotation(float angle)
{
    const float c = Math::Cos(angle);
    const float s = Math::Sin(angle);
    return Transform2D{{c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f}, false};
}

Transform2D Transform2D::Scale(float s)
{
    return Transform2D{{s, 0.0f, 0.0f, 0.0f, s, 0.0f, 0.0f, 0.0f, 1.0f}, false};
}

Transform2D Transform2D::AboutPivot(const Transform2D& matrix, FloatPoint pivot)
{
    // With a quarter turn about (10, 0), the point (12, 0) moves to (2, 0), turns to (0, 2) and
    // moves back to (10, 2).
    Transform2D result = Translation(-pivot.x, -pivot.y);
    result.Multiply(matrix);
    result.Multiply(Translation(pivot.x, pivot.y));
    return result;
}

void Transform2D::Multiply(const Transform2D& other)
{
    // A separate result, since both operands are read until the last cell; other may even be this
    // matrix.
    Transform2D product;
    for (int row = 0; row < 3; ++row) {
        const float* r = m + row * 3;
        for (int col = 0; col < 3; ++col) {
            product.m[row * 3 + col] =
                r[0] * other.m[col] + r[1] * other.m[3 + col] + r[2] * other.m[6 + col];
        }
    }
    product.isIdentity = false;
    *this = product;
}

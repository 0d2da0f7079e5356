/*
 * Builds translation, scale and rotation matrices by overwriting a few cells of an identity, joins
 * them by multiplication, and maps points with a divide by w.
 */
#include "framework/anim/Matrix3f.h"

#include "framework/render/Math.h"

#include <cmath>

Matrix3f Matrix3f::Translation(float tx, float ty)
{
    Matrix3f result;
    result.m[6] = tx;
    result.m[7] = ty;
    return result;
}

Matrix3f Matrix3f::Scale(float sx, float sy)
{
    Matrix3f result;
    result.m[0] = sx;
    result.m[4] = sy;
    return result;
}

// A positive angle turns +x toward +y: with c = 0 and s = 1, the point (1, 0) maps to (0, 1).
Matrix3f Matrix3f::Rotation(float angle)
{
    const float c = Math::Cos(angle);
    const float s = Math::Sin(angle);
    Matrix3f result;
    result.m[0] = c;
    result.m[1] = s;
    result.m[3] = -s;
    result.m[4] = c;
    return result;
}

Matrix3f Matrix3f::operator*(const Matrix3f& other) const
{
    Matrix3f result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            result.m[row * 3 + column] = m[row * 3] * other.m[column] +
                                         m[row * 3 + 1] * other.m[3 + column] +
                                         m[row * 3 + 2] * other.m[6 + column];
        }
    }
    return result;
}

FloatPoint Matrix3f::Map(FloatPoint point) const
{
    // The builders and their products keep the last column at 0, 0, 1, so w is 1 for them.
    const float w = m[2] * point.x + m[5] * point.y + m[8];
    if (std::fabs(w) < 0.00001f) {
        return point;
    }
    return FloatPoint{(m[0] * point.x + m[3] * point.y + m[6]) / w,
                      (m[1] * point.x + m[4] * point.y + m[7]) / w};
}

#pragma once

#include "framework/render/FloatPoint.h"

// The keyframe player's 3x3 transform, row-major m0..m8, acting on row
// vectors (x, y, 1): translation in m6, m7, homogeneous column m2, m5, m8. A
// product A × B applies A first. Default-constructed it is the identity.
class Matrix3f {
public:
    virtual ~Matrix3f() = default;

    static Matrix3f Identity() { return Matrix3f(); }
    static Matrix3f Translation(float tx, float ty);
    static Matrix3f Scale(float sx, float sy);
    static Matrix3f Rotation(float angle);

    Matrix3f operator*(const Matrix3f& other) const;
    // The point unchanged when |w| < 0.00001.
    FloatPoint Map(FloatPoint point) const;

    float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
};

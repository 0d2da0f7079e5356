#pragma once

// A 4x4 transform, row-major m0..m15, acting on row vectors (v' = v x M): the
// translation sits in m12, m13, m14 and a product A x B applies A first.
// Default-constructed it is the identity.
struct Matrix4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static const Matrix4 Identity;

    static Matrix4 Translation(float x, float y, float z);
    static Matrix4 Translation(const float* xyz);
    static Matrix4 RotationX(float angle);
    static Matrix4 RotationY(float angle);
    static Matrix4 Scale(float x, float y, float z);
    static Matrix4 UniformScale(float s);
    // Left-handed perspective projection with the view volume w x h at the
    // near plane.
    static Matrix4 Projection(float w, float h, float nearZ, float farZ);
    // T(-pivot) x M x T(pivot): M acting about the pivot.
    static Matrix4 TransformAboutPivot(const Matrix4& matrix, float x, float y, float z);
    static Matrix4 Multiply(const Matrix4& a, const Matrix4& b);

    Matrix4& operator*=(const Matrix4& other);

    bool operator==(const Matrix4&) const = default;
};

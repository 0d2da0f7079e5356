/*
 * Builds the basic transforms by overwriting a few elements of an identity matrix, and combines
 * them through Multiply. With row vectors the left factor acts first, so chains read from left to
 * right.
 */
#include "framework/render/Matrix4.h"

#include "framework/render/Math.h"

const Matrix4 Matrix4::Identity{};

Matrix4 Matrix4::Translation(float x, float y, float z)
{
    Matrix4 result;
    result.m[12] = x;
    result.m[13] = y;
    result.m[14] = z;
    return result;
}

Matrix4 Matrix4::Translation(const float* xyz)
{
    return Translation(xyz[0], xyz[1], xyz[2]);
}

// A positive quarter turn takes +y to +z.
Matrix4 Matrix4::RotationX(float angle)
{
    const float c = Math::Cos(angle);
    const float s = Math::Sin(angle);
    Matrix4 result;
    result.m[5] = c;
    result.m[6] = s;
    result.m[9] = -s;
    result.m[10] = c;
    return result;
}

// A positive quarter turn takes +z to +x.
Matrix4 Matrix4::RotationY(float angle)
{
    const float c = Math::Cos(angle);
    const float s = Math::Sin(angle);
    Matrix4 result;
    result.m[0] = c;
    result.m[2] = -s;
    result.m[8] = s;
    result.m[10] = c;
    return result;
}

Matrix4 Matrix4::Scale(float x, float y, float z)
{
    Matrix4 result;
    result.m[0] = x;
    result.m[5] = y;
    result.m[10] = z;
    return result;
}

Matrix4 Matrix4::UniformScale(float s)
{
    return Scale(s, s, s);
}

Matrix4 Matrix4::Projection(float w, float h, float nearZ, float farZ)
{
    Matrix4 result{{}}; // every element 0
    result.m[0] = 2.0f * nearZ / w;
    result.m[5] = 2.0f * nearZ / h;
    // Together with m14 this maps depth to 0 at nearZ and 1 at farZ after the division by w; equal
    // planes would divide by 0.
    result.m[10] = farZ / (farZ - nearZ);
    // Copies z into w, which gives the perspective division.
    result.m[11] = 1.0f;
    result.m[14] = nearZ * farZ / (nearZ - farZ);
    return result;
}

Matrix4 Matrix4::TransformAboutPivot(const Matrix4& matrix, float x, float y, float z)
{
    return Multiply(Multiply(Translation(-x, -y, -z), matrix), Translation(x, y, z));
}

// The product is built in a separate matrix, so operator*= can pass its own object as a factor
// without reading elements already overwritten.
Matrix4 Matrix4::Multiply(const Matrix4& a, const Matrix4& b)
{
    Matrix4 out;
    for (int row = 0; row < 4; ++row) {
        const float* ar = a.m + row * 4;
        for (int col = 0; col < 4; ++col) {
            out.m[row * 4 + col] = ar[0] * b.m[col] + ar[1] * b.m[4 + col] + ar[2] * b.m[8 + col] +
                                   ar[3] * b.m[12 + col];
        }
    }
    return out;
}

Matrix4& Matrix4::operator*=(const Matrix4& other)
{
    *this = Multiply(*this, other);
    return *this;
}

#pragma once

#include "framework/render/FloatPoint.h"

// A 3x3 projective transform, row-major m0..m8, acting on row vectors
// (x, y, 1): translation in m6, m7, homogeneous column m2, m5, m8. The
// identity flag lets the renderer skip the per-vertex transform; every builder
// and product clears it, even when the result happens to be the identity.
// Default-constructed it is the flagged identity.
struct Transform2D {
    float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    bool isIdentity = true;

    static const Transform2D Identity;

    // Turns +x toward +y: (x, y) -> (x cos a - y sin a, x sin a + y cos a).
    static Transform2D Rotation(float angle);
    static Transform2D Scale(float s);
    // T(-pivot) x M x T(pivot): M acting about the pivot.
    static Transform2D AboutPivot(const Transform2D& matrix, FloatPoint pivot);

    // this = this x other, the full 3x3 product.
    void Multiply(const Transform2D& other);

    bool operator==(const Transform2D&) const = default;
};

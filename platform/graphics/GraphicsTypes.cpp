/*
 * Multiplies two 4 × 4 matrices into a separate result; with row vectors, p × (a × b) applies a
 * first and then b.
 */
#include "platform/graphics/GraphicsTypes.h"

namespace platform {

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[row][k] * b.m[k][column];
            }
            product.m[row][column] = sum;
        }
    }
    return product;
}

} // namespace platform

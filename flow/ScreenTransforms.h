/*
 * Builds 2D transforms as plain values: a shift by x and y, and the product of two transforms.
 */
#pragma once

#include "framework/render/Transform2D.h"

namespace Game {

inline Transform2D Translation(float x, float y)
{
    return Transform2D{{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, x, y, 1.0f}, false};
}

// first, then second.
inline Transform2D Then(Transform2D first, const Transform2D& second)
{
    first.Multiply(second);
    return first;
}

} // namespace Game

#pragma once

#include "framework/render/FloatPoint.h"

// Destination rectangles are in virtual-screen points; texture source
// rectangles are fractions of the image (0..1).
struct FloatRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    // The left and top edges belong to the rectangle, the right and bottom not.
    bool Contains(const FloatPoint& point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const FloatRect&) const = default;
};

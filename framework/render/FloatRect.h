#pragma once

// Destination rectangles are in virtual-screen points; texture source
// rectangles are fractions of the image (0..1).
struct FloatRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }

    bool operator==(const FloatRect&) const = default;
};

#pragma once

#include <cstdint>

// One character of a game font: its metrics in points and its rectangle of
// the font's texture in fractions of the texture size.
struct FontSymbol {
    int32_t reserved = 0;
    int32_t offsetLeft = 0;
    int32_t offsetRight = 0;
    int32_t width = 0;
    int32_t height = -1; // negative: the code is undefined
    float textureLeft = 0.0f;
    float textureTop = 0.0f;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;

    bool IsDefined() const { return height >= 0; }
    // A symbol without an image of its own (the space).
    bool IsBlank() const { return textureLeft < 0.0f; }
};

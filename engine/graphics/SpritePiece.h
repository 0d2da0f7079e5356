#pragma once

#include <cstdint>

class CBaseTexture;

// One textured rectangle of a sprite frame: where it sits in the frame and
// which texels of its texture it shows. Its size is (right − left) by
// (bottom − top). A flip flag mirrors the texels across the rectangle.
struct SpritePiece {
    uint8_t borderX = 0;
    uint8_t borderY = 0;
    uint8_t flipX = 0;
    uint8_t flipY = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t textureLeft = 0;
    uint16_t textureTop = 0;
    uint16_t textureRight = 0;
    uint16_t textureBottom = 0;
    // Counted reference; null for an empty piece.
    CBaseTexture* texture = nullptr;

    int Width() const { return textureRight - textureLeft; }
    int Height() const { return textureBottom - textureTop; }
};

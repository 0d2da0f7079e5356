#pragma once

#include "engine/graphics/CCachedTexture.h"

class CBaseSprite;

// A texture shared by many small image pieces, placed first-fit on its
// occupancy map of 8 × 8-pixel cells. An atlas without a map holds one piece
// that fills it.
class CSoftwareAtlasTexture : public CCachedTexture {
public:
    using CCachedTexture::CCachedTexture;

    // Finds room for the sprite rectangle (x0, y0)-(x1, y1) with borders
    // (bx, by) around it and makes it piece `index` (below 0: a new piece) of
    // frame row `row`; with occupy its cells are taken. False when there is
    // no room.
    bool Place(int row, int index, CBaseSprite& sprite, const TextureFormatInfo* format, int x0,
               int y0, int x1, int y1, int bx, int by, bool occupy);
    // Frees the cells of a piece's rectangle (borders included) and drops
    // the piece's reference.
    void ReleasePiece(const platform::Rect& rect);
};

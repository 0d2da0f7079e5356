/*
 * Packs sprite pieces into a shared texture and keeps its reference count in step with them. Place
 * finds a block, records where the piece lies in sprite and texture, and takes a reference;
 * ReleasePiece undoes both the occupancy and the reference.
 */
#include "engine/graphics/CSoftwareAtlasTexture.h"

#include "engine/graphics/CBaseSprite.h"

namespace {

// Grows the rows and pieces as needed. The reference it returns lasts only until that row or the
// frame list grows again.
SpritePiece& PieceAt(CBaseSprite& sprite, int row, int index)
{
    if (sprite.frames.size() <= size_t(row)) {
        sprite.frames.resize(size_t(row) + 1);
    }
    std::vector<SpritePiece>& pieces = sprite.frames[size_t(row)];
    if (index < 0) {
        return pieces.emplace_back();
    }
    if (pieces.size() <= size_t(index)) {
        pieces.resize(size_t(index) + 1);
    }
    return pieces[size_t(index)];
}

} // namespace

bool CSoftwareAtlasTexture::Place(int row, int index, CBaseSprite& sprite, const TextureFormatInfo*,
                                  int x0, int y0, int x1, int y1, int bx, int by, bool occupy)
{
    // Borders count on both sides: a 32 × 16 piece with borders of 1 needs 34 × 18. If its block
    // lands at (64, 8), the picture itself starts at (65, 9) and ends at (97, 25).
    platform::Rect block{0, 0, x1 - x0 + 2 * bx, y1 - y0 + 2 * by};
    if (slotMap) {
        if (!slotMap->FindFree(block)) {
            return false;
        }
        if (occupy) {
            slotMap->Occupy(block.left, block.top, block.right, block.bottom);
        }
    }
    SpritePiece& piece = PieceAt(sprite, row, index);
    piece.borderX = uint8_t(bx);
    piece.borderY = uint8_t(by);
    piece.x = int16_t(x0);
    piece.y = int16_t(y0);
    piece.textureLeft = uint16_t(block.left + bx);
    piece.textureTop = uint16_t(block.top + by);
    piece.textureRight = uint16_t(piece.textureLeft + x1 - x0);
    piece.textureBottom = uint16_t(piece.textureTop + y1 - y0);
    // Taken before the old texture is released, so that replacing a piece already on this texture
    // cannot drop its last reference.
    AddRef();
    if (piece.texture != nullptr) {
        piece.texture->Release();
    }
    piece.texture = this;
    return true;
}

void CSoftwareAtlasTexture::ReleasePiece(const platform::Rect& rect)
{
    if (!IsSurface() && slotMap) {
        slotMap->Vacate(rect.left, rect.top, rect.right, rect.bottom);
    }
    Release();
}

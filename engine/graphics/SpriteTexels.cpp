/*
 * Turns an offset inside a sprite piece into a texture coordinate, one function for each axis. For
 * texels 10 to 42 of a 64-wide texture, offset 8 gives 18 / 64, or 34 / 64 when flipped.
 */
#include "engine/graphics/SpriteTexels.h"

#include "engine/graphics/CBaseTexture.h"

namespace {

float Texel(uint16_t first, uint16_t last, bool flip, float offset, uint16_t textureSize)
{
    const float texel = flip ? float(last) - offset : float(first) + offset;
    return textureSize != 0 ? texel / float(textureSize) : texel;
}

} // namespace

float PieceTexelU(const SpritePiece& piece, float offset)
{
    const uint16_t size = piece.texture != nullptr ? piece.texture->width : 0;
    return Texel(piece.textureLeft, piece.textureRight, piece.flipX != 0, offset, size);
}

float PieceTexelV(const SpritePiece& piece, float offset)
{
    const uint16_t size = piece.texture != nullptr ? piece.texture->height : 0;
    return Texel(piece.textureTop, piece.textureBottom, piece.flipY != 0, offset, size);
}

/*
 * Keeps a particle picture's pixels in memory, so that Load can place and copy them into an atlas
 * whenever the sprite is not loaded.
 */
#include "engine/particles/CPyroSprite.h"

#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Sprites.h"
#include "engine/particles/CPyroBitmapTexture.h"

CPyroSprite::CPyroSprite(const uint8_t* pixels, int width, int height)
    : pixels_(pixels, pixels + size_t(width) * size_t(height) * 4)
{
    grInitEmptySprite(this, width, height);
    CPyroSprite::Load(quality);
}

void CPyroSprite::Load(int)
{
    // When no atlas has room, loaded stays false and a later call tries again.
    if (loaded || !CPyroBitmapTexture::PlaceSprite(*this, width, height)) {
        return;
    }
    const SpritePiece& piece = frames[0][0];
    grCopyPixelsToAtlas(piece.texture, piece, pixels_.data());
    loaded = true;
}

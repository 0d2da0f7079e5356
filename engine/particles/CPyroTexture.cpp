/*
 * Gives each kit texture a sprite made from the bitmap's pixels and releases that sprite with the
 * texture.
 */
#include "engine/particles/CPyroTexture.h"

#include "engine/graphics/Sprites.h"
#include "engine/particles/CPyroSprite.h"

namespace PyroParticles {

CPyroTexture::CPyroTexture(const PyroGraphics::CBitmap& bitmap)
    : sprite_(new CPyroSprite(bitmap.GetPixels(), bitmap.GetWidth(), bitmap.GetHeight()))
{
}

CPyroTexture::~CPyroTexture()
{
    grReleaseSprite(sprite_);
}

} // namespace PyroParticles

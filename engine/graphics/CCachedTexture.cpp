/*
 * Keeps the cached textures in order of use: new and freshly loaded ones go to the tail, leaving
 * the least recently used at the head.
 */
#include "engine/graphics/CCachedTexture.h"

gDblList<CCachedTexture>& CCachedTexture::CacheList()
{
    // Built on the first call, so it exists before a texture links itself.
    static gDblList<CCachedTexture> list;
    return list;
}

CCachedTexture::CCachedTexture(std::shared_ptr<platform::Texture> texture, uint16_t width,
                               uint16_t height, const TextureFormatInfo* format)
    : CBaseTexture(std::move(texture), width, height, format)
{
    CacheList().Append(this);
}

CCachedTexture::~CCachedTexture()
{
    CacheList().Unlink(this);
}

void CCachedTexture::Load()
{
    CacheList().MoveToTail(this);
}

/*
 * Ties the lifetime of a texture to the texture map: the last release deletes it only if the map
 * held it.
 */
#include "engine/graphics/CBaseTexture.h"

#include "engine/graphics/TextureMap.h"
#include "engine/graphics/grRenderContext.h"
#include "platform/graphics/Texture.h"

CBaseTexture::CBaseTexture(std::shared_ptr<platform::Texture> texture, uint16_t width,
                           uint16_t height, const TextureFormatInfo* format)
    : width(width), height(height), format(format), texture_(std::move(texture))
{
}

CBaseTexture::~CBaseTexture()
{
    // Also covers textures deleted directly, without Destroy, so neither the map nor the render
    // context keeps a dangling pointer.
    TextureMap::Erase(this);
    gRenderContext.ForgetTexture(this);
}

uint32_t CBaseTexture::Bytes() const
{
    const uint32_t bytes = format != nullptr && format->alphaBits != 0 ? 4 : 3;
    return uint32_t{width} * height * bytes;
}

// Only registered textures belong to the map; others belong to whoever made
// them.
void CBaseTexture::Destroy()
{
    if (TextureMap::Erase(this)) {
        delete this;
    }
}

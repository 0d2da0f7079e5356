#include "engine/graphics/CBaseTexture.h"

#include "engine/graphics/grRenderContext.h"
#include "platform/graphics/Texture.h"

CBaseTexture::CBaseTexture(std::shared_ptr<platform::Texture> texture, uint16_t width,
                           uint16_t height, const TextureFormatInfo* format)
    : width(width), height(height), format(format), texture_(std::move(texture))
{
}

CBaseTexture::~CBaseTexture()
{
    gRenderContext.ForgetTexture(this);
}

#pragma once

#include "engine/graphics/TextureFormat.h"
#include "engine/graphics/gRefCounter.h"

#include <cstdint>
#include <memory>

namespace platform {
class Texture;
}

// The engine's texture object as the drawing code sees it: a device texture
// with its size and format record. The texture part derives its regular,
// atlas, bitmap and surface textures from it and keeps them in the texture
// map; a texture that goes away tells the render context (ForgetTexture).
class CBaseTexture : public gRefCounter {
public:
    CBaseTexture(std::shared_ptr<platform::Texture> texture, uint16_t width, uint16_t height,
                 const TextureFormatInfo* format);
    ~CBaseTexture() override;

    platform::Texture* GetD3DTexture() const { return texture_.get(); }

    uint16_t width;
    uint16_t height;
    const TextureFormatInfo* format;

private:
    std::shared_ptr<platform::Texture> texture_;
};

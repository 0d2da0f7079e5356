#pragma once

#include "engine/graphics/CCachedTextureInterface.h"
#include "engine/graphics/TextureFormat.h"
#include "engine/graphics/gRefCounter.h"
#include "engine/graphics/gTextureSlotMap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Surface;
class Texture;
} // namespace platform

// The engine's texture object: a device texture (or, for a surface texture,
// a surface) with its size and format record, shared by reference count and
// registered in the texture map (Textures.h). The release of the last
// reference of a registered texture unregisters and deletes it. A texture
// that goes away tells the render context.
class CBaseTexture : public gRefCounter, public CCachedTextureInterface {
public:
    CBaseTexture(std::shared_ptr<platform::Texture> texture, uint16_t width, uint16_t height,
                 const TextureFormatInfo* format);
    ~CBaseTexture() override;

    virtual bool IsSurface() const { return false; }

    platform::Texture* GetD3DTexture() const { return texture_.get(); }
    void SetD3DTexture(std::shared_ptr<platform::Texture> texture)
    {
        texture_ = std::move(texture);
    }
    // Width × height × (4 with alpha bits, else 3).
    uint32_t Bytes() const;

    // Only atlas textures have one.
    std::unique_ptr<gTextureSlotMap> slotMap;
    uint16_t width;
    uint16_t height;
    // Null when none was given.
    const TextureFormatInfo* format;

protected:
    void Destroy() override;

private:
    friend class TextureMap;

    std::shared_ptr<platform::Texture> texture_;
    // The texture map's key; empty while unregistered.
    std::string mapKey_;
};

/*
 * Creates texture objects, puts them in the texture map and gives direct access to their pixels.
 * Device textures come from grCreateTexture, which checks device, format and size first; bitmap
 * and surface textures are registered without one. Locking chooses between the surface and the
 * device texture by IsSurface, and unlocking repeats that choice, so a texture must keep its kind
 * and device object between the two calls.
 */
#include "engine/graphics/Textures.h"

#include "engine/graphics/CBitmapTexture.h"
#include "engine/graphics/CRegularTexture.h"
#include "engine/graphics/CSoftwareAtlasTexture.h"
#include "engine/graphics/CSurfaceTexture.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/TextureMap.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"

using namespace platform;

namespace {

// One bit set within the low 16 bits, and not 1.
bool IsTextureSide(int side, uint32_t limit)
{
    // side & (side - 1) clears the lowest set bit, which leaves 0 only for a power of two: 256 &
    // 255 is 0, but 384 & 383 is 256. Testing side > 1 first keeps negative sides away from the
    // unsigned cast, where they would look huge.
    return side > 1 && side <= 0x8000 && (side & (side - 1)) == 0 && uint32_t(side) <= limit;
}

template <typename T> T* Registered(T* texture)
{
    TextureMap::InsertGenerated(texture);
    return texture;
}

} // namespace

std::shared_ptr<Texture> grCreateTexture(int width, int height, const TextureFormatInfo* format)
{
    GraphicsDevice* device = gGraphics.device.get();
    if (device == nullptr || format == nullptr ||
        !IsTextureSide(width, gGraphics.caps.maxTextureWidth) ||
        !IsTextureSide(height, gGraphics.caps.maxTextureHeight)) {
        return nullptr;
    }
    return device->CreateTexture(uint32_t(width), uint32_t(height), 1, 0, Format(format->format),
                                 Pool::Managed);
}

CBaseTexture* grCreateRegularTexture(const std::string& name, int width, int height,
                                     const TextureFormatInfo* format, bool setLoaded)
{
    // A registered name wins before any device work; format and setLoaded are then ignored too.
    if (CBaseTexture* existing = TextureMap::Find(name)) {
        return existing;
    }
    auto d3dTexture = grCreateTexture(width, height, format);
    if (!d3dTexture) {
        return nullptr;
    }
    // Both sides have passed IsTextureSide, so they are at most 32768 and fit the uint16_t casts.
    auto* texture =
        new CRegularTexture(std::move(d3dTexture), uint16_t(width), uint16_t(height), format, name);
    if (setLoaded) {
        texture->SetLoaded();
    }
    TextureMap::Insert(name, texture);
    return texture;
}

CSoftwareAtlasTexture* grCreateAtlasTexture(int width, int height, const TextureFormatInfo* format)
{
    auto d3dTexture = grCreateTexture(width, height, format);
    if (!d3dTexture) {
        return nullptr;
    }
    return Registered(new CSoftwareAtlasTexture(std::move(d3dTexture), uint16_t(width),
                                                uint16_t(height), format));
}

CBitmapTexture* grCreateBitmapTexture(int width, int height)
{
    return Registered(new CBitmapTexture(uint16_t(width), uint16_t(height)));
}

CSurfaceTexture* grCreateSurfaceTexture(int width, int height)
{
    return Registered(new CSurfaceTexture(uint16_t(width), uint16_t(height)));
}

CBaseTexture* grAttachTexture(CBaseTexture* texture)
{
    if (texture == nullptr) {
        return nullptr;
    }
    auto d3dTexture = grCreateTexture(texture->width, texture->height, texture->format);
    if (!d3dTexture) {
        // The caller's pointer is dead after this, so only the returned value may be used.
        delete texture;
        return nullptr;
    }
    texture->SetD3DTexture(std::move(d3dTexture));
    return Registered(texture);
}

CBaseTexture* grFindTexture(const std::string& name)
{
    return TextureMap::Find(name);
}

void* grLockTexture(CBaseTexture* texture, int& pitch)
{
    LockedRect locked;
    bool ok = false;
    if (texture == nullptr) {
        return nullptr;
    }
    // The cast relies on IsSurface being true only for CSurfaceTexture objects.
    if (texture->IsSurface()) {
        Surface* surface = static_cast<CSurfaceTexture*>(texture)->GetD3DSurface();
        ok = surface != nullptr && surface->LockRect(locked, nullptr, 0);
    } else if (Texture* d3dTexture = texture->GetD3DTexture()) {
        ok = d3dTexture->LockRect(0, locked, nullptr, 0);
    }
    // A failed lock sets pitch to 0, whereas a null texture has already returned above and left
    // the caller's value alone.
    pitch = ok ? locked.pitch : 0;
    return ok ? locked.bits : nullptr;
}

void grUnlockTexture(CBaseTexture* texture)
{
    if (texture == nullptr) {
        return;
    }
    if (texture->IsSurface()) {
        if (Surface* surface = static_cast<CSurfaceTexture*>(texture)->GetD3DSurface()) {
            surface->UnlockRect();
        }
    } else if (Texture* d3dTexture = texture->GetD3DTexture()) {
        d3dTexture->UnlockRect(0);
    }
}

uint32_t grGetTextureCacheSize()
{
    uint32_t bytes = 0;
    for (CCachedTexture* t = CCachedTexture::CacheList().Head(); t != nullptr; t = t->Next()) {
        bytes += t->GetSize();
    }
    return bytes;
}

#pragma once

#include "engine/graphics/TextureFormat.h"

#include <cstdint>
#include <memory>
#include <string>

class CBaseTexture;
class CRegularTexture;
class CSoftwareAtlasTexture;
class CBitmapTexture;
class CSurfaceTexture;
struct SpritePiece;

namespace platform {
class Texture;
}

// Textures: created here, registered in the texture map, shared by count.
// New texture objects start with count 0; whoever stores one adds a
// reference. Main thread only.

// A managed-pool texture of one level, or null: each side must be a power of
// two from 2 to 32768 within the device's limits.
std::shared_ptr<platform::Texture> grCreateTexture(int width, int height,
                                                   const TextureFormatInfo* format);
// The texture registered under the name (whatever its size), else a new one.
CBaseTexture* grCreateRegularTexture(const std::string& name, int width, int height,
                                     const TextureFormatInfo* format, bool setLoaded);
CSoftwareAtlasTexture* grCreateAtlasTexture(int width, int height, const TextureFormatInfo* format);
// Objects whose device object their owner supplies.
CBitmapTexture* grCreateBitmapTexture(int width, int height);
CSurfaceTexture* grCreateSurfaceTexture(int width, int height);
// Gives the object a device texture of its size and format and registers
// it; on failure the object is deleted and null returned.
CBaseTexture* grAttachTexture(CBaseTexture* texture);
// No reference is taken.
CBaseTexture* grFindTexture(const std::string& name);

// Whole level 0 (or the whole surface); null when it cannot be locked.
void* grLockTexture(CBaseTexture* texture, int& pitch);
void grUnlockTexture(CBaseTexture* texture);

// The bytes of the textures on the cache list.
uint32_t grGetTextureCacheSize();
// An uncompressed TGA of 24 (or, with alpha bits, 32) bits per pixel.
void grDumpTexture(CBaseTexture* texture, const std::string& path);

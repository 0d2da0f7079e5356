#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>

namespace platform {

// How a texture format lies in memory and how GL takes it. Every colour
// format is stored by GL as RGBA8; GL converts the packed layouts on upload.
struct PixelFormat {
    Format format;
    uint32_t bytesPerPixel;
    uint32_t glFormat; // of the data handed to GL
    uint32_t glType;   // of the data handed to GL
    bool hasAlpha;     // without it the alpha channel reads as opaque
    bool renderTarget; // usable as a render-target texture
};

// The texture formats the device supports, or null.
const PixelFormat* FindTextureFormat(Format format);

// Back-buffer formats: 32-bit colour, with or without alpha.
bool IsBackBufferFormat(Format format);

} // namespace platform

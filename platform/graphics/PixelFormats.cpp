#include "platform/graphics/PixelFormats.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

// Three-byte R8G8B8 is left out on purpose: display hardware of this kind
// rarely offers it for textures, so opaque images take X8R8G8B8.
constexpr PixelFormat kTextureFormats[] = {
    {Format::A8R8G8B8, 4, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true, true},
    {Format::X8R8G8B8, 4, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, false, false},
    {Format::R5G6B5, 2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false, false},
    {Format::X1R5G5B5, 2, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false, false},
    {Format::A1R5G5B5, 2, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true, false},
    {Format::A4R4G4B4, 2, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, true, false},
};

} // namespace

const PixelFormat* FindTextureFormat(Format format)
{
    for (const PixelFormat& entry : kTextureFormats) {
        if (entry.format == format) {
            return &entry;
        }
    }
    return nullptr;
}

bool IsBackBufferFormat(Format format)
{
    return format == Format::X8R8G8B8 || format == Format::A8R8G8B8;
}

} // namespace platform

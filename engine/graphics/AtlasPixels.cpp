/*
 * Copies a block of RGBA pixels into its place in a larger texture, converting each pixel to the
 * texture's format. The target area is the piece plus its border, clipped to the texture. The
 * texture stays locked while the pixels are written.
 */
#include "engine/graphics/ImageFiles.h"

#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/SpritePiece.h"
#include "engine/graphics/Textures.h"
#include "engine/images/PixelChannel.h"

#include <algorithm>

namespace {

// Rescales each 8-bit channel to the target's bit count and moves it to its shift; the parts can
// be joined with OR because each has its own bits.
uint32_t ToFormat(const uint8_t* rgba, const TextureFormatInfo& f)
{
    const PixelChannel byte{8, 0};
    return ConvertChannel(rgba[0], byte, {f.redBits, f.redShift}) |
           ConvertChannel(rgba[1], byte, {f.greenBits, f.greenShift}) |
           ConvertChannel(rgba[2], byte, {f.blueBits, f.blueShift}) |
           ConvertChannel(rgba[3], byte, {f.alphaBits, f.alphaShift});
}

} // namespace

// The border pixels repeat the nearest edge pixel of the piece.
void grCopyPixelsToAtlas(CBaseTexture* texture, const SpritePiece& piece, const uint8_t* pixels)
{
    const int width = piece.Width();
    const int height = piece.Height();
    // All of this is checked before locking, so no early return leaves the texture locked.
    if (texture == nullptr || texture->format == nullptr || pixels == nullptr || width <= 0 ||
        height <= 0) {
        return;
    }
    const TextureFormatInfo& format = *texture->format;
    const int bytes = int(format.bytesPerPixel);
    int pitch = 0;
    auto* bits = static_cast<uint8_t*>(grLockTexture(texture, pitch));
    if (bits == nullptr) {
        return;
    }
    const int left = std::max(piece.textureLeft - piece.borderX, 0);
    const int top = std::max(piece.textureTop - piece.borderY, 0);
    const int right = std::min(piece.textureRight + piece.borderX, int(texture->width));
    const int bottom = std::min(piece.textureBottom + piece.borderY, int(texture->height));
    for (int y = top; y < bottom; ++y) {
        // Clamping produces the border: for 4 rows placed at textureTop 10 with a border of 1,
        // target rows 9 and 14 map to -1 and 4 and so read source rows 0 and 3.
        const int sourceY = std::clamp(y - piece.textureTop, 0, height - 1);
        for (int x = left; x < right; ++x) {
            const int sourceX = std::clamp(x - piece.textureLeft, 0, width - 1);
            // The source has no padding between rows and must hold width * height * 4 bytes; the
            // target's rows are pitch bytes apart.
            const uint8_t* source =
                pixels + (size_t(sourceY) * size_t(width) + size_t(sourceX)) * 4;
            WritePixel(bits + ptrdiff_t(y) * pitch + ptrdiff_t(x) * bytes, bytes,
                       ToFormat(source, format));
        }
    }
    grUnlockTexture(texture);
}

/*
 * Saves a texture as a TGA file. The texture is locked, each pixel is read as one word, and its
 * channels are converted to 8 bits and packed into a separate buffer, which is written out after
 * the unlock.
 */
#include "engine/graphics/Textures.h"

#include "engine/config/Log.h"
#include "engine/graphics/CBaseTexture.h"
#include "engine/images/PixelChannel.h"
#include "engine/images/cTGAImage.h"

#include <vector>

namespace {

// Blue, green, red (and alpha) bytes of one texture pixel.
void ToTgaPixel(uint32_t word, const TextureFormatInfo& f, uint8_t* out, int bytes)
{
    const PixelChannel byte{8, 0};
    out[0] = uint8_t(ConvertChannel(word, {f.blueBits, f.blueShift}, byte));
    out[1] = uint8_t(ConvertChannel(word, {f.greenBits, f.greenShift}, byte));
    out[2] = uint8_t(ConvertChannel(word, {f.redBits, f.redShift}, byte));
    if (bytes == 4) {
        out[3] = uint8_t(ConvertChannel(word, {f.alphaBits, f.alphaShift}, byte));
    }
}

} // namespace

void grDumpTexture(CBaseTexture* texture, const std::string& path)
{
    if (texture == nullptr) {
        return;
    }
    if (texture->format == nullptr) {
        LogPrintf("File %s: unable to dump the file, because format is unknown!\n", path.c_str());
        return;
    }
    const TextureFormatInfo& format = *texture->format;
    const int bytes = format.alphaBits != 0 ? 4 : 3;
    std::vector<uint8_t> pixels(size_t(texture->width) * texture->height * size_t(bytes));
    int pitch = 0;
    const auto* bits = static_cast<const uint8_t*>(grLockTexture(texture, pitch));
    if (bits == nullptr) {
        return;
    }
    for (int y = 0; y < texture->height; ++y) {
        for (int x = 0; x < texture->width; ++x) {
            // Source rows start pitch bytes apart, while the output is packed. With width 200,
            // pitch 1024 and 4 bytes per pixel on both sides, pixel (2, 1) is read at 1024 + 8 =
            // 1032 and written at (200 + 2) * 4 = 808.
            const uint8_t* pixel =
                bits + ptrdiff_t(y) * pitch + ptrdiff_t(x) * format.bytesPerPixel;
            const size_t out = (size_t(y) * texture->width + size_t(x)) * size_t(bytes);
            ToTgaPixel(ReadPixel(pixel, int(format.bytesPerPixel)), format, &pixels[out], bytes);
        }
    }
    // The pixels are copied by now, so the lock is not held during the file write.
    grUnlockTexture(texture);
    cTGAImage().Save(path, pixels.data(), bytes * 8, texture->width, -int(texture->height));
}

#pragma once

#include "engine/config/Log.h"
#include "engine/graphics/TextureFormat.h"
#include "engine/images/CreateImageByName.h"
#include "engine/images/cFileImage.h"

#include <cstring>
#include <vector>

// Decodes the bytes with the decoder the name picks, as the texture loader
// does, then converts the picture into texture layouts of each depth, whole
// and scaled, and dithers it last.
inline void DecodeAndConvert(cFileImage& image, const uint8_t* data, size_t size)
{
    void* block = EngineMalloc(size > 0 ? size : 1);
    if (size > 0) {
        std::memcpy(block, data, size);
    }
    if (image.Load(AdoptEngineBuffer(block), static_cast<int>(size)) != 0) {
        return;
    }
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // Conversions of huge pictures show nothing new and only take time.
    if (width <= 0 || height <= 0 || int64_t(width) * height > (1 << 18)) {
        return;
    }
    for (const TextureFormatInfo& format :
         {kFormatA8R8G8B8, kFormatR8G8B8, kFormatR5G6B5, kFormatA4R4G4B4, kFormatA1R5G5B5}) {
        const int pitch = width * int(format.bytesPerPixel);
        std::vector<uint8_t> pixels(size_t(pitch) * size_t(height));
        ImageTarget target{pixels.data(), pitch, format, 0, 0, width, height};
        image.CopyColor(0, 0, width, height, target);
        image.CopyAlpha(0, 0, width, height, target);
        image.CopyKeyAlpha(0, 0, width, height, target);
        ImageTarget half{pixels.data(), pitch, format, 0, 0, (width + 1) / 2, (height + 1) / 2};
        image.CopyColorScaled(0, 0, width, height, half);
        image.CopyAlphaScaled(0, 0, width, height, half);
        image.CopyKeyAlphaScaled(0, 0, width, height, half);
    }
    std::vector<uint8_t> indices(size_t(width) * size_t(height));
    image.CopyIndices(indices.data(), width);
    image.Dither(5, 6, 5);
}

inline void DecodeNamed(const char* name, const uint8_t* data, size_t size)
{
    if (auto image = CreateImageByName(name)) {
        DecodeAndConvert(*image, data, size);
    }
}

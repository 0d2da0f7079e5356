#pragma once

#include <array>

#include "engine/images/cFileImage.h"

// A PNG file decoded by libpng into 8-bit channels, top row first: palette
// indices (with the palette kept as blue, green, red entries), grey bytes,
// blue-green-red or blue-green-red-alpha pixels, the byte order of the
// textures, so that a picture's rows go into a texture as they are. Other
// depths are brought to 8 bits per channel; grey with alpha becomes
// blue-green-red-alpha.
class cPNGImage : public cFileImage {
public:
    cPNGImage() { m_blueFirst = true; }
    int Load(EngineBuffer buffer, int size) override;
    // From at most the first 2,048 bytes of the file.
    bool ReadSize(const std::string& name) override;
    int Save(const std::string& name, const void* pixels, int bitsPerPixel, int width,
             int height) override
    {
        return 0;
    }

protected:
    Conversions Supported() const override
    {
        return {k8 | k16 | k24 | k32, k8 | k16 | k24 | k32, 0, k24 | k32};
    }

private:
    std::array<uint8_t, 256 * 3> m_filePalette{};
};

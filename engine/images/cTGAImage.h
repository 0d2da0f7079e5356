#pragma once

#include "engine/images/cFileImage.h"

// An uncompressed TGA file, kept as it was read: the file's bytes are the
// pixel store. 8-bit images index the file's colour map (256 entries of
// blue, green, red) or, without one, the grey ramp; 16-bit pixels are 5-5-5
// words; 24 and 32-bit pixels are blue, green, red (and alpha).
class cTGAImage : public cFileImage {
public:
    cTGAImage();

    int LoadFile(const std::string& name) override { return LoadThroughFileLayer(name); }
    // Fails for files shorter than their header says, run-length encoded
    // files, an identification field, a colour map other than 256 entries of
    // 3 bytes, and depths other than 8, 16, 24 and 32 bits.
    int Load(EngineBuffer buffer, int size) override;
    bool ReadSize(const std::string& name) override;
    // An uncompressed TGA of the caller's pixels; a negative height marks the
    // rows as top row first. 0 on success, 1 when nothing could be written.
    int Save(const std::string& name, const void* pixels, int bitsPerPixel, int width,
             int height) override;
    int CopyIndices(void* buffer, int pitch) override;
    const uint8_t* GetPalette() const override;

    uint8_t GetDescriptor() const { return m_header.descriptor; }

protected:
    Conversions Supported() const override
    {
        return {k8 | k16 | k24 | k32, k8 | k16 | k24 | k32, k8, k24 | k32};
    }

private:
    static constexpr int kHeaderSize = 18;
    static constexpr int kColorMapSize = 256 * 3;
    static constexpr uint8_t kTopLeftOrigin = 32;

    struct Header {
        uint8_t idLength = 0;
        uint8_t colorMapType = 0;
        uint8_t imageType = 2;
        uint16_t colorMapFirst = 0;
        uint16_t colorMapLength = 0;
        uint8_t colorMapEntrySize = 0;
        uint16_t originX = 0;
        uint16_t originY = 0;
        uint16_t width = 0;
        uint16_t height = 0;
        uint8_t bitsPerPixel = 0;
        uint8_t descriptor = 8;
    };

    static Header ParseHeader(const uint8_t* bytes);
    // Pixels follow the header, after a colour map when there is one.
    static int DataOffset(const Header& header)
    {
        return header.colorMapType != 0 ? kHeaderSize + kColorMapSize : kHeaderSize;
    }
    static bool IsSupported(const Header& header, int size);
    bool HasColorKey() const;

    Header m_header;
};

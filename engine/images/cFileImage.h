#pragma once

#include <cstdint>
#include <string>

#include "engine/images/EngineBuffer.h"
#include "engine/images/ImageView.h"

// A decoded image: the pixels of one file in the file's own layout, converted
// on request into any texture layout. Load adopts the file's bytes; the
// conversions address the picture's top row as y = 0 whatever the storage
// order. Operations a decoder does not offer return -1 (or false, or null)
// and write nothing; so do conversions of a bit depth it does not handle, of
// an empty decoder, of a rectangle outside the image or into a destination
// layout that does not fit its bytes per pixel.
class cFileImage {
public:
    // flags: the image carries a colour key (an 8-bit image with a black
    // palette entry in use).
    static constexpr uint32_t kColorKey = 1;

    cFileImage() = default;
    virtual ~cFileImage() = default;
    cFileImage(const cFileImage&) = delete;
    cFileImage& operator=(const cFileImage&) = delete;

    // The whole file through the file layer, decoded: 0 success, 1 failure.
    virtual int LoadFile(const std::string& name) { return -1; }
    // Decodes a file's bytes, taking the buffer: 0 success, 1 failure.
    virtual int Load(EngineBuffer buffer, int size) = 0;
    // Width and height from the file's header without decoding.
    virtual bool ReadSize(const std::string& name) { return false; }
    virtual int Save(const std::string& name, const void* pixels, int bitsPerPixel, int width,
                     int height)
    {
        return -1;
    }
    // Frees the pixels and empties the decoder; returns 0.
    virtual int Unload();
    // The raw rows of an 8-bit image, top row first, width bytes per row.
    virtual int CopyIndices(void* buffer, int pitch) { return -1; }
    // 256 entries of blue, green, red; null when the decoder offers none.
    virtual const uint8_t* GetPalette() const { return nullptr; }

    int CopyKeyAlpha(int x, int y, int width, int height, const ImageTarget& target);
    int CopyKeyAlphaScaled(int x, int y, int width, int height, const ImageTarget& target);
    int CopyAlpha(int x, int y, int width, int height, const ImageTarget& target);
    int CopyAlphaScaled(int x, int y, int width, int height, const ImageTarget& target);
    int CopyColor(int x, int y, int width, int height, const ImageTarget& target);
    int CopyColorScaled(int x, int y, int width, int height, const ImageTarget& target);
    // Callers pass the destination's red, green and blue bit counts.
    int Dither(int bits0, int bits1, int bits2);
    uint32_t HasFlags(uint32_t mask) const { return m_flags & mask; }

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBitsPerPixel() const { return m_bitsPerPixel; }

protected:
    // A depth set has bit (bits per pixel / 8) for each depth it holds.
    static constexpr unsigned DepthBit(int bitsPerPixel) { return 1u << (bitsPerPixel / 8); }
    static constexpr unsigned k8 = 1u << 1, k16 = 1u << 2, k24 = 1u << 3, k32 = 1u << 4;
    // Which bit depths each family of conversions handles.
    struct Conversions {
        unsigned color = 0;
        unsigned alpha = 0;
        unsigned keyAlpha = 0;
        unsigned dither = 0;
    };
    virtual Conversions Supported() const = 0;

    ImageView View() const;
    // Reads a whole file through the file layer into Load.
    int LoadThroughFileLayer(const std::string& name);

    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    uint32_t m_flags = 0;
    EngineBuffer m_store;
    // Top-left of the pixels inside the store.
    uint8_t* m_pixels = nullptr;
    const uint8_t* m_palette = nullptr;
    bool m_bottomUp = false;
    bool m_blueFirst = false;

private:
    using CopyFunction = void (*)(const ImageView&, const ImageRect&, const ImageTarget&);
    int Convert(unsigned depths, CopyFunction copy, const ImageRect& rect,
                const ImageTarget& target);
};

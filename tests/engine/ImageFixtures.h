#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/TextureFormat.h"
#include "engine/images/EngineBuffer.h"
#include "engine/images/ImageView.h"
#include "engine/images/cFileImage.h"

// Small pictures written in the real file formats, and texture memory for the
// conversions to fill.
namespace imagetest {

// The bytes as a buffer from the engine heap, as FileLoad hands it over.
EngineBuffer ToBuffer(const std::string& bytes);
int LoadBytes(cFileImage& image, const std::string& bytes);

struct PngSpec {
    PngSpec(int width, int height, int colorType, int bitDepth, std::vector<uint16_t> samples = {},
            std::vector<uint8_t> palette = {})
        : width(width), height(height), colorType(colorType), bitDepth(bitDepth),
          samples(std::move(samples)), palette(std::move(palette))
    {
    }

    int width = 0;
    int height = 0;
    int colorType = 0;
    int bitDepth = 8;
    // One value per channel and pixel, rows top first, at the file's depth.
    std::vector<uint16_t> samples;
    // Palette entries as red, green, blue.
    std::vector<uint8_t> palette;
    // The transparency chunk: alphas of palette entries, or one grey or
    // red-green-blue value that is transparent.
    std::vector<uint16_t> transparency;
    bool interlaced = false;
};
std::string EncodePng(const PngSpec& spec);

// Samples: one (grey) or three (red, green, blue) bytes per pixel.
std::string EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& samples);

struct TgaSpec {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    bool topDown = false;
    // In file order: bottom row first unless topDown.
    std::vector<uint8_t> pixels;
    // 256 entries of blue, green, red, or empty for no colour map.
    std::vector<uint8_t> colorMap;
};
std::string EncodeTga(const TgaSpec& spec);

// A texture's locked memory, filled with a byte, with a pitch wider than its
// rows so that writes past a row's end show.
class TexturePixels {
public:
    TexturePixels(int width, int height, const TextureFormatInfo& format, uint8_t fill = 0);

    ImageTarget Target(int x = 0, int y = 0, int width = -1, int height = -1);
    uint32_t At(int x, int y) const;
    // Every pixel, rows top first.
    std::vector<uint32_t> Pixels() const;
    // The padding after each row and the bytes after the last are untouched.
    bool PaddingIntact() const;

private:
    int m_width;
    int m_height;
    TextureFormatInfo m_format;
    int m_pitch;
    uint8_t m_fill;
    std::vector<uint8_t> m_bytes;
};

// Every pixel of the image converted with CopyColor into A8R8G8B8.
std::vector<uint32_t> ColorPixels(cFileImage& image);

// A refused picture: no size, and nothing to copy.
void ExpectEmpty(cFileImage& image);

} // namespace imagetest

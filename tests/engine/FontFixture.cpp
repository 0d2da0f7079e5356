/*
 * Sets up a small drawing surface for text tests, writes banded test pictures and counts the lit
 * pixels of a frame.
 */
#include "FontFixture.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"

namespace grtest {

void FontTest::SetUp()
{
    GrTest::SetUp();
    Init(128, 64);
    grSetVirtualSize(128, 64);
    grSetClipRect(0, 0, 128, 64);
}

void FontTest::WriteBands(const std::string& name, int width, int bandHeight,
                          const std::vector<uint32_t>& colours)
{
    const int height = bandHeight * static_cast<int>(colours.size());
    // Colour type 2 with 8 bits is plain RGB, so each pixel needs exactly three samples.
    imagetest::PngSpec spec(width, height, 2, 8);
    for (int y = 0; y < height; ++y) {
        // With bands of 10 rows, rows 0 to 9 take colour 0 and row 10 starts colour 1.
        const uint32_t colour = colours[static_cast<size_t>(y / bandHeight)];
        for (int x = 0; x < width; ++x) {
            spec.samples.insert(spec.samples.end(),
                                {uint16_t(colour >> 16 & 255), uint16_t(colour >> 8 & 255),
                                 uint16_t(colour & 255)});
        }
    }
    WriteWork(name, imagetest::EncodePng(spec));
}

int FontTest::LitPixels(const platform::PixelImage& frame, int x, int y, int width, int height)
{
    int lit = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const Rgb pixel = At(frame, column, row);
            // The channel sum must exceed 60, so near-black noise is ignored while pure blue, at
            // 255, counts.
            lit += (pixel.r + pixel.g + pixel.b) > 60 ? 1 : 0;
        }
    }
    return lit;
}

} // namespace grtest

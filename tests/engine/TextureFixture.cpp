/*
 * Makes test pictures by formula and compares drawn frames with them. The samples made here serve
 * both as the PNG's content and as the expected colours, so a wrong offset, frame or mirroring
 * shows up as differing pixels.
 */
#include "TextureFixture.h"

namespace grtest {

using imagetest::PngSpec;

PngSpec Picture(int width, int height, bool alpha)
{
    PngSpec spec(width, height, alpha ? 6 : 2, 8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red repeats after 256 columns, but the third value does not: in row 0 it is 0 at
            // column 0 and 85 * 29 % 256 = 161 at column 256.
            spec.samples.insert(spec.samples.end(), {uint16_t(x * 7 % 256), uint16_t(y * 11 % 256),
                                                     uint16_t((x / 3 + y) * 29 % 256)});
            if (alpha) {
                spec.samples.push_back(uint16_t(255 - x * 5 % 256));
            }
        }
    }
    return spec;
}

uint32_t SourceArgb(const PngSpec& spec, int x, int y)
{
    const int channels = spec.colorType == 6 ? 4 : 3;
    // The position is not checked, so it must lie inside the picture.
    const uint16_t* s = &spec.samples[size_t((y * spec.width + x) * channels)];
    const uint32_t alpha = channels == 4 ? s[3] : 0;
    return alpha << 24 | uint32_t(s[0]) << 16 | uint32_t(s[1]) << 8 | s[2];
}

int DifferingPixels(const platform::PixelImage& frame, int x, int y, int width, int height,
                    const PngSpec& spec, int sourceX, int sourceY, bool mirrored)
{
    int differing = 0;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // With sourceX 60 and width 40, column 0 is compared with 99 and column 39 with 60.
            const int sx = mirrored ? sourceX + width - 1 - col : sourceX + col;
            const uint32_t s = SourceArgb(spec, sx, sourceY + row);
            const uint8_t* p = frame.At(uint32_t(x + col), uint32_t(y + row));
            const Rgb expected{int(s >> 16 & 255), int(s >> 8 & 255), int(s & 255)};
            differing += Near(Rgb{p[0], p[1], p[2]}, expected) ? 0 : 1;
        }
    }
    return differing;
}

} // namespace grtest

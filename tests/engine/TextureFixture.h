#pragma once

#include "GrFixture.h"
#include "ImageFixtures.h"

#include <string>

// Pictures whose pixels tell their places apart, and the check that a frame
// shows them.
namespace grtest {

// Red, green and blue from the place; alpha (when asked) too.
imagetest::PngSpec Picture(int width, int height, bool alpha);
// The picture's pixel as 0xAARRGGBB (alpha 0 without an alpha channel).
uint32_t SourceArgb(const imagetest::PngSpec& spec, int x, int y);

// How many pixels of the frame's rectangle (x, y, width, height) differ from
// the picture's pixels from (sourceX, sourceY) on; mirrored walks the
// picture's columns right to left.
int DifferingPixels(const platform::PixelImage& frame, int x, int y, int width, int height,
                    const imagetest::PngSpec& spec, int sourceX, int sourceY,
                    bool mirrored = false);

} // namespace grtest

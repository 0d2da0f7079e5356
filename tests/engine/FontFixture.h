#pragma once

#include "GrFixture.h"
#include "ImageFixtures.h"

#include <string>

namespace grtest {

// Graphics on a 128 × 64 back buffer whose virtual screen is the same size,
// so that text points are pixels.
class FontTest : public GrTest {
protected:
    void SetUp() override;

    // An opaque picture of one colour (0xRRGGBB) per band of `bandHeight` rows.
    void WriteBands(const std::string& name, int width, int bandHeight,
                    const std::vector<uint32_t>& colours);
    // Pixels of the rectangle that are not black.
    static int LitPixels(const platform::PixelImage& frame, int x, int y, int width, int height);
};

} // namespace grtest

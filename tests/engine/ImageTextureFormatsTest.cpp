/*
 * Runs ChooseTextureFormats over a table of desktop formats and sets of supported formats, then
 * compares the three records it returns with the expected ones. Support is answered by a lambda
 * that looks into the case's set, so the choice is tested without a graphics device.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/graphics/TextureFormat.h"

namespace {

bool Same(const TextureFormatInfo& a, const TextureFormatInfo& b)
{
    return a.format == b.format && a.bytesPerPixel == b.bytesPerPixel && a.redBits == b.redBits &&
           a.greenBits == b.greenBits && a.blueBits == b.blueBits && a.alphaBits == b.alphaBits &&
           a.redShift == b.redShift && a.greenShift == b.greenShift && a.blueShift == b.blueShift &&
           a.alphaShift == b.alphaShift;
}

} // namespace

TEST(TextureFormats, LastSupportedCandidateWinsEachRecord)
{
    struct Case {
        uint32_t desktop;
        std::set<uint32_t> supported;
        TextureFormatInfo opaque, oneBit, full;
    };
    // In the R5G6B5 case A8R8G8B8 is supported, yet the records become R5G6B5, A1R5G5B5 and
    // A4R4G4B4. A lone A4R4G4B4 fills all three records, and with nothing supported they stay
    // value-initialised.
    const Case cases[] = {
        {D3DFMT_X8R8G8B8,
         {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8, D3DFMT_R5G6B5},
         kFormatR8G8B8,
         kFormatA8R8G8B8,
         kFormatA8R8G8B8},
        {D3DFMT_R8G8B8,
         {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8},
         kFormatX8R8G8B8,
         kFormatA8R8G8B8,
         kFormatA8R8G8B8},
        {D3DFMT_R5G6B5,
         {D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_A1R5G5B5, D3DFMT_X1R5G5B5, D3DFMT_R5G6B5},
         kFormatR5G6B5,
         kFormatA1R5G5B5,
         kFormatA4R4G4B4},
        {D3DFMT_X1R5G5B5, {D3DFMT_A4R4G4B4}, kFormatA4R4G4B4, kFormatA4R4G4B4, kFormatA4R4G4B4},
        {D3DFMT_X8R8G8B8, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Names the desktop format, as a number, in failures of the helper's plain true or false
        // checks.
        SCOPED_TRACE(c.desktop);
        const TextureFormats formats = ChooseTextureFormats(
            c.desktop, [&](uint32_t format) { return c.supported.count(format) > 0; });
        EXPECT_TRUE(Same(formats.opaque, c.opaque));
        EXPECT_TRUE(Same(formats.oneBitAlpha, c.oneBit));
        EXPECT_TRUE(Same(formats.fullAlpha, c.full));
    }
}

/*
 * Checks how decoded images are copied into texture memory: layout conversion, alpha, colour keys,
 * mirroring, bounds, scaling and dithering. The sources are tiny TGA and PNG files encoded in
 * memory from a spec and loaded through the real decoders, so a test depends on decoding as well
 * as on copying. The copies go into a TexturePixels whose fill byte and padding reveal bytes that
 * should not have been touched. Copy calls return 0 on success and -1 when refused, and expected
 * values are whole pixels in the texture's layout.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "ImageFixtures.h"
#include "engine/images/PixelChannel.h"
#include "engine/images/cPNGImage.h"
#include "engine/images/cTGAImage.h"

using namespace imagetest;

namespace {

std::unique_ptr<cFileImage> LoadTga(const TgaSpec& spec)
{
    auto image = std::make_unique<cTGAImage>();
    // A failed load is recorded without ending the function, as ASSERT macros cannot be used where
    // a value is returned; the caller still gets an image.
    EXPECT_EQ(LoadBytes(*image, EncodeTga(spec)), 0);
    return image;
}

std::unique_ptr<cFileImage> LoadPng(const PngSpec& spec)
{
    auto image = std::make_unique<cPNGImage>();
    EXPECT_EQ(LoadBytes(*image, EncodePng(spec)), 0);
    return image;
}

std::vector<uint8_t> ColorMapWith(int index, uint8_t blue, uint8_t green, uint8_t red)
{
    // The other 255 entries are mid grey, so a lookup of the wrong index gives a wrong colour
    // rather than black. Entries are stored blue first; index 7 fills bytes 21 to 23.
    std::vector<uint8_t> map(256 * 3, 0x55);
    map[index * 3] = blue;
    map[index * 3 + 1] = green;
    map[index * 3 + 2] = red;
    return map;
}

// A 4-4-4-4 layout with alpha in the lowest nibble.
constexpr TextureFormatInfo kAlphaLowest{0, 4, 4, 4, 4, 12, 8, 4, 0, 0, 2};

// Grey 24-bit pixels of a top-down TGA.
std::unique_ptr<cFileImage> Grey24(int width, int height, const std::vector<uint8_t>& levels)
{
    // levels run row by row from the top and must number width x height, since the encoder does
    // not check the count.
    TgaSpec spec{width, height, 24, true, {}, {}};
    for (uint8_t level : levels) {
        spec.pixels.insert(spec.pixels.end(), {level, level, level});
    }
    return LoadTga(spec);
}

} // namespace

// Red 255, green 128, blue 1 (alpha 200 where the source has alpha) from
// every source layout into every texture layout; the 16-bit source holds the
// 5-5-5 word of red 31, green 16, blue 0.
TEST(ImageConversion, ColorIntoEveryTextureLayout)
{
    struct Source {
        const char* name;
        std::unique_ptr<cFileImage> image;
    };
    std::vector<Source> sources;
    sources.push_back({"tga24", LoadTga({1, 1, 24, false, {1, 128, 255}, {}})});
    sources.push_back({"png24", LoadPng({1, 1, PNG_COLOR_TYPE_RGB, 8, {255, 128, 1}})});
    sources.push_back({"tga32", LoadTga({1, 1, 32, false, {1, 128, 255, 200}, {}})});
    sources.push_back({"png32", LoadPng({1, 1, PNG_COLOR_TYPE_RGBA, 8, {255, 128, 1, 200}})});
    sources.push_back({"tga8", LoadTga({1, 1, 8, false, {7}, ColorMapWith(7, 1, 128, 255)})});
    sources.push_back(
        {"png8", LoadPng({1, 1, PNG_COLOR_TYPE_PALETTE, 8, {1}, {0, 0, 0, 255, 128, 1}})});
    // The two bytes are little-endian: 0x7E00 holds red 31, green 16 and blue 0.
    sources.push_back({"tga16", LoadTga({1, 1, 16, false, {0x00, 0x7E}, {}})});

    struct Case {
        TextureFormatInfo format;
        uint32_t from24, from32, from8, from16;
    };
    // Channels keep their top bits. In R5G6B5, 255 becomes 31 and 128 becomes 32, so 31 << 11 | 32
    // << 5 = 0xFC00; alpha 200 becomes 12 in A4R4G4B4, hence 0xCF80. Sources without alpha do not
    // agree: in A8R8G8B8 the 24-bit and 8-bit ones give 0xFF and the 16-bit one 0, while in
    // A4R4G4B4 all three give 0.
    const Case cases[] = {
        {kFormatA8R8G8B8, 0xFFFF8001, 0xC8FF8001, 0xFFFF8001, 0x00F88000},
        {kFormatX8R8G8B8, 0xFFFF8001, 0x00FF8001, 0xFFFF8001, 0x00F88000},
        {kFormatR8G8B8, 0xFF8001, 0xFF8001, 0xFF8001, 0xF88000},
        {kFormatA4R4G4B4, 0x0F80, 0xCF80, 0x0F80, 0x0F80},
        {kFormatA1R5G5B5, 0x7E00, 0xFE00, 0x7E00, 0x7E00},
        {kFormatX1R5G5B5, 0x7E00, 0x7E00, 0x7E00, 0x7E00},
        {kFormatR5G6B5, 0xFC00, 0xFC00, 0xFC00, 0xFC00},
        {kAlphaLowest, 0xF80F, 0xF80C, 0xF800, 0xF800},
    };
    for (const Case& c : cases) {
        for (Source& source : sources) {
            SCOPED_TRACE(testing::Message() << source.name << " into format " << c.format.format
                                            << "/" << int(c.format.redShift));
            // The fill 0xAA has its top bit set, so a result such as 0x7E00 also proves that
            // CopyColor overwrites the whole pixel, unused bits included.
            TexturePixels texture(1, 1, c.format, 0xAA);
            ASSERT_EQ(source.image->CopyColor(0, 0, 1, 1, texture.Target()), 0);
            const int bits = source.image->GetBitsPerPixel();
            // The expected value depends on the depth alone, so a TGA and a PNG of equal depth
            // must give the same pixel.
            const uint32_t expected = bits == 24   ? c.from24
                                      : bits == 32 ? c.from32
                                      : bits == 8  ? c.from8
                                                   : c.from16;
            EXPECT_EQ(texture.At(0, 0), expected);
            EXPECT_TRUE(texture.PaddingIntact());
        }
    }
}

TEST(ImageConversion, WhiteInto565IsAllOnesAndFiveBitsWidenWithoutReplication)
{
    auto white = Grey24(1, 1, {255});
    TexturePixels r5g6b5(1, 1, kFormatR5G6B5);
    ASSERT_EQ(white->CopyColor(0, 0, 1, 1, r5g6b5.Target()), 0);
    EXPECT_EQ(r5g6b5.At(0, 0), 0xFFFFu);

    // 0x7C00 is red 31 alone. It widens by a shift, 31 << 3 = 0xF8, and does not reach 0xFF.
    auto fullRed = LoadTga({1, 1, 16, false, {0x00, 0x7C}, {}});
    TexturePixels argb(1, 1, kFormatA8R8G8B8);
    ASSERT_EQ(fullRed->CopyColor(0, 0, 1, 1, argb.Target()), 0);
    EXPECT_EQ(argb.At(0, 0), 0x00F80000u);
}

TEST(ImageConversion, AlphaReplacesOnlyTheAlphaBits)
{
    // Alpha comes from a grey level, a 24-bit pixel's first byte (blue in a
    // TGA) and a 32-bit pixel's alpha; 16-bit pixels give 0.
    struct Source {
        std::unique_ptr<cFileImage> image;
        uint32_t argb, a4r4g4b4, a1r5g5b5;
    };
    std::vector<Source> sources;
    // 200 gives 0xC8 in eight bits, 0xC in four and a set bit in one; 100 gives 0x64, 6 and a
    // clear bit, so the one-bit threshold lies between them.
    sources.push_back({LoadTga({1, 1, 8, false, {200}, {}}), 0xC8345678, 0xC345, 0x8345});
    sources.push_back({LoadTga({1, 1, 24, false, {200, 1, 2}, {}}), 0xC8345678, 0xC345, 0x8345});
    sources.push_back({LoadTga({1, 1, 32, false, {1, 2, 3, 100}, {}}), 0x64345678, 0x6345, 0x0345});
    sources.push_back({LoadPng({1, 1, PNG_COLOR_TYPE_GRAY, 8, {100}}), 0x64345678, 0x6345, 0x0345});
    sources.push_back({LoadTga({1, 1, 16, false, {0xFF, 0xFF}, {}}), 0x00345678, 0x0345, 0x0345});
    for (Source& source : sources) {
        SCOPED_TRACE(source.image->GetBitsPerPixel());
        TexturePixels argb(1, 1, kFormatA8R8G8B8);
        // The starting alpha 0x12 matches none of the expected ones, so a copy that did nothing
        // would fail, and the colour bits 0x345678 must survive.
        WritePixel(static_cast<uint8_t*>(argb.Target().base), 4, 0x12345678);
        ASSERT_EQ(source.image->CopyAlpha(0, 0, 1, 1, argb.Target()), 0);
        EXPECT_EQ(argb.At(0, 0), source.argb);

        TexturePixels a4(1, 1, kFormatA4R4G4B4);
        WritePixel(static_cast<uint8_t*>(a4.Target().base), 2, 0x1345);
        ASSERT_EQ(source.image->CopyAlpha(0, 0, 1, 1, a4.Target()), 0);
        EXPECT_EQ(a4.At(0, 0), source.a4r4g4b4);

        TexturePixels a1(1, 1, kFormatA1R5G5B5);
        // The alpha bit starts set so that the sources giving 0 must clear it and not merely leave
        // it alone.
        WritePixel(static_cast<uint8_t*>(a1.Target().base), 2, 0x8345);
        ASSERT_EQ(source.image->CopyAlpha(0, 0, 1, 1, a1.Target()), 0);
        EXPECT_EQ(a1.At(0, 0), source.a1r5g5b5);
        EXPECT_TRUE(a1.PaddingIntact());
    }
}

TEST(ImageConversion, ColorKeyMakesExactlyTheBlackPixelsTransparent)
{
    // Entry 0 black, 1 red, 2 almost black.
    std::vector<uint8_t> map(256 * 3, 0);
    // Entries are blue, green, red, so this byte is the red of entry 1 and the next one the blue
    // of entry 2.
    map[1 * 3 + 2] = 255;
    map[2 * 3] = 1;
    auto keyed = LoadTga({4, 1, 8, true, {0, 1, 2, 0}, map});
    EXPECT_TRUE(keyed->HasFlags(cFileImage::kColorKey));

    TexturePixels texture(4, 1, kFormatA8R8G8B8, 0x33);
    ASSERT_EQ(keyed->CopyColor(0, 0, 4, 1, texture.Target()), 0);
    // The key comes after the colour because CopyColor writes alpha too: it makes the black pixels
    // 0xFF000000, and this call then clears their alpha.
    ASSERT_EQ(keyed->CopyKeyAlpha(0, 0, 4, 1, texture.Target()), 0);
    EXPECT_EQ(texture.Pixels(),
              (std::vector<uint32_t>{0x00000000, 0xFFFF0000, 0xFF000001, 0x00000000}));

    TexturePixels oneBit(4, 1, kFormatA1R5G5B5);
    // No colour was copied here, so the pixels hold the alpha bit and nothing else.
    ASSERT_EQ(keyed->CopyKeyAlpha(0, 0, 4, 1, oneBit.Target()), 0);
    EXPECT_EQ(oneBit.Pixels(), (std::vector<uint32_t>{0x0000, 0x8000, 0x8000, 0x0000}));

    // A black entry that no pixel uses is no colour key; other decoders and
    // depths have none.
    auto unused = LoadTga({2, 1, 8, true, {1, 2}, map});
    EXPECT_FALSE(unused->HasFlags(cFileImage::kColorKey));
    auto palettePng = LoadPng({1, 1, PNG_COLOR_TYPE_PALETTE, 8, {0}, {0, 0, 0}});
    EXPECT_FALSE(palettePng->HasFlags(cFileImage::kColorKey));
    // Without a colour key the call is refused and does not treat the pixels as opaque.
    EXPECT_EQ(palettePng->CopyKeyAlpha(0, 0, 1, 1, texture.Target()), -1);
    EXPECT_EQ(Grey24(1, 1, {0})->CopyKeyAlpha(0, 0, 1, 1, texture.Target()), -1);
}

TEST(ImageConversion, BottomUpFilesAreAddressedFromTheTopRow)
{
    // File rows: first (10), second (20), third (30).
    const std::vector<uint8_t> rows = {10, 10, 10, 20, 20, 20, 30, 30, 30};
    auto bottomUp = LoadTga({1, 3, 24, false, rows, {}});
    auto topDown = LoadTga({1, 3, 24, true, rows, {}});
    EXPECT_EQ(ColorPixels(*bottomUp), (std::vector<uint32_t>{0xFF1E1E1E, 0xFF141414, 0xFF0A0A0A}));
    EXPECT_EQ(ColorPixels(*topDown), (std::vector<uint32_t>{0xFF0A0A0A, 0xFF141414, 0xFF1E1E1E}));

    TexturePixels one(1, 1, kFormatA8R8G8B8);
    // Row 2 counted from the top is the first row stored in a bottom-up file, level 10.
    ASSERT_EQ(bottomUp->CopyColor(0, 2, 1, 1, one.Target()), 0);
    EXPECT_EQ(one.At(0, 0), 0xFF0A0A0Au);
}

TEST(ImageConversion, NegativeSizesMirror)
{
    // 3 x 2, top-down: row 0 levels 1, 2, 3; row 1 levels 4, 5, 6.
    for (bool topDown : {true, false}) {
        SCOPED_TRACE(topDown);
        std::vector<uint8_t> rows0 = {1, 1, 1, 2, 2, 2, 3, 3, 3};
        std::vector<uint8_t> rows1 = {4, 4, 4, 5, 5, 5, 6, 6, 6};
        // A bottom-up file stores row 1 first. Swapping the rows here makes both files show the
        // same picture, so the expectations below hold for either.
        std::vector<uint8_t> file = topDown ? rows0 : rows1;
        const auto& second = topDown ? rows1 : rows0;
        file.insert(file.end(), second.begin(), second.end());
        auto image = LoadTga({3, 2, 24, topDown, file, {}});

        TexturePixels texture(3, 2, kFormatR8G8B8);
        // The sign chooses the direction and the magnitude the size; x and y remain the top left
        // corner of the source rectangle. Both signs negative turn 1 to 6 into 6 to 1.
        ASSERT_EQ(image->CopyColor(0, 0, -3, -2, texture.Target()), 0);
        EXPECT_EQ(texture.Pixels(), (std::vector<uint32_t>{0x060606, 0x050505, 0x040404, 0x030303,
                                                           0x020202, 0x010101}));
        // This takes columns 1 and 2 mirrored left to right: row 0 becomes 3, 2 and row 1 becomes
        // 6, 5.
        ASSERT_EQ(image->CopyColorScaled(1, 0, -2, 2, texture.Target()), 0);
        EXPECT_EQ(texture.At(0, 0), 0x030303u);
        EXPECT_EQ(texture.At(1, 1), 0x050505u);
    }
}

// A picture whose pixels are already in the texture's byte order goes in by
// whole rows: a part of it, upside down, at a place inside a larger texture.
TEST(ImageConversion, RowsInTheTexturesByteOrderLandInPlace)
{
    // 3 x 2 RGBA: row 0 reds 1, 2, 3; row 1 reds 4, 5, 6; green 9, blue 7, alpha 200.
    std::vector<uint16_t> samples;
    for (uint16_t red = 1; red <= 6; ++red) {
        samples.insert(samples.end(), {red, 9, 7, 200});
    }
    auto image = LoadPng({3, 2, PNG_COLOR_TYPE_RGBA, 8, samples});
    TexturePixels texture(4, 3, kFormatA8R8G8B8, 0xAA);
    // Columns 1 and 2 are taken with the rows flipped and land at column 2, row 1. Texture row 1
    // therefore gets reds 5 and 6 and row 2 reds 2 and 3, while the other eight pixels keep the
    // fill.
    ASSERT_EQ(image->CopyColor(1, 0, 2, -2, texture.Target(2, 1)), 0);
    const uint32_t f = 0xAAAAAAAA;
    EXPECT_EQ(texture.Pixels(), (std::vector<uint32_t>{f, f, f, f, f, f, 0xC8050907, 0xC8060907, f,
                                                       f, 0xC8020907, 0xC8030907}));
    EXPECT_TRUE(texture.PaddingIntact());
}

TEST(ImageConversion, RectanglesOutsideTheImageAndUnfitLayoutsWriteNothing)
{
    auto image = Grey24(2, 2, {1, 2, 3, 4});
    TexturePixels texture(4, 4, kFormatA8R8G8B8, 0xAA);
    const std::vector<uint32_t> untouched = texture.Pixels();
    // The rectangles run past the right and bottom edges, start left of the image, are too wide
    // once the sign is dropped (3 of 2 columns), or start beyond the last pixel. The texture has
    // room for each, so the source bounds must be what refuses them.
    const int rects[][4] = {{1, 0, 2, 1}, {0, 1, 1, 2}, {-1, 0, 1, 1}, {0, 0, -3, 1}, {2, 2, 1, 1}};
    for (const auto& r : rects) {
        EXPECT_EQ(image->CopyColor(r[0], r[1], r[2], r[3], texture.Target()), -1);
        EXPECT_EQ(image->CopyAlphaScaled(r[0], r[1], r[2], r[3], texture.Target()), -1);
    }
    TextureFormatInfo tooWide = kFormatA8R8G8B8;
    tooWide.bytesPerPixel = 5;
    TextureFormatInfo overflowing = kFormatR5G6B5;
    // Five red bits from bit 12 would end at bit 16, one more than a two-byte pixel has.
    overflowing.redShift = 12;
    for (const TextureFormatInfo& format : {tooWide, overflowing}) {
        // The target has its own copy of the layout, so changing it leaves the texture's format as
        // it was for the final comparison.
        ImageTarget target = texture.Target();
        target.format = format;
        EXPECT_EQ(image->CopyColor(0, 0, 1, 1, target), -1);
    }
    EXPECT_EQ(texture.Pixels(), untouched);

    image->Unload();
    EXPECT_EQ(image->GetWidth(), 0);
    // An unloaded image refuses even an empty rectangle, which lies within its 0 x 0 size.
    EXPECT_EQ(image->CopyColor(0, 0, 0, 0, texture.Target()), -1);
}

TEST(ImageConversion, ScaledColorAveragesBoxesAndRepeatsWhenEnlarging)
{
    // 4 x 4 levels whose 2 x 2 blocks average to 25.25 (truncated to 25),
    // 20, 30 and 40.
    auto image = Grey24(4, 4, {10, 41, 20, 20, 30, 20, 20, 20, 30, 30, 40, 40, 30, 30, 40, 40});
    TexturePixels reduced(2, 2, kFormatA8R8G8B8, 0x7F);
    // The first block is (10 + 41 + 30 + 20) / 4 = 25.25, stored as 25 = 0x19. The fill 0x7F
    // remains in the alpha byte, unlike after the unscaled CopyColor.
    ASSERT_EQ(image->CopyColorScaled(0, 0, 4, 4, reduced.Target(0, 0, 2, 2)), 0);
    // The alpha byte is not written.
    EXPECT_EQ(reduced.Pixels(),
              (std::vector<uint32_t>{0x7F191919, 0x7F141414, 0x7F1E1E1E, 0x7F282828}));

    auto small = Grey24(2, 2, {1, 2, 3, 4});
    TexturePixels enlarged(4, 4, kFormatR8G8B8);
    ASSERT_EQ(small->CopyColorScaled(0, 0, 2, 2, enlarged.Target(0, 0, 4, 4)), 0);
    std::vector<uint32_t> expected;
    // Each source pixel becomes a 2 x 2 block, with no blending between neighbours.
    for (uint32_t level : {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}) {
        expected.push_back(level * 0x010101);
    }
    EXPECT_EQ(enlarged.Pixels(), expected);
    EXPECT_TRUE(enlarged.PaddingIntact());

    // Box weights truncate: nine white pixels average to 254. A negative
    // destination size is the source's size; a zero size writes nothing.
    auto white = Grey24(3, 3, std::vector<uint8_t>(9, 255));
    TexturePixels one(3, 3, kFormatR8G8B8);
    ASSERT_EQ(white->CopyColorScaled(0, 0, 3, 3, one.Target(0, 0, 1, 1)), 0);
    EXPECT_EQ(one.At(0, 0), 0xFEFEFEu);
    ASSERT_EQ(white->CopyColorScaled(0, 0, 3, 3, one.Target(0, 0, -1, -1)), 0);
    EXPECT_EQ(one.At(2, 2), 0xFFFFFFu);
    // A zero width counts as success. The texture is white from the call before, so any of the
    // dark levels 1 to 4 written here would show.
    ASSERT_EQ(small->CopyColorScaled(0, 0, 2, 2, one.Target(0, 0, 0, 2)), 0);
    EXPECT_EQ(one.At(0, 1), 0xFFFFFFu);
}

TEST(ImageConversion, ScaledAlphaAndKeyAlphaWriteOnlyAlpha)
{
    // 32-bit 2 x 2 alphas 0, 100, 200, 255 into one pixel: 138.
    auto rgba =
        LoadTga({2, 2, 32, true, {1, 2, 3, 0, 1, 2, 3, 100, 1, 2, 3, 200, 1, 2, 3, 255}, {}});
    TexturePixels texture(1, 1, kFormatA8R8G8B8);
    WritePixel(static_cast<uint8_t*>(texture.Target().base), 4, 0x00ABCDEF);
    // (0 + 100 + 200 + 255) / 4 = 138.75 truncates to 138 = 0x8A, and the colour 0xABCDEF stays.
    ASSERT_EQ(rgba->CopyAlphaScaled(0, 0, 2, 2, texture.Target(0, 0, 1, 1)), 0);
    EXPECT_EQ(texture.At(0, 0), 0x8AABCDEFu);

    // Key alpha: a box with any non-black entry is opaque.
    std::vector<uint8_t> map(256 * 3, 0);
    map[3] = 9;
    auto keyed = LoadTga({4, 2, 8, true, {0, 0, 0, 1, 0, 0, 0, 0}, map});
    TexturePixels keys(2, 1, kFormatA8R8G8B8, 0x11);
    // The left box holds entry 0 four times and becomes transparent. The right box has one pixel
    // of entry 1, which is enough for full alpha and not a quarter of it.
    ASSERT_EQ(keyed->CopyKeyAlphaScaled(0, 0, 4, 2, keys.Target(0, 0, 2, 1)), 0);
    EXPECT_EQ(keys.Pixels(), (std::vector<uint32_t>{0x00111111, 0xFF111111}));

    // 8-bit sources are copied one to one whatever the destination size.
    auto grey = LoadTga({2, 1, 8, true, {50, 60}, {}});
    TexturePixels plain(4, 1, kFormatA8R8G8B8);
    // Two source pixels fill the first two places of a target four wide, and the rest stay 0. The
    // alpha call then puts the grey level into the alpha byte: 50 gives 0x32323232.
    ASSERT_EQ(grey->CopyColorScaled(0, 0, 2, 1, plain.Target(0, 0, 4, 1)), 0);
    ASSERT_EQ(grey->CopyAlphaScaled(0, 0, 2, 1, plain.Target(0, 0, 4, 1)), 0);
    EXPECT_EQ(plain.Pixels(), (std::vector<uint32_t>{0x32323232, 0x3C3C3C3C, 0, 0}));
}

TEST(ImageDither, SerpentineWithOneCarriedErrorPerByte)
{
    // Level 100 into 5 bits (step 8) alternates 96 and 104; even storage rows
    // run right to left and the error carries into the next row, giving a
    // checkerboard. A bottom-up file dithers its bottom row first.
    for (bool topDown : {true, false}) {
        SCOPED_TRACE(topDown);
        TgaSpec spec{4, 2, 32, topDown, {}, {}};
        for (int i = 0; i < 8; ++i) {
            spec.pixels.insert(spec.pixels.end(), {100, 100, 100, 77});
        }
        auto image = LoadTga(spec);
        ASSERT_EQ(image->Dither(5, 5, 5), 0);
        // 100 lies halfway and goes up to 104, carrying -4; the next pixel is then 96 exactly and
        // carries 0, so the pattern repeats. Starting at the right end, the first stored row reads
        // low, high, low, high from the left. The top byte 0x4D is the alpha 77, which is not
        // dithered.
        const uint32_t low = 0x4D606060, high = 0x4D686868;
        const std::vector<uint32_t> storageFirst = {low, high, low, high};
        const std::vector<uint32_t> storageSecond = {high, low, high, low};
        std::vector<uint32_t> expected = topDown ? storageFirst : storageSecond;
        const auto& bottom = topDown ? storageSecond : storageFirst;
        expected.insert(expected.end(), bottom.begin(), bottom.end());
        EXPECT_EQ(ColorPixels(*image), expected);
    }
}

TEST(ImageDither, ClampsAtWhiteAndLeavesEightBitChannelsAlone)
{
    auto image = Grey24(3, 1, {255, 254, 3});
    // At the right end blue 3 becomes 0 and carries 3; 254 + 3 would pass the highest 5-bit level
    // and is held at 248 = 0xF8. Red 3 becomes 4 and carries -1, so 253 gives 252 = 0xFC.
    ASSERT_EQ(image->Dither(5, 8, 6), 0);
    // Byte 0 (blue) 5 bits, byte 1 (green) unchanged, byte 2 (red) 6 bits;
    // the row runs right to left.
    EXPECT_EQ(ColorPixels(*image), (std::vector<uint32_t>{0xFFFCFFF8, 0xFFFCFEF8, 0xFF040300}));

    auto same = Grey24(3, 1, {255, 254, 3});
    ASSERT_EQ(same->Dither(8, 8, 8), 0);
    EXPECT_EQ(ColorPixels(*same), (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFEFEFE, 0xFF030303}));

    // Dithering works on sources with eight bits per colour channel: a one-channel grey image and
    // a 16-bit one are refused, even when the requested depth is lower than theirs.
    auto grey = LoadPng({1, 1, PNG_COLOR_TYPE_GRAY, 8, {100}});
    EXPECT_EQ(grey->Dither(5, 6, 5), -1);
    auto fiveBits = LoadTga({1, 1, 16, false, {0x00, 0x7E}, {}});
    EXPECT_EQ(fiveBits->Dither(4, 4, 4), -1);
}

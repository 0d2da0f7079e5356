/*
 * Checks the PNG decoder against files encoded in memory from known samples. Small builders each
 * return a Case holding the samples for EncodePng together with the ARGB pixels the decoder should
 * give, so input and expectation come from the same loop. Further tests cut, damage or edit such
 * files and ask that a failed load leaves an empty image and a decoder that still works. The last
 * test reads only the size of a picture, by name and through the file layer.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "FilesFixture.h"
#include "ImageFixtures.h"
#include "engine/images/CreateImageByName.h"
#include "engine/images/cPNGImage.h"

using namespace imagetest;

namespace {

// A width of 5 makes rows end inside a byte at depths below 8: five pixels take 5 bits at depth 1
// and 20 at depth 4. With 15 pixels, steps of 17 reach 14 * 17 = 238 and stay within 8 bits.
constexpr int kWidth = 5;
constexpr int kHeight = 3;
constexpr int kCount = kWidth * kHeight;

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return a << 24 | r << 16 | g << 8 | b;
}

// One PNG and what it should decode to. bitsPerPixel is the depth the image reports after loading,
// not the file's: the grey cases have 8 even when the file has 1 or 16.
struct Case {
    std::string name;
    PngSpec spec;
    int bitsPerPixel;
    std::vector<uint32_t> expected;
};

// At 16 bits each sample is its 8-bit value times 257, whose high byte is
// the value again.
int Wide(int depth)
{
    return depth == 16 ? 257 : 1;
}

Case Grey(int depth, bool interlaced = false)
{
    Case c{"grey" + std::to_string(depth), {kWidth, kHeight, PNG_COLOR_TYPE_GRAY, depth}, 8, {}};
    c.spec.interlaced = interlaced;
    // Below 8 bits the samples run through all levels and are stretched to 0 to 255: at depth 2
    // there are 4 levels, and sample 2 becomes 2 * 255 / 3 = 170. At depth 8 the sample is the
    // grey value itself.
    const int levels = depth >= 8 ? 256 : 1 << depth;
    for (int i = 0; i < kCount; ++i) {
        // At depth 16 this is still the 8-bit value; the factor from Wide is applied when it is
        // stored.
        const int sample = depth == 16 ? i * 17 : i % levels;
        const uint32_t grey = depth == 16 ? sample : sample * 255 / (levels - 1);
        c.spec.samples.push_back(uint16_t(sample * Wide(depth)));
        c.expected.push_back(Argb(255, grey, grey, grey));
    }
    return c;
}

Case GreyAlpha(int depth)
{
    Case c{"greyalpha" + std::to_string(depth),
           {kWidth, kHeight, PNG_COLOR_TYPE_GRAY_ALPHA, depth},
           32,
           {}};
    for (int i = 0; i < kCount; ++i) {
        // Grey rises while alpha falls, so swapped channels would show: pixel 2 has grey 34 and
        // alpha 221.
        const int grey = i * 17, alpha = 255 - i * 17;
        c.spec.samples.insert(c.spec.samples.end(),
                              {uint16_t(grey * Wide(depth)), uint16_t(alpha * Wide(depth))});
        c.expected.push_back(Argb(alpha, grey, grey, grey));
    }
    return c;
}

// Red rising, green falling and blue fixed across the pixels.
Case Rgb(int depth, bool alpha, bool interlaced = false)
{
    Case c{(alpha ? "rgba" : "rgb") + std::to_string(depth),
           {kWidth, kHeight, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, depth},
           alpha ? 32 : 24,
           {}};
    c.spec.interlaced = interlaced;
    const int wide = Wide(depth);
    for (int i = 0; i < kCount; ++i) {
        // The channels differ from each other, which tells a wrong order from a right one. Pixel 2
        // is red 34, green 221, blue 6, with opacity 102 where there is alpha.
        const int red = i * 17, green = 255 - i * 17, blue = 6, opacity = 100 + i;
        c.spec.samples.insert(c.spec.samples.end(), {uint16_t(red * wide), uint16_t(green * wide),
                                                     uint16_t(blue * wide)});
        if (alpha) {
            c.spec.samples.push_back(uint16_t(opacity * wide));
        }
        c.expected.push_back(Argb(alpha ? opacity : 255, red, green, blue));
    }
    return c;
}

// Entry k is (16k, 255 - 16k, k); alphas, when given, form a tRNS chunk,
// which is not applied: the image stays indexed and opaque.
Case Palette(int depth, std::vector<uint16_t> alphas = {})
{
    Case c{"palette" + std::to_string(depth) + (alphas.empty() ? "" : "trns"),
           {kWidth, kHeight, PNG_COLOR_TYPE_PALETTE, depth},
           8,
           {}};
    // At depth 8 only 16 entries are made, so that 16 * k ends at 240 and fits a byte. The lower
    // depths fill their whole palette.
    const int entries = depth == 8 ? 16 : 1 << depth;
    for (int k = 0; k < entries; ++k) {
        c.spec.palette.insert(c.spec.palette.end(),
                              {uint8_t(16 * k), uint8_t(255 - 16 * k), uint8_t(k)});
    }
    c.spec.transparency = alphas;
    for (int i = 0; i < kCount; ++i) {
        // The indices run round the palette: with 4 entries, pixel 5 uses entry 1.
        const int k = i % entries;
        c.spec.samples.push_back(uint16_t(k));
        c.expected.push_back(Argb(255, 16 * k, 255 - 16 * k, k));
    }
    return c;
}

// A transparency chunk naming the colour of pixel 2 changes neither the
// depth nor the pixels.
Case KeyedColour(bool grey)
{
    Case c = grey ? Grey(8) : Rgb(8, false);
    c.name += "trns";
    // A grey file names its transparent colour by one sample, an RGB file by three. For pixel 2 of
    // the RGB case these are 2 * 17 = 34, 255 - 34 = 221 and 6.
    if (grey) {
        c.spec.transparency = {uint16_t(c.expected[2] & 0xFF)};
    } else {
        c.spec.transparency = {34, 221, 6};
    }
    return c;
}

// The two transparent palettes give fewer alphas than they have entries, 4 of 16 and 3 of 4, as
// PNG allows. The last two cases are interlaced, one with pixels smaller than a byte and one with
// pixels of four bytes.
std::vector<Case> AllCases()
{
    return {Grey(1),
            Grey(2),
            Grey(4),
            Grey(8),
            Grey(16),
            GreyAlpha(8),
            GreyAlpha(16),
            Rgb(8, false),
            Rgb(16, false),
            Rgb(8, true),
            Rgb(16, true),
            Palette(1),
            Palette(2),
            Palette(4),
            Palette(8),
            Palette(8, {0, 50, 100, 150}),
            Palette(2, {0, 255, 128}),
            KeyedColour(true),
            KeyedColour(false),
            Grey(4, true),
            Rgb(8, true, true)};
}

// PNG stores its numbers with the high byte first. Each char goes through uint8_t because a signed
// one of 0x80 or more would fill the upper bits with ones. Four bytes must be there from the given
// place on.
uint32_t Big32(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
}

// Changes bytes of a chunk's data and gives the chunk its correct checksum
// again, so that libpng reads the change as the file's content.
std::string EditChunk(std::string png, const char* type, size_t offset, const std::string& bytes)
{
    // The chunks begin after the 8-byte signature. Each has 4 bytes of length, 4 of type, its data
    // and 4 of checksum, so 12 more than its length: IHDR at 8 with 13 bytes puts the next chunk
    // at 33.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Big32(png, at);
        if (png.compare(at + 4, 4, type) == 0) {
            // As many bytes go out as come in, so the length field stays true. The new bytes must
            // fit in the chunk's data, or they would run into the checksum.
            png.replace(at + 8 + offset, bytes.size(), bytes);
            // The checksum covers type and data but not the length field, hence the start at at +
            // 4 and the 4 extra bytes. It is written back with the high byte first.
            const uint32_t crc =
                crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
            for (int i = 0; i < 4; ++i) {
                png[at + 8 + length + i] = char(crc >> (24 - 8 * i));
            }
            return png;
        }
        at += 12 + length;
    }
    ADD_FAILURE() << "no " << type << " chunk";
    return png;
}

} // namespace

TEST(PngImage, EveryColourTypeAndDepthDecodesToEightBitChannels)
{
    // One image loads all the cases in turn, so anything left over from an earlier picture would
    // show in a later one.
    cPNGImage image;
    for (const Case& c : AllCases()) {
        SCOPED_TRACE(c.name + (c.spec.interlaced ? " interlaced" : ""));
        ASSERT_EQ(LoadBytes(image, EncodePng(c.spec)), 0);
        EXPECT_EQ(image.GetWidth(), kWidth);
        EXPECT_EQ(image.GetHeight(), kHeight);
        EXPECT_EQ(image.GetBitsPerPixel(), c.bitsPerPixel);
        EXPECT_EQ(ColorPixels(image), c.expected);
    }
}

TEST(PngImage, TruncatedFilesFailAtEveryLength)
{
    // Three different layouts: interlaced 16-bit RGBA, a palette with alphas, and single bits.
    for (const Case& c : {Rgb(16, true, true), Palette(2, {0, 255}), Grey(1)}) {
        SCOPED_TRACE(c.name);
        const std::string bytes = EncodePng(c.spec);
        cPNGImage image;
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            // Load returns 0 for success and 1 for failure. Even a file that lacks only its last
            // byte has to fail.
            ASSERT_EQ(LoadBytes(image, bytes.substr(0, cut)), 1) << "cut at " << cut;
            ExpectEmpty(image);
            EXPECT_EQ(image.GetBitsPerPixel(), 0);
        }
        EXPECT_EQ(LoadBytes(image, bytes), 0);
    }
}

TEST(PngImage, DamagedFilesFailOrKeepTheirSize)
{
    const std::string bytes = EncodePng(Palette(4, {10, 20}).spec);
    cPNGImage image;
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with a value other than zero changes the byte for certain.
        damaged[at] = char(damaged[at] ^ 0x5A);
        // Damage in a place the decoder can do without may still load, so both outcomes are
        // accepted. What is not accepted is a loaded picture of another size or a failed one that
        // keeps pixels.
        if (LoadBytes(image, damaged) == 0) {
            EXPECT_EQ(image.GetWidth(), kWidth) << "damage at " << at;
            EXPECT_EQ(ColorPixels(image).size(), size_t(kCount));
        } else {
            ExpectEmpty(image);
            EXPECT_EQ(image.GetBitsPerPixel(), 0);
        }
    }
}

TEST(PngImage, BadHeadersAndDataFailCleanly)
{
    const std::string rgba = EncodePng(Rgb(8, true).spec);
    struct Edit {
        const char* what;
        const char* chunk;
        size_t offset;
        std::string bytes;
    };
    // The offsets count from the start of the chunk's data. In IHDR the width is at 0, the height
    // at 4, the bit depth at 8 and the colour type at 9. 0x7530 is 30000, and the explicit length
    // 8 keeps the zero bytes in the string.
    const Edit edits[] = {
        {"bit depth 3", "IHDR", 8, "\x03"},
        {"colour type 5", "IHDR", 9, "\x05"},
        // 30000 x 30000 RGBA is refused before any pixel memory is taken.
        {"huge size", "IHDR", 0, std::string("\0\0\x75\x30\0\0\x75\x30", 8)},
        {"deflate data", "IDAT", 2, "\xFF\xFF\xFF\xFF"},
    };
    cPNGImage image;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        EXPECT_EQ(LoadBytes(image, EditChunk(rgba, edit.chunk, edit.offset, edit.bytes)), 1);
        ExpectEmpty(image);
    }
    EXPECT_EQ(LoadBytes(image, "GIF89a\x01\x00\x01\x00"), 1);
    // Buffer and size disagree in both calls: bytes with a size of 0, then an empty buffer said to
    // hold 100.
    EXPECT_EQ(image.Load(ToBuffer("\x89PNG"), 0), 1);
    EXPECT_EQ(image.Load(EngineBuffer(), 100), 1);
    // The decoder is reusable after a failure.
    EXPECT_EQ(LoadBytes(image, rgba), 0);
    EXPECT_EQ(ColorPixels(image), Rgb(8, true).expected);
}

TEST_F(FilesTest, PngSizeProbeReadsOnlyTheHeaderThroughTheFileLayer)
{
    WriteWork("data/pics/pic.png", EncodePng(Rgb(8, false).spec));
    WriteWork("data/pics/fake.png", "not a picture");
    // The name differs from the one on disk in case and separator and must still find the file.
    std::unique_ptr<cFileImage> image = CreateImageByName("Data\\Pics\\Pic.PNG");
    ASSERT_NE(dynamic_cast<cPNGImage*>(image.get()), nullptr);
    EXPECT_TRUE(image->ReadSize("Data\\Pics\\Pic.PNG"));
    EXPECT_EQ(image->GetWidth(), kWidth);
    EXPECT_EQ(image->GetHeight(), kHeight);
    // Still 0, as only the size was read and no pixels were decoded.
    EXPECT_EQ(image->GetBitsPerPixel(), 0);

    // Failures leave the size as it was.
    EXPECT_FALSE(image->ReadSize("data/pics/missing.png"));
    EXPECT_FALSE(image->ReadSize("data/pics/fake.png"));
    EXPECT_EQ(image->GetWidth(), kWidth);

    // The PNG decoder neither loads by name nor writes files.
    EXPECT_EQ(image->LoadFile("data/pics/pic.png"), -1);
    EXPECT_EQ(image->Save("data/pics/out.png", "x", 8, 1, 1), 0);
    EXPECT_FALSE(FileExists("data/pics/out.png"));
}

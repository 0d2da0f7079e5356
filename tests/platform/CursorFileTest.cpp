/*
 * Feeds icon, cursor and animated-cursor files built in memory to ReadIconFile and ReadAniFile and
 * checks the pixels, hot spots, sizes and step times that come back. Sample, SampleMask and
 * ExpectSample describe one 3 by 2 picture that several storage formats must decode to. The damage
 * tests break good files in different ways and expect no result plus an error text; their byte
 * positions depend on the layout the writers produce.
 */
#include "CursorFiles.h"

#include "platform/window/AniFile.h"
#include "platform/window/IconFile.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace cursorfiles;
using platform::IconImage;

// Rows run top first with four bytes a pixel: in a 3 wide image (2, 1) starts at (1 * 3 + 2) * 4 =
// 20. Nothing checks the range, so x and y must lie inside the image.
std::array<uint8_t, 4> PixelOf(const IconImage& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

using Rgba = std::array<uint8_t, 4>;

// 3 by 2: red, green, blue over white, black and a masked-out pixel.
uint32_t Sample(int x, int y)
{
    static const uint32_t kColors[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF},
                                           {0xFFFFFF, 0x000000, 0x123456}};
    return kColors[y][x];
}

bool SampleMask(int x, int y)
{
    return x == 2 && y == 1;
}

void ExpectSample(const IconImage& image)
{
    // A failed ASSERT leaves just this helper, but it keeps the pixel reads below from running on
    // a wrong-sized image.
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(PixelOf(image, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(image, 1, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelOf(image, 2, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(image, 0, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelOf(image, 1, 1), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelOf(image, 2, 1)[3], 0);
}

std::optional<IconImage> Read(const Bytes& file, int side = 32)
{
    std::string error;
    std::optional<IconImage> image = platform::ReadIconFile(file, side, error);
    // A read must give either an image or an error text, not both or neither. The caller still has
    // to test the result before using it.
    EXPECT_EQ(image.has_value(), error.empty()) << error;
    return image;
}

TEST(CursorFile, BitmapCursorsOfEveryDepthKeepColoursMaskAndHotSpot)
{
    const std::vector<uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF,
                                           0xFFFFFF, 0x000000, 0x123456};
    // Numbers the pixels in palette order, so (2, 1) is 1 * 3 + 2 = 5, the masked 0x123456, and
    // the palette depths decode to the same sample.
    auto index = [](int x, int y) { return static_cast<uint32_t>(y * 3 + x); };
    struct Case {
        int bits;
        Bytes picture;
    };
    const Case cases[] = {
        {24, Dib(3, 2, 24, {}, Sample, SampleMask)},
        {32, Dib(3, 2, 32, {}, Sample, SampleMask)}, // alpha all zero: the mask decides
        {8, Dib(3, 2, 8, palette, index, SampleMask)},
        {4, Dib(3, 2, 4, palette, index, SampleMask)},
    };
    for (const Case& c : cases) {
        std::optional<IconImage> image = Read(IconFile(2, {{3, 2, 1, c.picture}}));
        ASSERT_TRUE(image) << c.bits;
        ExpectSample(*image);
        EXPECT_EQ(image->hotX, 2);
        EXPECT_EQ(image->hotY, 1);
    }
}

TEST(CursorFile, MonochromeAndAlphaBitmaps)
{
    auto checker = [](int x, int y) { return static_cast<uint32_t>((x + y) % 2); };
    // Nine one-bit pixels spill into a second byte: pixel 7 is the last bit of the first byte,
    // pixel 8 the first bit of the next, so a wrong bit order shows up here.
    std::optional<IconImage> mono = Read(IconFile(
        2,
        {{9, 0, 0, Dib(9, 1, 1, {0x000000, 0xFFFFFF}, checker, [](int, int) { return false; })}}));
    ASSERT_TRUE(mono);
    EXPECT_EQ(PixelOf(*mono, 7, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelOf(*mono, 8, 0), (Rgba{0, 0, 0, 255}));

    // The mask covers both pixels, yet they must keep their own alpha of 0x80 and 0xFF: with
    // non-zero alpha in a 32-bit picture, the mask does not decide.
    auto translucent = [](int x, int) { return x == 0 ? 0x80102030u : 0xFF405060u; };
    std::optional<IconImage> alpha = Read(
        IconFile(2, {{2, 0, 0, Dib(2, 1, 32, {}, translucent, [](int, int) { return true; })}}));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(PixelOf(*alpha, 0, 0), (Rgba{0x10, 0x20, 0x30, 0x80}));
    EXPECT_EQ(PixelOf(*alpha, 1, 0), (Rgba{0x40, 0x50, 0x60, 0xFF}));
}

TEST(CursorFile, PngInsideACursor)
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            uint32_t c = Sample(x, y);
            rgba.insert(rgba.end(),
                        {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                         static_cast<uint8_t>(c), SampleMask(x, y) ? uint8_t{0} : uint8_t{255}});
        }
    }
    // The entry's side of 3 is written as both width and height, while the picture is 2 high, so
    // the expected size has to come from the PNG itself.
    std::optional<IconImage> image = Read(IconFile(2, {{3, 1, 0, Png(3, 2, rgba)}}));
    ASSERT_TRUE(image);
    ExpectSample(*image);
    EXPECT_EQ(image->hotX, 1);
}

TEST(CursorFile, IconsPointWithTheCentreAndHotSpotsStayInside)
{
    auto white = [](int, int) { return 0xFFFFFFu; };
    auto clear = [](int, int) { return false; };
    // In an icon, 1 and 32 sit where the format keeps planes and bit depth, so they must not be
    // read as a hot spot; the centre 4 / 2 = 2 is expected.
    std::optional<IconImage> icon =
        Read(IconFile(1, {{4, 1, 32, Dib(4, 4, 24, {}, white, clear)}}));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->hotX, 2);
    EXPECT_EQ(icon->hotY, 2);
    // 200 and 300 lie outside and are pulled in to the last pixel, 4 - 1 = 3.
    std::optional<IconImage> far =
        Read(IconFile(2, {{4, 200, 300, Dib(4, 4, 24, {}, white, clear)}}));
    ASSERT_TRUE(far);
    EXPECT_EQ(far->hotX, 3);
    EXPECT_EQ(far->hotY, 3);
}

TEST(CursorFile, PicksTheNearestSizePreferringLarger)
{
    auto entry = [](int side) {
        return Entry{
            side, 0, 0,
            Dib(
                side, side, 24, {}, [](int, int) { return 0u; }, [](int, int) { return false; })};
    };
    Bytes file = IconFile(1, {entry(16), entry(48), entry(32)});
    struct Case {
        int preferred;
        int picked;
    };
    // 24 is 8 away from both 16 and 32 and takes the larger; 20 is 4 from 16 but 12 from 32, so
    // nearness comes before size.
    for (const Case& c : {Case{32, 32}, Case{24, 32}, Case{20, 16}, Case{64, 48}, Case{8, 16}}) {
        std::optional<IconImage> image = Read(file, c.preferred);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.picked) << c.preferred;
    }
}

// Damaged files fail with a reason and never read outside the buffer (the
// sanitizers watch).
TEST(CursorFile, DamagedFilesFailCleanly)
{
    auto pixel = [](int, int) { return 0u; };
    auto clear = [](int, int) { return false; };
    Bytes good = Dib(4, 4, 24, {}, pixel, clear);
    // Overwrites one little-endian 32-bit field of the bitmap header before wrapping, so the
    // directory still matches the picture.
    auto withField = [&](size_t at, uint32_t value) {
        Bytes dib = good;
        for (int i = 0; i < 4; ++i) {
            dib[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        return IconFile(2, {{4, 0, 0, dib}});
    };
    Bytes file = IconFile(2, {{4, 0, 0, good}});
    // Changes one byte of the finished file. With one entry the picture starts at 6 + 16 = 22; its
    // size is stored at 14 to 17 and its offset at 18 to 21.
    auto patched = [&](size_t at, uint8_t value) {
        Bytes copy = file;
        copy[at] = value;
        return copy;
    };
    Bytes png = Png(2, 2, std::vector<uint8_t>(16, 255));
    Bytes pngFile = IconFile(2, {{2, 0, 0, png}});

    // Bitmap fields 0, 4, 8, 12 and 16 are header size, width, height, planes with depth, and
    // compression. 0x00070001 thus means 1 plane at 7 bits, and 0xFFFFFFF8 is a height of -8.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"header cut", Bytes(file.begin(), file.begin() + 5)},
        {"reserved", patched(0, 1)},
        {"type", patched(2, 3)},
        {"no pictures", patched(4, 0)},
        {"directory cut", Bytes(file.begin(), file.begin() + 14)},
        {"picture cut", Bytes(file.begin(), file.end() - 1)},
        {"offset past end", patched(21, 0xFF)},
        {"size wraps",
         [&] {
             // A size of 0xFFFFFFFF plus the offset 22 wraps to 21 in 32 bits, which a plain end
             // check would accept.
             Bytes copy = file;
             for (int i = 14; i < 18; ++i) {
                 copy[i] = 0xFF;
             }
             return copy;
         }()},
        {"header size", withField(0, 12)},
        {"header size past end", withField(0, 100000)},
        {"zero width", withField(4, 0)},
        {"huge width", withField(4, 5000)},
        {"negative height", withField(8, 0xFFFFFFF8)},
        {"odd depth", withField(12, 0x00070001)},
        {"compressed", withField(16, 1)},
        {"palette too big",
         [&] {
             Bytes dib = Dib(4, 4, 1, {0, 0xFFFFFF}, pixel, clear);
             // Low byte of the palette count: one bit per pixel can index just 2 colours, so 3 is
             // too many.
             dib[32] = 3;
             return IconFile(2, {{4, 0, 0, dib}});
         }()},
        {"png cut", IconFile(2, {{2, 0, 0, Bytes(png.begin(), png.begin() + 40)}})},
        {"png huge",
         [&] {
             Bytes copy = pngFile;
             copy[22 + 16] = 0x7F; // the width's high byte in the header chunk
             return copy;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(platform::ReadIconFile(bytes, 32, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

Bytes AniFrame(uint32_t color)
{
    return IconFile(2, {{2, 1, 1,
                         Dib(
                             2, 2, 24, {}, [color](int, int) { return color; },
                             [](int, int) { return false; })}});
}

TEST(AnimatedCursorFile, FramesFollowSequenceAndRates)
{
    // Rates count sixtieths of a second, so 6, 12 and 3 become 100, 200 and 50 ms and override the
    // header's 6. Flags 3 combines 1 for icon frames with 2 for a sequence, which here plays two
    // frames in three steps.
    Bytes file = Riff(
        "ACON", {List("INFO", {Chunk("INAM", {'x', 0})}), Chunk("anih", AniHeader(2, 3, 6, 3)),
                 Chunk("rate", Words({6, 12, 3})), Chunk("seq ", Words({0, 1, 0})),
                 List("fram", {Chunk("icon", AniFrame(0xFF0000)), Chunk("icon", AniFrame(0x0000FF))})});
    std::string error;
    std::optional<platform::AniCursor> cursor = platform::ReadAniFile(file, error);
    ASSERT_TRUE(cursor) << error;
    ASSERT_EQ(cursor->frames.size(), 2u);
    EXPECT_EQ(PixelOf(cursor->frames[1], 0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(cursor->frames[0].hotX, 1);
    ASSERT_EQ(cursor->steps.size(), 3u);
    EXPECT_EQ(cursor->steps[0].frame, 0u);
    EXPECT_EQ(cursor->steps[0].durationMs, 100u);
    EXPECT_EQ(cursor->steps[1].frame, 1u);
    EXPECT_EQ(cursor->steps[1].durationMs, 200u);
    EXPECT_EQ(cursor->steps[2].durationMs, 50u);
}

TEST(AnimatedCursorFile, WithoutTablesEachFrameIsAStepAtTheHeaderRate)
{
    // With no rate or sequence chunk, step 1 shows frame 1 and lasts the header's 30 sixtieths,
    // 500 ms.
    Bytes file = Riff("ACON", {Chunk("anih", AniHeader(2, 2, 30, 1)),
                               List("fram", {Chunk("icon", AniFrame(0)), Chunk("icon", AniFrame(1))})});
    std::string error;
    std::optional<platform::AniCursor> cursor = platform::ReadAniFile(file, error);
    ASSERT_TRUE(cursor) << error;
    ASSERT_EQ(cursor->steps.size(), 2u);
    EXPECT_EQ(cursor->steps[1].frame, 1u);
    EXPECT_EQ(cursor->steps[1].durationMs, 500u);
}

TEST(AnimatedCursorFile, DamagedFilesFailCleanly)
{
    auto frames = List("fram", {Chunk("icon", AniFrame(0)), Chunk("icon", AniFrame(1))});
    auto ani = [&](Bytes header, std::vector<Bytes> extra = {}) {
        std::vector<Bytes> chunks = {Chunk("anih", header)};
        chunks.insert(chunks.end(), extra.begin(), extra.end());
        chunks.push_back(frames);
        return Riff("ACON", chunks);
    };
    Bytes good = ani(AniHeader(2, 2, 6, 1));
    Bytes cutRiff(good.begin(), good.end() - 3);
    Bytes longChunk = good;
    // The RIFF header takes 12 bytes and the chunk id 4, so byte 17 is the second byte of the
    // size: 36 becomes 0x1024 = 4132, past the end.
    longChunk[17] = 0x10; // the header chunk's size
    // Without a sequence each step needs its own frame, so 3 steps over 2 frames fail. Two frames
    // allow indexes 0 and 1, and a table needs an entry for each step.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"not riff", Bytes(good.begin() + 1, good.end())},
        {"riff cut", cutRiff},
        {"chunk past end", longChunk},
        {"no header", Riff("ACON", {frames})},
        {"header cut", ani(Bytes(20, 0))},
        {"raw frames", ani(AniHeader(2, 2, 6, 0))},
        {"no frames", ani(AniHeader(0, 2, 6, 1))},
        {"more frames announced", ani(AniHeader(3, 3, 6, 1))},
        {"steps beyond frames", ani(AniHeader(2, 3, 6, 1))},
        {"sequence out of range", ani(AniHeader(2, 2, 6, 3), {Chunk("seq ", Words({0, 2}))})},
        {"sequence short", ani(AniHeader(2, 2, 6, 3), {Chunk("seq ", Words({0}))})},
        {"rates short", ani(AniHeader(2, 2, 6, 1), {Chunk("rate", Words({6}))})},
        {"bad frame", Riff("ACON", {Chunk("anih", AniHeader(1, 1, 6, 1)),
                                    List("fram", {Chunk("icon", Bytes(10, 0))})})},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(platform::ReadAniFile(bytes, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace

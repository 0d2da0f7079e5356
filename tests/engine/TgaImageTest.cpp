/*
 * Exercises the TGA reader and writer on small files built in memory or in the work folder. Most
 * tests encode a picture, load it and compare indices, palette or colours with values worked out
 * by hand. The failure tests damage one good file at a time and expect Load to return 1 and leave
 * the image empty. Writer output is checked twice, byte by byte and by reading it back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "ImageFixtures.h"
#include "engine/images/GreyRamp.h"
#include "engine/images/cTGAImage.h"
#include "support/TempDir.h"

using namespace imagetest;

namespace {

// 2 x 2, 24-bit, bottom-up: picture rows (1, 2) over (3, 4).
TgaSpec Small24()
{
    // The bottom row is listed first, so 3 and 4 lead. Each pixel repeats its value in all three
    // bytes, which makes the order of the colour channels irrelevant.
    return {2, 2, 24, false, {3, 3, 3, 4, 4, 4, 1, 1, 1, 2, 2, 2}, {}};
}

} // namespace

TEST(TgaImage, IndicesAndPaletteComeTopRowFirst)
{
    std::vector<uint8_t> map(256 * 3, 0);
    map[3 * 3 + 2] = 90;
    cTGAImage mapped;
    // Bottom-up: file rows (3, 4) then (1, 2).
    ASSERT_EQ(LoadBytes(mapped, EncodeTga({2, 2, 8, false, {3, 4, 1, 2}, map})), 0);
    // The pitch of 5 is wider than the 2 pixels of a row, so three bytes after each row must keep
    // their zeros. A copy that ignored the pitch would put 3 and 4 right behind 1 and 2.
    uint8_t indices[2 * 5] = {};
    ASSERT_EQ(mapped.CopyIndices(indices, 5), 0);
    EXPECT_EQ(std::vector<uint8_t>(indices, indices + 10),
              (std::vector<uint8_t>{1, 2, 0, 0, 0, 3, 4, 0, 0, 0}));
    ASSERT_NE(mapped.GetPalette(), nullptr);
    EXPECT_EQ(mapped.GetPalette()[3 * 3 + 2], 90);

    cTGAImage grey;
    ASSERT_EQ(LoadBytes(grey, EncodeTga({1, 1, 8, true, {9}, {}})), 0);
    // A grey file has no map of its own and hands out the GreyRamp table itself, which is why the
    // pointers are compared.
    EXPECT_EQ(grey.GetPalette(), GreyRamp());
    EXPECT_EQ(grey.GetPalette()[200 * 3 + 1], 200);

    cTGAImage colour;
    ASSERT_EQ(LoadBytes(colour, EncodeTga(Small24())), 0);
    // Pixels of 24 bits have no indices, so the copy is refused with -1.
    EXPECT_EQ(colour.CopyIndices(indices, 5), -1);
}

TEST(TgaImage, UnsupportedHeadersFail)
{
    // 2 x 2 through a colour map whose entry i is grey level i.
    std::vector<uint8_t> map;
    for (int i = 0; i < 256; ++i) {
        map.insert(map.end(), {uint8_t(i), uint8_t(i), uint8_t(i)});
    }
    const std::string good = EncodeTga({2, 2, 8, false, {3, 4, 1, 2}, map});
    struct Edit {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Each edit changes one header byte of a file that otherwise loads. For example, the map's 256
    // entries are stored low byte first as 0 and 1 at offsets 5 and 6, so a 0 at offset 6 makes
    // the map empty. A height of 3 asks for 6 pixel bytes where 4 exist.
    const Edit edits[] = {
        {"identification field", 0, 4},
        {"colour map type 2", 1, 2},
        {"colour map from entry 1", 3, 1},
        {"colour map of no entries", 6, 0},
        {"32-bit colour map entries", 7, 32},
        {"no image data", 2, 0},
        {"run-length colour map", 2, 9},
        {"run-length true colour", 2, 10},
        {"15 bits", 16, 15},
        {"zero width", 12, 0},
        {"taller than the data", 14, 3},
    };
    cTGAImage image;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        std::string bad = good;
        bad[edit.at] = char(edit.value);
        EXPECT_EQ(LoadBytes(image, bad), 1);
        ExpectEmpty(image);
    }
    // Bytes after the pixels (a footer) are allowed.
    EXPECT_EQ(LoadBytes(image, good + "TRUEVISION-XFILE"), 0);
    EXPECT_EQ(ColorPixels(image),
              (std::vector<uint32_t>{0xFF010101, 0xFF020202, 0xFF030303, 0xFF040404}));
}

TEST(TgaImage, TruncatedFilesFailAtEveryLength)
{
    std::vector<uint8_t> map(256 * 3, 7);
    const std::string files[] = {EncodeTga({3, 2, 8, false, {1, 2, 3, 4, 5, 6}, map}),
                                 EncodeTga({2, 2, 32, true, std::vector<uint8_t>(16, 9), {}})};
    cTGAImage image;
    for (const std::string& bytes : files) {
        // The cuts fall in the header, the colour map and the pixels in turn. The image is reused,
        // so the first cut of the second file must also clear the picture loaded from the first.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            ASSERT_EQ(LoadBytes(image, bytes.substr(0, cut)), 1) << "cut at " << cut;
            ExpectEmpty(image);
        }
        EXPECT_EQ(LoadBytes(image, bytes), 0);
    }
    // A buffer without data must fail even though the size passed claims 100 bytes.
    EXPECT_EQ(image.Load(EngineBuffer(), 100), 1);
}

TEST_F(FilesTest, TgaWriterOutputReadsBackEqual)
{
    struct Case {
        int bits;
        int height;
        uint8_t descriptor;
    };
    for (const Case& c : {Case{24, 3, 8}, Case{32, -3, 32}, Case{32, 3, 8}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, height " << c.height);
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 2 * 3 * c.bits / 8; ++i) {
            // The bytes are all different, even for 32 bits where the last one, 23 * 11 + 5 = 258,
            // wraps to 2, so a swapped or shifted byte shows.
            pixels.push_back(uint8_t(i * 11 + 5));
        }
        cTGAImage writer;
        ASSERT_EQ(writer.Save("dump.tga", pixels.data(), c.bits, 2, c.height), 0);
        EXPECT_EQ(writer.GetDescriptor(), c.descriptor);

        const std::string file = testsupport::TempDir::Read(work / "dump.tga");
        ASSERT_EQ(file.size(), 18 + pixels.size());
        EXPECT_EQ(file.substr(0, 12), std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12));
        // The height is stored as 3 even when -3 was passed. Its sign goes into the descriptor
        // instead: 32 marks rows stored top first, 8 rows stored bottom first.
        EXPECT_EQ(file.substr(12, 6), std::string({2, 0, 3, 0, char(c.bits), char(c.descriptor)}));
        EXPECT_EQ(file.substr(18), std::string(pixels.begin(), pixels.end()));

        // Read back, the rows come out in the order the writer was told.
        cTGAImage reader;
        ASSERT_EQ(reader.LoadFile("dump.tga"), 0);
        TgaSpec same{2, 3, c.bits, c.height < 0, pixels, {}};
        cTGAImage expected;
        ASSERT_EQ(LoadBytes(expected, EncodeTga(same)), 0);
        EXPECT_EQ(ColorPixels(reader), ColorPixels(expected));
    }
    cTGAImage writer;
    EXPECT_EQ(writer.Save("no/such/folder/dump.tga", "abc", 24, 1, 1), 1);
}

TEST_F(FilesTest, TgaSizeProbeAndLoadByName)
{
    // A width of 300 needs both bytes of its field (1 * 256 + 44), so a reader that took just the
    // low one would report 44.
    WriteWork("data/a.tga", EncodeTga({300, 2, 8, true, std::vector<uint8_t>(600, 1), {}}));
    // The height occupies offsets 14 and 15, so 15 bytes end one short of it.
    WriteWork("data/short.tga", std::string(15, '\0'));
    WriteWork("data/cut.tga", EncodeTga(Small24()).substr(0, 25));
    cTGAImage image;
    EXPECT_TRUE(image.ReadSize("Data\\A.TGA"));
    EXPECT_EQ(image.GetWidth(), 300);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_FALSE(image.ReadSize("data/short.tga"));
    EXPECT_FALSE(image.ReadSize("data/missing.tga"));
    // Failed size probes leave the earlier size alone, unlike failed loads, which empty the image.
    EXPECT_EQ(image.GetWidth(), 300);

    EXPECT_EQ(image.LoadFile("data/a.tga"), 0);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.LoadFile("data/cut.tga"), 1);
    EXPECT_EQ(image.LoadFile("data/missing.tga"), 1);
    ExpectEmpty(image);
}

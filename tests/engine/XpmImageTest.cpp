/*
 * Covers the decoder for XPM pictures held as arrays of text lines, and the choice of a decoder
 * from a file name. An XPM image gets its lines when constructed, so Load is given an empty buffer
 * and parses the lines instead. The built-in font picture is compared pixel by pixel with its own
 * text, small tables test colours and malformed input, and the last test looks at the type of the
 * object that CreateImageByName returns.
 */
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "engine/images/CreateImageByName.h"
#include "engine/images/cJPGImage.h"
#include "engine/images/cPNGImage.h"
#include "engine/images/cTGAImage.h"
#include "engine/images/cXPMImage.h"

using namespace imagetest;

namespace {

#include "engine/fonts/BuiltInFontImage.inc"

// The status comes back through result, so that callers can compare the returned pixels directly.
std::vector<uint32_t> LoadXpm(const std::vector<const char*>& lines, int& result)
{
    cXPMImage image(lines);
    result = image.Load(EngineBuffer(), 0);
    return ColorPixels(image);
}

} // namespace

TEST(XpmImage, BuiltInFontPictureDecodes)
{
    std::unique_ptr<cFileImage> image = CreateImageByName("TavoEngine0.XPM");
    ASSERT_NE(dynamic_cast<cXPMImage*>(image.get()), nullptr);
    EXPECT_TRUE(image->ReadSize(""));
    EXPECT_EQ(image->GetWidth(), 512);
    EXPECT_EQ(image->GetHeight(), 64);
    ASSERT_EQ(image->Load(EngineBuffer(), 0), 0);
    EXPECT_EQ(image->GetBitsPerPixel(), 32);

    // ' ' is opaque white, '.' transparent black.
    const std::vector<uint32_t> pixels = ColorPixels(*image);
    ASSERT_EQ(pixels.size(), 512u * 64u);
    int ink = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 512; ++x) {
            const bool white = kBuiltInFontImage[3 + y][x] == ' ';
            ink += white;
            ASSERT_EQ(pixels[size_t(y) * 512 + x], white ? 0xFFFFFFFFu : 0u) << x << "," << y;
        }
    }
    // Guards against a picture that is blank throughout, which would pass the comparison above.
    EXPECT_GT(ink, 1000);
    // The picture has no file behind it: loading by file name is refused with -1, while Save
    // reports 0.
    EXPECT_EQ(image->LoadFile("tavoengine0.xpm"), -1);
    EXPECT_EQ(image->Save("tavoengine0.xpm", "x", 8, 1, 1), 0);
}

TEST(XpmImage, ColoursAndUnknownKeys)
{
    int result = -1;
    const std::vector<uint32_t> pixels =
        LoadXpm({"4 2 3 1", "a c #102030", "b c None", "  c #FFFFFF", "ab ?", "    "}, result);
    ASSERT_EQ(result, 0);
    // A key without a colour line ('?') is transparent black; a repeated
    // key takes the later colour.
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFF102030, 0, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0xFFFFFFFF,
                                             0xFFFFFFFF, 0xFFFFFFFF}));
    EXPECT_EQ(LoadXpm({"1 1 2 1", "x c #000001", "x c #0000FF", "x"}, result),
              (std::vector<uint32_t>{0xFF0000FF}));
}

TEST(XpmImage, MalformedTablesFail)
{
    // In order: no lines, a short size line, one without numbers, a missing pixel row, a row too
    // short for the width, too few rows, a zero width and a negative colour count.
    const std::vector<std::vector<const char*>> tables = {
        {},
        {"4 2 1"},
        {"a b c d"},
        {"1 1 1 1", "a"},
        {"2 1 1 1", "a c #FFFFFF", "a"},
        {"1 2 1 1", "a c #FFFFFF", "a"},
        {"0 1 1 1", "a c #FFFFFF", ""},
        {"1 1 -1 1", "a"},
    };
    for (const auto& lines : tables) {
        SCOPED_TRACE(lines.empty() ? "empty" : lines[0]);
        cXPMImage image(lines);
        EXPECT_EQ(image.Load(EngineBuffer(), 0), 1);
        EXPECT_EQ(image.GetWidth(), 0);
        TexturePixels texture(1, 1, kFormatA8R8G8B8);
        EXPECT_EQ(image.CopyColor(0, 0, 1, 1, texture.Target()), -1);
    }
    const std::vector<const char*> noNumbers = {"size"};
    cXPMImage noSize(noNumbers);
    EXPECT_FALSE(noSize.ReadSize(""));
}

TEST(ImageNames, DecoderChosenByNameRegardlessOfCase)
{
    const std::string longFolder(2000, 'd');
    struct Case {
        std::string name;
        const std::type_info* decoder;
    };
    // The extension counts wherever it stands in the name, and .tga wins over .png, so both
    // "pic.png.tga" and "pic.tga.png" give the TGA decoder. The XPM name must match as a whole, so
    // a folder in front of it gives none.
    const Case cases[] = {
        {"data/button.PNG", &typeid(cPNGImage)},
        {"pic.png.tga", &typeid(cTGAImage)},
        {"pic.tga.png", &typeid(cTGAImage)},
        {"Photo.JpG", &typeid(cJPGImage)},
        {"a.png.old", &typeid(cPNGImage)},
        {longFolder + "/x.tga", &typeid(cTGAImage)},
        {"tavoengine0.xpm", &typeid(cXPMImage)},
        {"TAVOENGINE0.Xpm", &typeid(cXPMImage)},
        {"photo.jpeg", nullptr},
        {"atlas.pvr", nullptr},
        {"old.bmp", nullptr},
        {"other.xpm", nullptr},
        {"data/tavoengine0.xpm", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 40));
        std::unique_ptr<cFileImage> image = CreateImageByName(c.name);
        if (!c.decoder) {
            EXPECT_EQ(image, nullptr);
        } else {
            ASSERT_NE(image, nullptr);
            // typeid applied to a reference to a polymorphic class gives the type of the object
            // itself, here the decoder that was chosen.
            const cFileImage& decoder = *image;
            EXPECT_EQ(typeid(decoder), *c.decoder);
        }
    }
    EXPECT_EQ(CreateBuiltInImage("x.png"), nullptr);
}

/*
 * Checks how named textures are created, shared, filled from image files, dumped and drawn. The
 * tests write encoded PNG and TGA files, create a texture under the file's name, let Load fill it,
 * and compare the result with the picture the file was made from. Creating and filling are
 * separate steps: grCreateRegularTexture fixes name, size and format, and Load brings in the
 * pixels. The table of names belongs to the engine, so several tests also watch it through
 * grFindTexture.
 */
#include "TextureFixture.h"

#include "engine/graphics/CBitmapTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Textures.h"
#include "engine/images/PixelChannel.h"
#include "engine/images/cTGAImage.h"

#include <filesystem>

namespace grtest {
namespace {

using namespace platform;
using imagetest::EncodePng;
using imagetest::EncodeTga;
using imagetest::PngSpec;
using imagetest::TgaSpec;


// Texels looks at the stored pixels without drawing, while ExpectDrawnAsSource goes through the
// sprite blitter, so a failure tells which half of the path went wrong.
class Textures : public GrTest {
protected:
    void SetUp() override
    {
        GrTest::SetUp();
        Init(64, 64);
    }

    // A regular texture holding the file, filled through the image layer.
    CBaseTexture* LoadTexture(const std::string& name, int width, int height)
    {
        const TextureFormatInfo* format = &gGraphics.formats.fullAlpha;
        CBaseTexture* texture = grCreateRegularTexture(name, width, height, format, false);
        // Creation gives null for sides the device can't take, so Load is called just for a
        // texture that exists and the caller asserts on the result.
        if (texture != nullptr) {
            texture->Load();
        }
        return texture;
    }

    // The texture's pixels as A8R8G8B8 words, rows top first.
    static std::vector<uint32_t> Texels(CBaseTexture* texture)
    {
        int pitch = 0;
        auto* bits = static_cast<const uint8_t*>(grLockTexture(texture, pitch));
        std::vector<uint32_t> texels;
        const TextureFormatInfo& f = *texture->format;
        // A lock that gives no bits leaves the vector empty, which callers notice by its size.
        // Rows lie pitch bytes apart, which may be more than width times bytesPerPixel, but the
        // result is packed: pixel (x, y) is at y * width + x.
        for (int y = 0; bits != nullptr && y < texture->height; ++y) {
            for (int x = 0; x < texture->width; ++x) {
                texels.push_back(
                    ReadPixel(bits + y * pitch + x * int(f.bytesPerPixel), int(f.bytesPerPixel)));
            }
        }
        grUnlockTexture(texture);
        return texels;
    }

    // A sprite of one piece showing the whole texture.
    static void ShowWhole(CBaseSprite& sprite, CBaseTexture* texture)
    {
        sprite.width = int16_t(texture->width);
        sprite.height = int16_t(texture->height);
        sprite.frames = {{WholePiece(texture, 0, 0)}};
    }

    // Draws the picture's area one to one at the origin. Modulating with 0xFFFFFFFF leaves colours
    // as they are, so a single differing pixel is a fault in loading or drawing.
    void ExpectDrawnAsSource(CBaseTexture* texture, const PngSpec& spec)
    {
        CBaseSprite sprite;
        ShowWhole(sprite, texture);
        PixelImage image = Frame([&] {
            grBlitSpriteInt(kModulate, 0, 0, spec.width, spec.height, &sprite, 0, 0, spec.width,
                            spec.height, 0xFFFFFFFF, 0);
        });
        EXPECT_EQ(DifferingPixels(image, 0, 0, spec.width, spec.height, spec, 0, 0), 0);
    }
};

TEST_F(Textures, SharedByNormalisedNameWithOneReferencePerHolder)
{
    const TextureFormatInfo* format = &gGraphics.formats.fullAlpha;
    CBaseTexture* first = grCreateRegularTexture("Data/UI/Button.png", 64, 32, format, true);
    ASSERT_NE(first, nullptr);
    first->AddRef();
    // Another size changes nothing: the registered texture is returned.
    CBaseTexture* second = grCreateRegularTexture("data\\ui\\BUTTON.png", 16, 16, format, false);
    EXPECT_EQ(second, first);
    second->AddRef();
    // Creating or finding a texture adds no reference by itself: the count is 2 because of the two
    // AddRef calls. Release returns what is left, and at 0 the name and the 64 * 32 * 4 = 8192
    // cached bytes are gone.
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(grFindTexture("DATA/ui\\button.PNG"), first);
    EXPECT_EQ(grGetTextureCacheSize(), 64u * 32u * 4u);
    EXPECT_EQ(first->Release(), 1);
    EXPECT_EQ(first->Release(), 0);
    EXPECT_EQ(grFindTexture("data/ui/button.png"), nullptr);
    EXPECT_EQ(grGetTextureCacheSize(), 0u);
}

TEST_F(Textures, SidesMustBePowersOfTwoFromTwoWithinTheDevice)
{
    // Taken from the device so that the cases lie on both sides of its limit: max passes and 2 *
    // max fails. The width 65536 + 64 would turn into a valid 64 if it were cut to 16 bits before
    // the check.
    const int max = int(gGraphics.caps.maxTextureWidth);
    struct Case {
        int width, height;
        bool made;
    } const cases[] = {
        {256, 64, true},         {2, 2, true},     {max, 2, true},
        {100, 60, false},        {1, 64, false},   {64, 1, false},
        {0, 64, false},          {-64, 64, false}, {2 * max, 2, false},
        {65536 + 64, 64, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grCreateTexture(c.width, c.height, &gGraphics.formats.opaque) != nullptr, c.made)
            << c.width << " x " << c.height;
    }
    // A refused size must not leave its name registered, or a later lookup would find a texture
    // that was never made.
    EXPECT_EQ(grCreateRegularTexture("a.png", 100, 60, &gGraphics.formats.opaque, false), nullptr);
    EXPECT_EQ(grFindTexture("a.png"), nullptr);
}

TEST_F(Textures, AlphaCompanionBesideTheImage)
{
    // The companion of name.png is _name.tga in the same folder. The shiny and wide pictures do
    // have one on disk, so a null alpha for them shows that it was passed over, not that it was
    // absent.
    WriteWork("data/ui/button.png", EncodePng(Picture(4, 2, false)));
    WriteWork("data/ui/shiny.png", EncodePng(Picture(4, 2, true)));
    WriteWork("data/ui/_shiny.tga", EncodeTga({4, 2, 8, false, std::vector<uint8_t>(8, 1), {}}));
    WriteWork("data/ui/wide.png", EncodePng(Picture(8, 2, false)));
    WriteWork("data/ui/_wide.tga", EncodeTga({4, 2, 8, false, std::vector<uint8_t>(8, 1), {}}));
    // Grey 0x40 in the top row, 0xC0 below (bottom row first in the file).
    WriteWork("data/ui/_button.tga",
              EncodeTga({4, 2, 8, false, {0xC0, 0xC0, 0xC0, 0xC0, 0x40, 0x40, 0x40, 0x40}, {}}));
    struct Case {
        const char* name;
        int result;
        bool image, alpha;
    } const cases[] = {
        {"data/ui/button.png", 0, true, true},
        {"data/ui/button.jpg", 0, true, true}, // the png is found instead
        {"data/ui/shiny.png", 0, true, false}, // 32 bits: no companion looked for
        {"data/ui/wide.png", 0, true, false},  // companion of another size dropped
        {"data/ui/gone.png", 1, false, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<cFileImage> image, alpha;
        EXPECT_EQ(grOpenImage(c.name, nullptr, image, alpha), c.result) << c.name;
        EXPECT_EQ(image != nullptr, c.image) << c.name;
        EXPECT_EQ(alpha != nullptr, c.alpha) << c.name;
    }

    CBaseTexture* texture = LoadTexture("data/ui/button.png", 4, 2);
    ASSERT_NE(texture, nullptr);
    const std::vector<uint32_t> texels = Texels(texture);
    ASSERT_EQ(texels.size(), 8u);
    // Texel 1 is (1, 0) in the top row and texel 6 is (2, 1) in the bottom row. Alpha comes from
    // the companion and colour from the png, so rows stored bottom first must be turned over
    // before the two are joined.
    EXPECT_EQ(texels[1], 0x40000000u | (SourceArgb(Picture(4, 2, false), 1, 0) & 0xFFFFFF));
    EXPECT_EQ(texels[6] >> 24, 0xC0u);
}

TEST_F(Textures, DumpedTextureReadsBackEqual)
{
    // The picture has its own alpha, so the dump must carry all four channels to read back equal.
    const PngSpec spec = Picture(16, 8, true);
    WriteWork("pic.png", EncodePng(spec));
    CBaseTexture* texture = LoadTexture("pic.png", 16, 8);
    ASSERT_NE(texture, nullptr);
    grDumpTexture(texture, "dump.tga");
    cTGAImage dump;
    ASSERT_EQ(dump.LoadFile("dump.tga"), 0);
    EXPECT_EQ(dump.GetBitsPerPixel(), 32);
    EXPECT_EQ(imagetest::ColorPixels(dump), Texels(texture));
    // With 16 pixels to a row, 17 is (1, 1) and 127 is (15, 7), the last pixel. Comparing with the
    // source as well catches an error that the texture and its dump share.
    for (int i : {0, 17, 127}) {
        EXPECT_EQ(Texels(texture)[size_t(i)], SourceArgb(spec, i % 16, i / 16)) << i;
    }

    // Opaque textures dump as 24 bits; without a format nothing is written.
    CBaseTexture* opaque = grCreateRegularTexture("plain", 4, 4, &gGraphics.formats.opaque, true);
    grDumpTexture(opaque, "plain.tga");
    cTGAImage plain;
    ASSERT_EQ(plain.LoadFile("plain.tga"), 0);
    EXPECT_EQ(plain.GetBitsPerPixel(), 24);
    CBaseTexture* bitmap = grCreateBitmapTexture(4, 4);
    grDumpTexture(bitmap, "none.tga");
    EXPECT_FALSE(std::filesystem::exists(work / "none.tga"));
}

TEST_F(Textures, LoadedTextureDrawsAsItsSource)
{
    const PngSpec spec = Picture(32, 16, false);
    WriteWork("data/pic.png", EncodePng(spec));
    CBaseTexture* texture = LoadTexture("data/pic.png", 32, 16);
    ASSERT_NE(texture, nullptr);
    ExpectDrawnAsSource(texture, spec);
}

TEST_F(Textures, AfterADeviceLossTexturesAreMadeAgainFromTheirFiles)
{
    const PngSpec spec = Picture(32, 16, false);
    WriteWork("data/pic.png", EncodePng(spec));
    // The pointer isn't kept, because the texture doesn't survive the reset below. Code that holds
    // textures has to create and load them again afterwards.
    ASSERT_NE(LoadTexture("data/pic.png", 32, 16), nullptr);
    grGetDevice()->ForceDeviceLoss();
    ASSERT_TRUE(grRestoreDevice());
    grEndScene();
    // The reset took every texture away; the file brings it back.
    EXPECT_EQ(grFindTexture("data/pic.png"), nullptr);
    CBaseTexture* texture = LoadTexture("data/pic.png", 32, 16);
    ASSERT_NE(texture, nullptr);
    ExpectDrawnAsSource(texture, spec);
}

} // namespace
} // namespace grtest

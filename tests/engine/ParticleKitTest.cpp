/*
 * Checks that the particle kit draws properly through the engine's graphics. The kit's bitmaps
 * become textures that share atlases, and its vertex buffers become quads drawn with the blend
 * mode and texture last set on the device. ParticleDevice tests CPyroGraphics alone, while
 * ParticleKit loads the kit's library and takes an effect from its file to the screen. Drawing
 * happens inside Frame, whose returned picture is compared at chosen pixels.
 */
#include "GrFixture.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/particles/CPyroBitmapTexture.h"
#include "engine/particles/CPyroGraphics.h"
#include "engine/particles/CPyroSprite.h"
#include "engine/particles/CPyroTexture.h"
#include "engine/particles/ParticleKit.h"
#include "particlekit/include/PyroParticles.h"
#include "platform/graphics/GraphicsDevice.h"

#include <fstream>
#include <memory>
#include <vector>

namespace grtest {
namespace {

using namespace platform;
using namespace PyroParticles;
namespace pg = PyroParticles::PyroGraphics;

constexpr uint32_t kRed = 0xFF0000FF; // bytes red, green, blue, alpha
constexpr uint32_t kBlue = 0xFFFF0000;

// Pixels of width × height, the left half one colour and the right the other.
std::vector<uint32_t> Halves(int width, int height, uint32_t left, uint32_t right)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) {
        // i % width is the column. At width 8, columns 0 to 3 take the left colour and 4 to 7 the
        // right.
        pixels[i] = int(i % size_t(width)) < width / 2 ? left : right;
    }
    return pixels;
}

// A 64 × 64 screen with the kit's device on top, so vertex positions are pixels.
class ParticleDevice : public GrTest {
protected:
    void SetUp() override
    {
        GrTest::SetUp();
        Init(64, 64);
    }

    // Takes the kit's own path from pixels to texture: a bitmap with rows of width * 4 bytes, then
    // a texture made from it. The bitmap is deleted before the texture is used, so the texture
    // must not depend on it. The caller owns the result.
    std::unique_ptr<pg::ITexture> MakeTexture(const std::vector<uint32_t>& pixels, int width,
                                              int height)
    {
        pg::CBitmap* bitmap = nullptr;
        EXPECT_EQ(device.CreateBitmap(&bitmap, reinterpret_cast<const uint8_t*>(pixels.data()),
                                      width, height, width * 4),
                  0);
        pg::ITexture* texture = nullptr;
        EXPECT_EQ(device.CreateTexture(&texture, bitmap, 0), 0);
        delete bitmap;
        return std::unique_ptr<pg::ITexture>(texture);
    }

    // The first piece of the first frame, which tells the atlas and the place a texture was given.
    // The cast holds only for textures made by CPyroGraphics; at() throws if there is no piece.
    static const SpritePiece& PieceOf(const pg::ITexture& texture)
    {
        return static_cast<const CPyroTexture&>(texture).GetSprite()->frames.at(0).at(0);
    }

    CPyroGraphics device;
};

TEST_F(ParticleDevice, BlendCodesAreTheKitFactorsPlusOne)
{
    struct Case {
        int source, destination;
        uint8_t blend;
    };
    // The destination's code fills the high four bits and the source's the low four. Source alpha
    // is 5 and inverse source alpha 6, which gives 0x65; one is 2 and zero is 1, so one with zero
    // gives 0x12.
    for (const Case& c :
         {Case{pg::kBlendSrcAlpha, pg::kBlendInvSrcAlpha, 0x65},
          Case{pg::kBlendSrcAlpha, pg::kBlendOne, 0x25}, Case{pg::kBlendOne, pg::kBlendZero, 0x12},
          Case{pg::kBlendDestColor, pg::kBlendInvDestColor, 0xA9}}) {
        EXPECT_EQ(device.SetBlendMode(c.source, c.destination), 0);
        EXPECT_EQ(device.GetBlendState().blend, c.blend) << c.source << ", " << c.destination;
    }
    // The blend byte is the top one of the packed state and is masked out here; setting it must
    // leave the lower three alone.
    EXPECT_EQ(device.GetBlendState().Packed() & 0x00FFFFFFu, 0x010404u);
}

TEST_F(ParticleDevice, QuadSamplesExactlyItsAtlasPiece)
{
    // A neighbour in the same atlas that would show if the mapping strayed.
    auto neighbour = MakeTexture(std::vector<uint32_t>(64, 0xFF00FF00), 8, 8);
    auto texture = MakeTexture(Halves(8, 8, kRed, kBlue), 8, 8);
    const SpritePiece& piece = PieceOf(*texture);
    // Without a shared atlas the neighbour could not show, and the test would prove nothing.
    ASSERT_EQ(piece.texture, PieceOf(*neighbour).texture);
    EXPECT_EQ(piece.Width(), 8);
    EXPECT_EQ(piece.Height(), 8);

    pg::IVertexBuffer2* buffer = nullptr;
    // Room for 2048 vertices of 24 bytes: three floats of position, a colour and two texture
    // coordinates.
    ASSERT_EQ(device.CreateVertexBuffer2(&buffer, 2048, 24, 0, 0), 0);
    const std::unique_ptr<pg::IVertexBuffer2> owned(buffer);
    // Quad 1 of the buffer, its corners round it as the kit gives them; the
    // whole quad shows, not two triangles of a crossed one.
    const pg::Vertex quad[4] = {{8, 8, 0, 0xFFFFFFFF, 0, 0},
                                {56, 8, 0, 0xFFFFFFFF, 1, 0},
                                {56, 56, 0, 0xFFFFFFFF, 1, 1},
                                {8, 56, 0, 0xFFFFFFFF, 0, 1}};
    // The quad takes 4 * 24 = 96 bytes and is written 96 bytes into the buffer, just past quad 0.
    ASSERT_EQ(buffer->Write(quad, sizeof(quad), sizeof(quad)), 0);
    device.SetBlendMode(pg::kBlendSrcAlpha, pg::kBlendInvSrcAlpha);
    device.SetTexture(0, texture.get());

    const PixelImage image = Frame([&] {
        grClearRenderTarget(nullptr, 0xFF000000);
        device.RenderQuads2(buffer, 1, 1, 0);
    });
    // The quad spans 8 to 56, so each of the 8 texels covers 6 pixels. Columns 9 and 54 lie in the
    // outermost texels, where green from the neighbour would show first, and rows 9 and 55 would
    // miss parts of a crossed quad.
    for (int y : {9, 32, 55}) {
        EXPECT_TRUE(Near(At(image, 9, y), {255, 0, 0})) << y;
        EXPECT_TRUE(Near(At(image, 54, y), {0, 0, 255})) << y;
    }
    EXPECT_TRUE(Near(At(image, 4, 32), {0, 0, 0}));
    EXPECT_TRUE(Near(At(image, 60, 32), {0, 0, 0}));
}

TEST_F(ParticleDevice, TexturesShareAnAtlasUntilFullThenANewOneLeads)
{
    // With its one-pixel border a picture takes a quarter of an atlas.
    const int side = gGraphics.atlasSize / 2 - 2;
    const std::vector<uint32_t> pixels(size_t(side) * size_t(side), kRed);
    std::vector<std::unique_ptr<pg::ITexture>> textures;
    // Side and border together make half the atlas, so two by two pictures fill it and the fifth
    // finds no room.
    for (int i = 0; i < 4; ++i) {
        textures.push_back(MakeTexture(pixels, side, side));
    }
    CPyroBitmapTexture* first = CPyroBitmapTexture::First();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Next(), nullptr);
    for (const auto& texture : textures) {
        EXPECT_EQ(PieceOf(*texture).texture, first);
    }
    textures.push_back(MakeTexture(pixels, side, side));
    EXPECT_EQ(PieceOf(*textures.back()).texture, CPyroBitmapTexture::First());
    // A new atlas goes to the head of the list, with the full one behind it.
    EXPECT_EQ(CPyroBitmapTexture::First()->Next(), first);

    // Atlases last only as long as textures lie in them; with the last texture gone the list is
    // empty.
    textures.clear();
    EXPECT_EQ(CPyroBitmapTexture::First(), nullptr);
}

// A white 4 × 4 picture, 32 bits, rows from the top.
void WriteDot(const std::filesystem::path& path)
{
    // A TGA header of 18 bytes, then 16 pixels of 4 bytes. All bytes start as 0xFF, and only the
    // header is then cleared and filled in.
    std::vector<char> tga(18 + 4 * 4 * 4, char(0xFF));
    std::fill(tga.begin(), tga.begin() + 18, 0);
    // Type 2 is uncompressed true colour. Bytes 12 and 14 are the low bytes of width and height,
    // and 0x28 means 8 alpha bits with the first row at the top.
    tga[2] = 2;
    tga[12] = tga[14] = 4;
    tga[16] = 32;
    tga[17] = 0x28;
    std::ofstream(path, std::ios::binary).write(tga.data(), std::streamsize(tga.size()));
}

class ParticleKit : public ParticleDevice {
protected:
    void TearDown() override
    {
        // The library is freed while the graphics it draws with still exist, so this comes before
        // the base's TearDown.
        grFreeParticleLibrary();
        ParticleDevice::TearDown();
    }
};

TEST_F(ParticleKit, LoadedEffectDrawsItsParticles)
{
    ASSERT_TRUE(grLoadParticleLibraryFile(PYRO_TEST_LIBRARY_PATH));
    ILibrary* library = grGetParticleLibrary();
    ASSERT_NE(library, nullptr);
    WriteDot(work / "dot.tga");
    std::ofstream(work / "dots.pyro")
        << R"(<pyro version="1"><emitter image="dot.tga" max="20"><emission burst="20"/>)"
           R"(<life value="10"/><size><key value="16"/></size></emitter></pyro>)";
    std::unique_ptr<IEffectFile> file(library->LoadEffectFile("dots.pyro"));
    ASSERT_NE(file, nullptr) << library->GetLastErrorText();
    file->Prepare();
    std::unique_ptr<IEffectInstance> instance(
        file->CreateInstance(file->GetEmitter(0)->GetNumber()));
    instance->Advance(0, 0.05f);
    // The burst of 20 starts at (32, 32) with size 16, so it covers the centre of the screen and
    // leaves the corner black.
    instance->Emit(0, 0.05f, 32, 32, 0, true);
    ASSERT_GT(instance->GetParticleCount(), 0);

    const PixelImage image = Frame([&] {
        grClearRenderTarget(nullptr, 0xFF000000);
        instance->Render();
    });
    EXPECT_TRUE(Near(At(image, 32, 32), {255, 255, 255}));
    EXPECT_TRUE(Near(At(image, 2, 2), {0, 0, 0}));
    // The instance goes before the file it was made from, and both before TearDown frees the
    // library that created them.
    instance.reset();
    file.reset();
}

TEST_F(ParticleKit, WithoutTheKitFileThereIsNoLibrary)
{
    EXPECT_FALSE(grLoadParticleLibraryFile((work / "libpyro.so").string()));
    EXPECT_EQ(grGetParticleLibrary(), nullptr);
    // Freeing must be harmless with no library loaded, and again when TearDown repeats it.
    grFreeParticleLibrary();
}

TEST_F(ParticleKit, FoundBesideTheProgram)
{
    // No path is given here: the engine has to find the library by itself.
    grLoadParticleLibrary();
    EXPECT_NE(grGetParticleLibrary(), nullptr);
}

} // namespace
} // namespace grtest

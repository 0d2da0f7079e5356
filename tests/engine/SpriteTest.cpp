/*
 * Writes generated pictures and sprite descriptions into a work directory, loads them as sprites
 * and checks the registry, the cutting into texture pieces and the drawn pixels. The path is the
 * same in most drawing tests: a picture is written and its spec kept, the sprite is loaded by name
 * and drawn 1:1 into a frame, and that frame is compared with the spec. Loads and releases must
 * balance, because sprites, atlases and textures are counted and the tests check when they go
 * away.
 */
#include "TextureFixture.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CRegularTexture.h"
#include "engine/graphics/CSoftwareAtlasTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/Textures.h"
#include "engine/images/PixelChannel.h"
#include "platform/graphics/GraphicsDevice.h"

#include <set>

namespace grtest {
namespace {

using namespace platform;
using imagetest::EncodePng;
using imagetest::PngSpec;

const BlendState kModulate(0x65010404);

class Sprites : public GrTest {
protected:
    // The base fixture is set up before Init makes the 64 × 64 screen, so a rectangle drawn by
    // these tests has to fit in 64 × 64 to be compared whole.
    void SetUp() override
    {
        GrTest::SetUp();
        Init(64, 64);
    }

    // The returned spec holds the samples that went into the file, so a test can compare drawn
    // pixels with it without reading the PNG back. The picture has no alpha channel, which makes
    // the expected colours independent of blending with the background.
    PngSpec WritePicture(const std::string& name, int width, int height)
    {
        PngSpec spec = Picture(width, height, false);
        WriteWork(name, EncodePng(spec));
        return spec;
    }

    // The sprite's source rectangle drawn 1:1 at the screen's top-left.
    PixelImage Draw(CBaseSprite* sprite, int sourceX, int sourceY, int width, int height,
                    int time = 0)
    {
        // Source and target have the same size, so no scaling or filtering changes the colours;
        // time picks the animation frame.
        return Frame([&] {
            grBlitSpriteInt(kModulate, 0, 0, width, height, sprite, sourceX, sourceY, width, height,
                            0xFFFFFFFF, time);
        });
    }

    // The distinct textures of the first frame.
    static std::set<CBaseTexture*> Textures(CBaseSprite* sprite)
    {
        // A set drops repeats, so its size tells how many textures the pieces share.
        std::set<CBaseTexture*> textures;
        for (const SpritePiece& piece : sprite->frames.at(0)) {
            textures.insert(piece.texture);
        }
        return textures;
    }
};

TEST_F(Sprites, LoadedOnceByNormalisedNameAndCounted)
{
    WritePicture("data/ui/icon.png", 16, 16);
    CBaseSprite* first = grLoadSprite("data/ui/icon.png", nullptr);
    ASSERT_NE(first, nullptr);
    // Capitals and backslashes are folded to the stored lower-case name with forward slashes, so
    // this finds the loaded sprite and adds a reference instead of loading again.
    EXPECT_EQ(grLoadSprite("Data\\UI\\Icon.png", nullptr), first);
    EXPECT_EQ(first->refCount, 2);
    EXPECT_STREQ(first->GetName(), "data/ui/icon.png");
    // One of two references goes, so the registry still has the sprite. The next release frees it,
    // and from then on the pointer must not be followed; the checks look it up by name.
    grReleaseSprite(first);
    EXPECT_EQ(SpriteRegistry::Find("data/ui/icon.png"), first);
    grReleaseSprite(first);
    EXPECT_EQ(SpriteRegistry::Find("data/ui/icon.png"), nullptr);
    EXPECT_EQ(grFindTexture("data/ui/icon.png"), nullptr); // its texture went with it

    EXPECT_EQ(grLoadSprite("data/ui/missing.png", nullptr), nullptr);
    EXPECT_EQ(SpriteRegistry::Find("data/ui/missing.png"), nullptr);
    EXPECT_EQ(grCreateSprite("", nullptr, 0), nullptr);
}

// The warning tells a picture that is there but cannot be read from one
// that is missing, and names the damaged file.
TEST_F(Sprites, ADamagedPictureIsNamedAsDamagedWithItsFile)
{
    // Half of a valid PNG still begins like a PNG but its data breaks off, so the file is found
    // and then fails while being read.
    std::string cut = EncodePng(Picture(16, 16, false));
    cut.resize(cut.size() / 2);
    WriteWork("data/ui/cut.png", cut);
    WriteWork("data/ui/other.jpg", "no picture");
    // The second case asks for a .png where there is just a .jpg of that name: the message begins
    // with the name asked for and ends with the file that was really opened.
    const struct {
        const char* name;
        const char* told; // what the box says, and then the file it names
        const char* file;
    } cases[] = {
        {"data/ui/cut.png", "data/ui/cut.png: Sprite file is damaged: ", "/data/ui/cut.png"},
        {"data/ui/other.png", "data/ui/other.png: Sprite file is damaged: ", "/data/ui/other.jpg"},
        {"data/ui/missing.png", "data/ui/missing.png: Sprite file was not found [OK]", ""},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(grLoadSprite(c.name, nullptr), nullptr) << c.name;
        const std::string told = testing::internal::GetCapturedStderr();
        const size_t at = told.find(c.told);
        ASSERT_NE(at, std::string::npos) << told;
        // The search starts where the message was found, so the file must come after it. Only the
        // end of the path is compared, since the work directory stands before it.
        EXPECT_NE(told.find(std::string(c.file) + " [OK]", at), std::string::npos) << told;
    }
}

TEST_F(Sprites, PowerOfTwoImagesGetATextureSmallOnesShareAnAtlas)
{
    // One picture for each way of storing: 512 × 512 has powers of two on both sides and gets a
    // regular texture, the other two go into an atlas.
    WritePicture("square.png", 512, 512);
    WritePicture("small.png", 300, 200);
    WritePicture("tiny.png", 20, 10);
    CBaseSprite* square = grLoadSprite("square.png", nullptr);
    CBaseSprite* small = grLoadSprite("small.png", nullptr);
    CBaseSprite* tiny = grLoadSprite("tiny.png", nullptr);
    ASSERT_TRUE(square && small && tiny);
    ASSERT_EQ(square->frames.at(0).size(), 1u);
    EXPECT_NE(dynamic_cast<CRegularTexture*>(square->frames[0][0].texture), nullptr);
    ASSERT_EQ(small->frames.at(0).size(), 1u);
    const SpritePiece& piece = small->frames[0][0];
    auto* atlas = dynamic_cast<CSoftwareAtlasTexture*>(piece.texture);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width, 512);
    // The piece sits at 1, not 0, because a border of one texel comes before it; Width() counts
    // the 300 picture columns without the border.
    EXPECT_EQ(piece.borderX, 1);
    EXPECT_EQ(piece.textureLeft, 1);
    EXPECT_EQ(piece.Width(), 300);
    EXPECT_EQ(tiny->frames.at(0).at(0).texture, atlas);
    // Each piece holds one reference on the atlas, so releasing the tiny sprite leaves the one of
    // the small sprite.
    EXPECT_EQ(atlas->GetRefCount(), 2);
    grReleaseSprite(tiny);
    EXPECT_EQ(atlas->GetRefCount(), 1);
    grReleaseSprite(small);
    grReleaseSprite(square);
}

TEST_F(Sprites, LargeImageInChunksDrawsAsItsSource)
{
    // Cut at 510, the width gives 510 + 490 and the height 510 + 10. A full chunk with its border
    // of one on both sides measures 512.
    const PngSpec spec = WritePicture("big.png", 1000, 520);
    CBaseSprite* sprite = grLoadSprite("big.png", nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 1000);
    ASSERT_EQ(sprite->frames.size(), 1u);
    // Chunks of at most 510 × 510: two across, two down.
    ASSERT_EQ(sprite->frames[0].size(), 4u);
    for (const SpritePiece& piece : sprite->frames[0]) {
        EXPECT_LE(piece.Width(), 510);
        EXPECT_LE(piece.Height(), 510);
    }
    EXPECT_EQ(sprite->frames[0][0].texture->slotMap, nullptr); // a full chunk is alone
    // The full chunk has a texture to itself, so the three smaller ones share two.
    EXPECT_EQ(Textures(sprite).size(), 3u);
    // Borders hold the neighbouring chunk's pixels, so filtering at a seam
    // blends the right colours.
    for (size_t i : {1, 2, 3}) {
        const SpritePiece& piece = sprite->frames[0][i];
        int pitch = 0;
        auto* bits = static_cast<const uint8_t*>(grLockTexture(piece.texture, pitch));
        ASSERT_NE(bits, nullptr);
        // This is the border texel diagonally outside the piece's corner. For the chunk at (510,
        // 510) it must show the picture's pixel (509, 509).
        const int tx = piece.textureLeft - 1, ty = piece.textureTop - 1;
        // The mask drops alpha, because SourceArgb reports 0 for a picture without an alpha
        // channel.
        const uint32_t texel = ReadPixel(bits + ty * pitch + tx * 4, 4) & 0xFFFFFF;
        grUnlockTexture(piece.texture);
        // At the picture's outer edge there is no neighbour, so the coordinate is held at 0 and
        // the border repeats the edge pixel.
        EXPECT_EQ(texel, SourceArgb(spec, std::max(piece.x - 1, 0), std::max(piece.y - 1, 0))) << i;
    }
    // Around the corner where the four chunks meet.
    PixelImage image = Draw(sprite, 480, 480, 64, 40);
    EXPECT_EQ(DifferingPixels(image, 0, 0, 64, 40, spec, 480, 480), 0);
    grReleaseSprite(sprite);
}

TEST_F(Sprites, DescriptionCutsNumberedAndMirroredPieces)
{
    // The file numbers 3 and 12 in the description lead to these names: the number is written with
    // two digits behind the sprite's name.
    const PngSpec strip = WritePicture("data/hero_03.png", 128, 16);
    const PngSpec block = WritePicture("data/hero_12.png", 16, 16);
    WritePicture("data/hero.png", 8, 8); // the description wins over the picture
    // A negative w mirrors the piece and makes tx its right end: tx 100 with w -40 takes columns
    // 60 to 99 and draws column 99 first. The size of the sprite comes from sw and sh, not from
    // the pieces.
    WriteWork("data/hero.xml", R"(<?xml version="1.0"?>
<sprite name="hero" a="0" time="100">
<frame>
<piece tx="100" ty="0" w="-40" h="16" z="0" x="0" y="0" sw="64" sh="16" file="3"/>
<piece tx="0" ty="0" w="16" h="16" z="0" x="40" y="0" sw="64" sh="16" file="12"/>
</frame>
<frame>
<piece tx="0" ty="0" w="16" h="16" z="0" x="0" y="0" sw="64" sh="16" file="12"/>
</frame>
</sprite>
)");
    CBaseSprite* hero = grLoadSprite("data/hero.png", nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->width, 64);
    EXPECT_EQ(hero->height, 16);
    EXPECT_EQ(grGetSpriteFrameCount(hero), 2);
    // Two frames of 100 each.
    EXPECT_EQ(grGetSpriteAnimPeriod(hero), 200);
    EXPECT_EQ(grFindTexture("data/hero_03.png"), hero->frames[0][0].texture);
    EXPECT_NE(grFindTexture("data/hero_12.png"), nullptr);
    EXPECT_EQ(grFindTexture("data/hero.png"), nullptr);

    PixelImage image = Draw(hero, 0, 0, 64, 16);
    EXPECT_EQ(DifferingPixels(image, 0, 0, 40, 16, strip, 60, 0, true), 0);
    EXPECT_EQ(DifferingPixels(image, 40, 0, 16, 16, block, 0, 0), 0);
    EXPECT_TRUE(Near(At(image, 60, 8), {0, 0, 0}, 0)); // nothing there
    // Time 150 lies in the second frame, which runs from 100 to 199.
    image = Draw(hero, 0, 0, 64, 16, 150);
    EXPECT_EQ(DifferingPixels(image, 0, 0, 16, 16, block, 0, 0), 0);
    grReleaseSprite(hero);
}

TEST_F(Sprites, BadDescriptionEntriesLeaveTheirPiecesEmpty)
{
    const PngSpec block = WritePicture("data/bad_01.png", 16, 16);
    // The first piece is good. The others fail by a negative file number, by the number 123, by
    // starting left of the picture, by ending at 4 + 16 = 20 in a picture 16 wide, and by lacking
    // attributes.
    WriteWork("data/bad.xml", R"(<?xml version="1.0"?>
<sprite name="bad" a="0" time="50">
<frame>
<piece tx="0" ty="0" w="16" h="16" z="0" x="0" y="0" sw="32" sh="16" file="1"/>
<piece tx="0" ty="0" w="16" h="16" z="0" x="16" y="0" sw="32" sh="16" file="-3"/>
<piece tx="0" ty="0" w="16" h="16" z="0" x="16" y="0" sw="32" sh="16" file="123"/>
<piece tx="-8" ty="0" w="16" h="16" z="0" x="16" y="0" sw="32" sh="16" file="1"/>
<piece tx="4" ty="0" w="16" h="16" z="0" x="16" y="0" sw="32" sh="16" file="1"/>
<piece tx="0" ty="0"/>
</frame>
<frame/>
</sprite>
)");
    CBaseSprite* bad = grLoadSprite("data/bad.png", nullptr);
    ASSERT_NE(bad, nullptr);
    ASSERT_EQ(bad->frames.size(), 2u);
    // A bad entry keeps its place in the frame with a null texture, so the numbering of the pieces
    // stays that of the description and drawing has to skip it.
    ASSERT_EQ(bad->frames[0].size(), 6u);
    EXPECT_NE(bad->frames[0][0].texture, nullptr);
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(bad->frames[0][i].texture, nullptr) << i;
    }
    EXPECT_TRUE(bad->frames[1].empty());
    PixelImage image = Draw(bad, 0, 0, 32, 16);
    EXPECT_EQ(DifferingPixels(image, 0, 0, 16, 16, block, 0, 0), 0);
    EXPECT_TRUE(Near(At(image, 24, 8), {0, 0, 0}, 0));
    grReleaseSprite(bad);
}

TEST_F(Sprites, AnimationCutsBandsAndPicksFramesByTime)
{
    const PngSpec spec = WritePicture("walk.png", 64, 256);
    CBaseSprite* walk = grLoadSprite("walk.png", nullptr);
    ASSERT_NE(walk, nullptr);
    // The 256 rows become four bands of 64, shown for 250 each in a period of 1000.
    grSetSpriteAnimation(walk, 1000, 4);
    EXPECT_EQ(walk->height, 64);
    EXPECT_EQ(grGetSpriteFrameCount(walk), 4);
    // The time wraps at the period and its sign is ignored: -1250 counts as 1250, leaves 250 and
    // gives frame 1.
    const std::pair<int, int> times[] = {{0, 0},     {249, 0},  {250, 1}, {1250, 1},
                                         {-1250, 1}, {-250, 1}, {999, 3}, {-999, 3}};
    for (const auto& [time, frame] : times) {
        EXPECT_EQ(walk->GetFrameIndex(time), frame) << time;
    }
    // 2600 leaves 600 after two periods, which is frame 2, the band starting at row 128.
    PixelImage image = Draw(walk, 0, 0, 64, 64, 2600);
    EXPECT_EQ(DifferingPixels(image, 0, 0, 64, 64, spec, 0, 128), 0);
    grReleaseSprite(walk);
}

TEST_F(Sprites, AfterADeviceLossSpritesComeBackWithTheSamePixels)
{
    const PngSpec atlasPicture = WritePicture("small.png", 40, 24);
    const PngSpec regular = WritePicture("strip.png", 64, 128);
    CBaseSprite* small = grLoadSprite("small.png", nullptr);
    CBaseSprite* strip = grLoadSprite("strip.png", nullptr);
    ASSERT_TRUE(small && strip);
    grSetSpriteAnimation(strip, 400, 2);
    // The loss comes after the animation is set, so both the pixels and the division into frames
    // have to survive without the test loading or setting anything again.
    grGetDevice()->ForceDeviceLoss();
    PixelImage image = Frame([&] {
        grBlitSpriteInt(kModulate, 0, 0, 40, 24, small, 0, 0, 40, 24, 0xFFFFFFFF, 0);
        // Time 300 of 400 falls in the second of two bands, hence row 64 in the comparison below.
        grBlitSpriteInt(kModulate, 0, 24, 64, 40, strip, 0, 0, 64, 40, 0xFFFFFFFF, 300);
    });
    EXPECT_TRUE(small->IsLoaded());
    EXPECT_EQ(DifferingPixels(image, 0, 0, 40, 24, atlasPicture, 0, 0), 0);
    EXPECT_EQ(grGetSpriteFrameCount(strip), 2);
    EXPECT_EQ(DifferingPixels(image, 0, 24, 64, 40, regular, 0, 64), 0);
    grReleaseSprite(small);
    grReleaseSprite(strip);
}

} // namespace
} // namespace grtest

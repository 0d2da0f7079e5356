/*
 * Tests how pieces find room in a shared atlas texture. The slot map divides the texture into
 * cells of 8 × 8 pixels and knows which are taken; the atlas asks it for a block, records a piece
 * in the sprite and counts a reference for it. Releasing a piece frees its cells and that
 * reference, and the last reference deletes the atlas. Pixels are copied in separately, after a
 * piece has its place.
 */
#include "GrFixture.h"

#include "engine/graphics/CSoftwareAtlasTexture.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Textures.h"
#include "engine/images/PixelChannel.h"

namespace grtest {
namespace {

using platform::Rect;

// Cells of an 8 × 8-cell map taken by the given blocks (col, row, cols, rows).
gTextureSlotMap MapWith(std::initializer_list<std::array<int, 4>> blocks)
{
    gTextureSlotMap map(8, 8);
    for (const auto& b : blocks) {
        // Occupy takes pixel edges with right and bottom exclusive, hence the factor 8 and the
        // sums.
        map.Occupy(b[0] * 8, b[1] * 8, (b[0] + b[2]) * 8, (b[1] + b[3]) * 8);
    }
    return map;
}

TEST(TextureSlotMap, FirstFitScansRowsThenColumns)
{
    struct Case {
        const char* what;
        gTextureSlotMap map;
        Rect wanted; // a size at some place
        bool found;
        int left, top; // where it goes
    };
    // Sizes are rounded up to whole cells: 17 × 9 pixels need 3 × 2 cells. With three columns
    // taken, the next place starts at 3 × 8 = 24. In the case with too few cells, 64 - 48 - 6 = 10
    // are free where 16 are needed.
    Case cases[] = {
        {"empty map: top-left", MapWith({}), {40, 40, 57, 49}, true, 0, 0},
        {"left part of the top rows taken", MapWith({{0, 0, 3, 2}}), {0, 0, 16, 16}, true, 24, 0},
        {"top rows full: next row", MapWith({{0, 0, 8, 1}}), {0, 0, 64, 8}, true, 0, 8},
        // 16 cells free, in fragments of 2 × 8: no 4 × 4 block.
        {"fragments",
         MapWith({{0, 0, 2, 8}, {4, 0, 2, 8}, {0, 0, 8, 4}, {6, 4, 2, 4}}),
         {0, 0, 32, 32},
         false,
         0,
         0},
        {"too few free cells", MapWith({{0, 0, 8, 6}, {0, 6, 3, 2}}), {0, 0, 32, 32}, false, 0, 0},
        {"wider than the map", MapWith({}), {0, 0, 72, 8}, false, 0, 0},
    };
    for (Case& c : cases) {
        // FindFree moves the rectangle it is given, so it works on a copy and the wanted size
        // stays for comparison.
        Rect rect = c.wanted;
        EXPECT_EQ(c.map.FindFree(rect), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(rect.left, c.left) << c.what;
            EXPECT_EQ(rect.top, c.top) << c.what;
            EXPECT_EQ(rect.right - rect.left, c.wanted.right - c.wanted.left) << c.what;
            EXPECT_EQ(rect.bottom - rect.top, c.wanted.bottom - c.wanted.top) << c.what;
        }
    }
}

TEST(TextureSlotMap, OccupyAndVacateCountCellsOnceAndStayInside)
{
    // Counting starts at 64 free cells, and a cell must change the count just when its state
    // changes. Otherwise the overlapping calls below would make the count drift away from the map.
    gTextureSlotMap map(8, 8);
    map.Occupy(0, 0, 9, 8);  // two cells: a partly covered cell counts
    map.Occupy(8, 0, 16, 8); // already taken
    EXPECT_EQ(map.FreeCells(), 62);
    map.Occupy(-100, 60, 1000, 1000); // clipped to the bottom row
    EXPECT_EQ(map.FreeCells(), 62 - 8);
    map.Vacate(0, 0, 64, 64);
    EXPECT_EQ(map.FreeCells(), 64);
    EXPECT_FALSE(map.IsBlockUsed(0, 0, 8, 8));
}

class TextureAtlas : public GrTest {
protected:
    void SetUp() override
    {
        GrTest::SetUp();
        Init(64, 64);
        atlas = grCreateAtlasTexture(64, 64, &gGraphics.formats.fullAlpha);
        ASSERT_NE(atlas, nullptr);
        // The map must match the texture: 8 cells of 8 pixels are its 64.
        atlas->slotMap = std::make_unique<gTextureSlotMap>(8, 8);
        // Without this reference the atlas would be deleted as soon as its last piece is released,
        // and the tests could not look at it afterwards.
        atlas->AddRef(); // the test's own reference
    }
    void TearDown() override
    {
        // The pieces point at the atlas, so they are dropped while the graphics still exist; the
        // sprite itself outlives the base class's TearDown.
        sprite.frames.clear();
        GrTest::TearDown();
    }

    CSoftwareAtlasTexture* atlas = nullptr;
    CBaseSprite sprite;
};

TEST_F(TextureAtlas, PiecesTakeFirstFreeBlocksAndReleaseFreesThem)
{
    // 14 × 6 with a border of 1: 16 × 8 pixels, two cells.
    ASSERT_TRUE(atlas->Place(0, -1, sprite, nullptr, 2, 3, 16, 9, 1, 1, true));
    // 30 × 30 with its border is 32 × 32, or 16 cells. The -1 puts the piece behind those the
    // frame already has.
    ASSERT_TRUE(atlas->Place(0, -1, sprite, nullptr, 0, 0, 30, 30, 1, 1, true));
    ASSERT_EQ(sprite.frames.size(), 1u);
    ASSERT_EQ(sprite.frames[0].size(), 2u);
    const SpritePiece& first = sprite.frames[0][0];
    EXPECT_EQ(first.x, 2);
    EXPECT_EQ(first.y, 3);
    EXPECT_EQ(first.textureLeft, 1);
    EXPECT_EQ(first.textureTop, 1);
    EXPECT_EQ(first.textureRight, 15);
    EXPECT_EQ(first.textureBottom, 7);
    const SpritePiece& second = sprite.frames[0][1];
    EXPECT_EQ(second.textureLeft, 17); // after the first piece's two cells
    EXPECT_EQ(second.textureTop, 1);
    // The test's reference and one for each of the two pieces.
    EXPECT_EQ(atlas->GetRefCount(), 3);
    EXPECT_EQ(atlas->slotMap->FreeCells(), 64 - 2 - 16);

    // 40 × 40 fits nowhere beside them, and in the big piece's place once
    // that is released.
    EXPECT_FALSE(atlas->Place(1, 0, sprite, nullptr, 0, 0, 38, 38, 1, 1, true));
    // The rectangle includes the border: the piece's pixels start at 17, its block at 16. Passing
    // the piece's own edges would describe a different area.
    atlas->ReleasePiece({16, 0, 48, 32});
    EXPECT_EQ(atlas->GetRefCount(), 2);
    // 38 + 2 = 40 pixels need 5 × 5 cells. The freed block of 4 × 4 and the empty cells around it
    // now give that room at column 2.
    ASSERT_TRUE(atlas->Place(1, 0, sprite, nullptr, 0, 0, 38, 38, 1, 1, true));
    EXPECT_EQ(sprite.frames[1][0].textureLeft, 17);
    EXPECT_EQ(sprite.frames[1][0].textureTop, 1);
    atlas->ReleasePiece({0, 0, 16, 8});
    atlas->ReleasePiece({16, 0, 56, 40});
    EXPECT_EQ(atlas->slotMap->FreeCells(), 64);
    EXPECT_EQ(atlas->GetRefCount(), 1);
}

TEST_F(TextureAtlas, LastReferenceDeletesTheAtlas)
{
    ASSERT_TRUE(atlas->Place(0, 0, sprite, nullptr, 0, 0, 8, 8, 0, 0, true));
    EXPECT_EQ(grGetTextureCacheSize(), 64u * 64u * 4u);
    // The piece's reference still keeps the atlas. Releasing the piece then deletes it, so the
    // pointer must not be used after that; the cache size, 16384 bytes before, shows the result.
    atlas->Release();
    atlas->ReleasePiece({0, 0, 8, 8});
    EXPECT_EQ(grGetTextureCacheSize(), 0u); // gone from the cache list
    sprite.frames.clear();
}

TEST_F(TextureAtlas, PixelsGoInWithTheirBorderRepeatingTheEdges)
{
    ASSERT_TRUE(atlas->Place(0, 0, sprite, nullptr, 0, 0, 2, 2, 1, 1, true));
    const SpritePiece& piece = sprite.frames[0][0];
    // The bytes are red, green, blue and alpha. The first pixel, 10, 20, 30, 40, becomes
    // 0x280A141E, with alpha on top.
    const uint8_t pixels[] = {10, 20,  30,  40,  50,  60,  70,  80, //
                              90, 100, 110, 120, 130, 140, 150, 160};
    grCopyPixelsToAtlas(atlas, piece, pixels);
    int pitch = 0;
    auto* bits = static_cast<const uint8_t*>(grLockTexture(atlas, pitch));
    ASSERT_NE(bits, nullptr);
    auto at = [&](int x, int y) { return ReadPixel(bits + y * pitch + x * 4, 4); };
    // A8R8G8B8 words of the four source pixels.
    const uint32_t p00 = 0x280A141E, p10 = 0x50323C46, p01 = 0x785A646E, p11 = 0xA0828C96;
    // The 2 × 2 picture with a border of one fills 4 × 4 texels. Every edge pixel is repeated
    // outwards, so each source pixel covers a 2 × 2 block.
    const uint32_t expected[4][4] = {
        {p00, p00, p10, p10}, {p00, p00, p10, p10}, {p01, p01, p11, p11}, {p01, p01, p11, p11}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(at(x, y), expected[y][x]) << x << ", " << y;
        }
    }
    EXPECT_EQ(at(4, 0), 0u); // nothing beyond the border
    grUnlockTexture(atlas);
}

} // namespace
} // namespace grtest

/*
 * Checks what the engine's drawing calls put on the screen and how many device draws they take.
 * Quads and sprite pieces gather in a batch, which goes out when texture, blend state or clip
 * rectangle changes, when it is full, or when the scene ends; tests that count batched draws
 * therefore end the scene before they read DrawCalls. Frame runs the drawing and returns the
 * picture for checks at single pixels. RenderContext supplies a 64 × 64 screen, and RenderSprite
 * adds a sprite split over two textures.
 */
#include "GrFixture.h"

#include "engine/graphics/CornerColors.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"

namespace grtest {
namespace {

using namespace platform;

// These colours are ARGB with alpha in the top byte, while the expected pixels are given as red,
// green and blue.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kArgbRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kPlain = 0xFFFFFFFF; // untinted vertex colour


class RenderContext : public GrTest {
protected:
    void SetUp() override
    {
        GrTest::SetUp();
        Init(64, 64);
    }

    // A quad of one vertex colour through the batch, untextured.
    static void Quad(float x, float y, float size, uint32_t colour, const BlendState& state)
    {
        // The corners go row by row: top left, top right, bottom left, bottom right. Going round
        // the quad instead would cross it.
        const sVertexXYZDST1 quad[4] = {{x, y, 0, colour, 0, 0, 0},
                                        {x + size, y, 0, colour, 0, 0, 0},
                                        {x, y + size, 0, colour, 0, 0, 0},
                                        {x + size, y + size, 0, colour, 0, 0, 0}};
        grBatchTriangles(quad, kPrimQuadList, 1, state, nullptr, nullptr);
    }
};

TEST_F(RenderContext, FilledRectangleInItsColour)
{
    PixelImage image = Frame([] { grFillRect(10, 20, 30, 40, 0xFF3366CC); });
    // The left and top edges belong to the rectangle, the right and bottom ones do not: 29 and 39
    // are the last column and row filled.
    EXPECT_TRUE(Near(At(image, 10, 20), {0x33, 0x66, 0xCC}, 0));
    EXPECT_TRUE(Near(At(image, 29, 39), {0x33, 0x66, 0xCC}, 0));
    EXPECT_TRUE(Near(At(image, 30, 30), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 20, 19), {0, 0, 0}, 0));
}

TEST_F(RenderContext, AdditiveAndAlphaBlending)
{
    struct Case {
        uint32_t packed;
        Rgb expected; // half-transparent red over grey 64
    };
    // Alpha 0x80 is 128 of 255, so the red adds about 128. Added to grey 64 that is 192; with
    // inverse source alpha the grey keeps about half, giving 128 + 32 = 160 in red and 32 in the
    // others. The blend codes are the top byte of the packed state.
    const Case cases[] = {
        {0x25010404, {64 + 128, 64, 64}}, // source alpha, destination one
        {0x65010404, {160, 32, 32}},      // source alpha, inverse source alpha
        {0x00010404, {255, 0, 0}},        // off: the source replaces
    };
    for (const Case& c : cases) {
        PixelImage image = Frame([&] {
            grFillRect(0, 0, 64, 64, 0xFF404040);
            Quad(8, 8, 16, 0x80FF0000, BlendState(c.packed));
        });
        EXPECT_TRUE(Near(At(image, 16, 16), c.expected)) << std::hex << c.packed;
        // This pixel lies outside the quad, which ends at 24, and keeps the grey.
        EXPECT_TRUE(Near(At(image, 40, 40), {64, 64, 64}, 0));
    }
}

TEST_F(RenderContext, ClipRectangleCutsAQuad)
{
    PixelImage image = Frame([] {
        grSetClipRect(10, 10, 30, 30);
        grFillRect(0, 0, 64, 64, kWhite);
        // Right left of left: ignored.
        grSetClipRect(40, 0, 20, 64);
    });
    // The clip rectangle has its right and bottom edges outside, like a filled one: 10 and 29 are
    // white, 30 is not.
    EXPECT_TRUE(Near(At(image, 5, 5), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 10, 10), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(image, 29, 29), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(image, 30, 20), {0, 0, 0}, 0));
    int left = 0, top = 0, right = 0, bottom = 0;
    // The viewport read back is still the first rectangle, so the rejected one left no trace.
    grGetViewport(left, top, right, bottom);
    EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{10, 10, 30, 30}));
}

TEST_F(RenderContext, ClipRectangleInVirtualUnitsOnALetterboxedScreen)
{
    // The height sets the scale, 96 / 64 = 1.5. The picture is then 64 * 1.5 = 96 pixels wide, and
    // the remaining 96 are split into two bars.
    ResizeBackBuffer(192, 96); // scale 1.5, bars of 48 pixels
    PixelImage image = Frame([] {
        grSetClipRect(-10, 16, 32, 48); // clamped to the virtual screen
        grFillRect(0, 0, 64, 64, kWhite);
    });
    // The checks are in pixels of the back buffer. Clamped, the clip runs from 0 to 32 across,
    // which is 48 to 48 + 32 * 1.5 = 96, and from 16 to 48 down, which is 24 to 72.
    EXPECT_TRUE(Near(At(image, 47, 40), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 48, 24), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(image, 95, 71), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(image, 96, 40), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 60, 23), {0, 0, 0}, 0));
}

TEST_F(RenderContext, BlitsOfOneTextureJoinOneDrawAndChangesFlush)
{
    auto atlas = MakeTexture(32, 32, {kArgbRed, kGreen});
    auto other = MakeTexture(32, 32, {kBlue});
    CBaseSprite sprite;
    sprite.width = sprite.height = 32;
    // One frame made of one piece that covers the whole texture. The piece refers to the texture
    // without owning it, so atlas must outlive the drawing.
    sprite.frames = {{WholePiece(atlas.get(), 0, 0)}};
    CBaseSprite otherSprite;
    otherSprite.width = otherSprite.height = 32;
    otherSprite.frames = {{WholePiece(other.get(), 0, 0)}};
    struct Case {
        const char* what;
        std::function<void()> draw;
        uint64_t draws;
    };
    // Each case draws in a scene of its own. The first stays with one texture and one state though
    // it takes different parts of the atlas, so it needs one draw; each of the others has one
    // change between two blits and needs two.
    const Case cases[] = {
        {"three pieces of one atlas",
         [&] {
             grBlitSpriteInt(kModulate, 0, 0, 16, 32, &sprite, 0, 0, 16, 32, kPlain, 0);
             grBlitSpriteInt(kModulate, 16, 0, 16, 32, &sprite, 16, 0, 16, 32, kPlain, 0);
             grBlitSpriteInt(kModulate, 32, 0, 32, 32, &sprite, 0, 0, 32, 32, kPlain, 0);
         },
         1},
        {"another texture",
         [&] {
             grBlitSpriteInt(kModulate, 0, 0, 32, 32, &sprite, 0, 0, 32, 32, kPlain, 0);
             grBlitSpriteInt(kModulate, 32, 0, 32, 32, &otherSprite, 0, 0, 32, 32, kPlain, 0);
         },
         2},
        {"another state",
         [&] {
             grBlitSpriteInt(kModulate, 0, 0, 32, 32, &sprite, 0, 0, 32, 32, kPlain, 0);
             grBlitSpriteInt(BlendState(0x25010404), 32, 0, 32, 32, &sprite, 0, 0, 32, 32, kPlain,
                             0);
         },
         2},
        {"a clip rectangle between",
         [&] {
             grBlitSpriteInt(kModulate, 0, 0, 32, 32, &sprite, 0, 0, 32, 32, kPlain, 0);
             // This rectangle is the whole screen and cuts nothing, yet setting it still sends the
             // batch first.
             grSetClipRect(0, 0, 64, 64);
             grBlitSpriteInt(kModulate, 32, 0, 32, 32, &sprite, 0, 0, 32, 32, kPlain, 0);
         },
         2},
    };
    for (const Case& c : cases) {
        // The scene is opened and ended by hand here instead of through Frame, so that the counter
        // covers just the case's own drawing. grEndScene sends the quads still waiting; without it
        // the last draw would be missing from the count.
        ASSERT_TRUE(grRestoreDevice());
        const uint64_t before = DrawCalls();
        c.draw();
        grEndScene();
        EXPECT_EQ(DrawCalls() - before, c.draws) << c.what;
    }
}

TEST_F(RenderContext, BatchFlushesAtItsLimitsAndWrapsItsStream)
{
    struct Case {
        int quads;
        uint64_t draws;
    };
    // 511 quads fill a batch (2,044 vertices); the stream then starts over.
    for (const Case& c : {Case{511, 1}, Case{512, 2}, Case{1100, 3}}) {
        uint64_t before = 0;
        PixelImage image = Frame([&] {
            // Taken inside the frame, so that draws made in preparing it do not count.
            before = DrawCalls();
            for (int q = 0; q < c.quads; ++q) {
                // The last quad alone is green, at the bottom right.
                const bool last = q == c.quads - 1;
                // The white quads stay in the top rows, with x from 0 to 47 and a width of 16. The
                // green one comes last, so it shows only if the final batch is sent and reads its
                // own vertices after the stream has started over.
                Quad(last ? 48.0f : float(q % 48), last ? 48.0f : 0.0f, 16, last ? kGreen : kWhite,
                     kModulate);
            }
            // Sends the last, partly filled batch before the counter is read.
            grEndScene();
        });
        EXPECT_EQ(DrawCalls() - before, c.draws) << c.quads;
        EXPECT_TRUE(Near(At(image, 56, 56), {0, 255, 0}, 0)) << c.quads;
        EXPECT_TRUE(Near(At(image, 8, 8), {255, 255, 255}, 0)) << c.quads;
    }
}

// The arrays the drawing fills start zeroed, so z stays 0 and unset
// colours are transparent.
TEST(VertexArray, HoldsItsCountOfZeroedVertices)
{
    const sVertexArrayTemplate<sVertexXYZDST2> vertices(5);
    ASSERT_EQ(vertices.count, 5u);
    for (uint32_t i = 0; i < vertices.count; ++i) {
        const sVertexXYZDST2& v = vertices.vertices[i];
        EXPECT_TRUE(v.x == 0 && v.y == 0 && v.z == 0 && v.diffuse == 0 && v.specular == 0 &&
                    v.u0 == 0 && v.v0 == 0 && v.u1 == 0 && v.v1 == 0)
            << i;
    }
}

// Two pieces side by side on two textures: red left, blue right.
class RenderSprite : public RenderContext {
protected:
    // Each piece is 16 × 16 and the second sits at x 16, so together they fill the sprite's 32 ×
    // 16.
    void SetUp() override
    {
        RenderContext::SetUp();
        red = MakeTexture(16, 16, {kArgbRed});
        blue = MakeTexture(16, 16, {kBlue});
        sprite.width = 32;
        sprite.height = 16;
        sprite.frames = {{WholePiece(red.get(), 0, 0), WholePiece(blue.get(), 16, 0)}};
    }

    // The sprite's pieces point to these textures, so they have to live as long as the sprite is
    // drawn.
    std::unique_ptr<CBaseTexture> red;
    std::unique_ptr<CBaseTexture> blue;
    CBaseSprite sprite;
};

TEST_F(RenderSprite, BlitDrawsEachPieceWithItsTexture)
{
    uint64_t draws = 0;
    PixelImage image = Frame([&] {
        const uint64_t before = DrawCalls();
        // Target place and size come first, then the sprite, then the part of it to show. 32 × 16
        // drawn on 64 × 32 doubles everything, and the seam between the pieces falls on x 32.
        grBlitSpriteInt(kModulate, 0, 0, 64, 32, &sprite, 0, 0, 32, 16, kPlain, 0);
        grEndScene();
        draws = DrawCalls() - before;
    });
    // The pieces have different textures and cannot share a draw.
    EXPECT_EQ(draws, 2u);
    EXPECT_TRUE(Near(At(image, 2, 2), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 29, 29), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 34, 2), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 62, 29), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 32, 40), {0, 0, 0}, 0));
}

TEST_F(RenderSprite, NegativeWidthMirrorsInTheSameRectangle)
{
    // The width of -64 mirrors the picture but still fills 0 to 64, not the space left of 0. The
    // pieces change sides, so blue is now on the left.
    PixelImage image =
        Frame([&] { grBlitSpriteInt(kModulate, 0, 0, -64, 32, &sprite, 0, 0, 32, 16, kPlain, 0); });
    EXPECT_TRUE(Near(At(image, 2, 2), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 62, 2), {255, 0, 0}));
}

TEST_F(RenderSprite, SourceRectangleChoosesThePiecesAndMustLieInside)
{
    PixelImage image = Frame([&] {
        // Columns 8 to 24 straddle both pieces.
        grBlitSpriteInt(kModulate, 0, 0, 32, 16, &sprite, 8, 0, 16, 16, kPlain, 0);
        // One column past the sprite: nothing.
        grBlitSpriteInt(kModulate, 0, 32, 32, 16, &sprite, 17, 0, 16, 16, kPlain, 0);
    });
    // The 16 source columns are stretched to 32 pixels. The seam at column 16 is 8 into the part
    // shown and lands on x 16, so 8 is red and 24 blue.
    EXPECT_TRUE(Near(At(image, 8, 8), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 24, 8), {0, 0, 255}));
    // Columns 17 to 33 reach past the width of 32, and the whole blit is dropped instead of being
    // cut to fit.
    EXPECT_TRUE(Near(At(image, 16, 40), {0, 0, 0}, 0));
}

TEST_F(RenderSprite, PartOfAFlippedPieceShowsItsMirroredTexels)
{
    // Texels red, green, blue, white from left to right, shown mirrored.
    auto bands = MakeTexture(32, 8, {kArgbRed, kGreen, kBlue, kWhite});
    CBaseSprite flipped;
    flipped.width = 32;
    flipped.height = 8;
    SpritePiece piece = WholePiece(bands.get(), 0, 0);
    // The piece is shown mirrored, so the sprite's columns 0 to 8 come from the texture's last
    // band and 8 to 16 from the one before it.
    piece.flipX = 1;
    flipped.frames = {{piece}};
    PixelImage image = Frame([&] {
        grBlitSpriteInt(kModulate, 0, 0, 32, 32, &flipped, 0, 0, 8, 8, kPlain, 0);
        grBlitSpriteInt(kModulate, 32, 0, 32, 32, &flipped, 8, 0, 8, 8, kPlain, 0);
    });
    // The first blit shows white and the second blue. Red and green here would mean that the part
    // was cut from the texture without regard to the flip.
    EXPECT_TRUE(Near(At(image, 16, 16), {255, 255, 255}));
    EXPECT_TRUE(Near(At(image, 48, 16), {0, 0, 255}));
}

TEST_F(RenderSprite, QuadrilateralIsCutAtThePieceEdges)
{
    // Screen corners and sprite corners are both listed going round from the top left, and each
    // screen corner takes the sprite point at the same position in the list.
    PixelImage image = Frame([&] {
        // A parallelogram leaning right by 16 pixels over its height.
        grDrawSprite(kModulate, {grPoint{0, 0}, {32, 0}, {48, 32}, {16, 32}}, &sprite,
                     {grPoint{0, 0}, {32, 0}, {32, 16}, {0, 16}}, {kPlain, kPlain, kPlain, kPlain},
                     {0, 0, 0, 0}, 0);
    });
    // The slant moves each row right by half its y. In row 2 the seam is near 16 + 1 = 17, so 4 is
    // red and 20 blue; in row 29 it is near 16 + 14.5, so 20 is red and 36 blue, and 4 lies left
    // of the shape.
    EXPECT_TRUE(Near(At(image, 4, 2), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 20, 2), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 20, 29), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 36, 29), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 4, 29), {0, 0, 0}, 0));
}

TEST(GrCornerColors, InterpolationInStepsOf256)
{
    // (0, 0) gives the first corner and (1, 1) the third, so the corners go round the rectangle.
    const grCornerColors corners = {0xFF000000, 0xFFFF0000, 0xFFFFFFFF, 0xFF0000FF};
    EXPECT_EQ(InterpolateCornerColors(corners, 0.0f, 0.0f), 0xFF000000u);
    EXPECT_EQ(InterpolateCornerColors(corners, 1.0f, 1.0f), 0xFFFFFFFFu);
    // (0 + 255 + 255 + 0) / 4 red, (0 + 0 + 255 + 255) / 4 blue, rounded down.
    EXPECT_EQ(InterpolateCornerColors(corners, 0.5f, 0.5f), 0xFF7F3F7Fu);
    // Half of 255 is 127.5 and becomes 0x7F in both directions, so the result is rounded down
    // whether the channel rises or falls. A factor of 1 reaches the end colour exactly.
    EXPECT_EQ(LerpColor(0xFF000000, 0xFFFFFFFF, 0.5f), 0xFF7F7F7Fu);
    EXPECT_EQ(LerpColor(0xFFFFFFFF, 0xFF000000, 0.5f), 0xFF7F7F7Fu);
    EXPECT_EQ(LerpColor(0x00000010, 0x00000020, 1.0f), 0x00000020u);
}

TEST_F(RenderContext, PolygonsBeyondOneBatchDrawInSeveral)
{
    // 700 triangles: 698 white over the whole screen, then a green square in
    // the bottom-right corner from the last two.
    std::vector<float> points = {0, 0, 64, 0, 0, 64, 64, 64, 48, 48, 64, 48, 48, 64, 64, 64};
    std::vector<uint32_t> colours = {kWhite, kWhite, kWhite, kWhite,
                                     kGreen, kGreen, kGreen, kGreen};
    // The indices are 16 bits wide, three to a triangle.
    std::vector<uint16_t> indices;
    // The first corner alternates between the two top ones, and points 2 and 3 are the bottom
    // corners. The pixel at (40, 60) checked below lies in both triangles.
    for (int t = 0; t < 698; ++t) {
        indices.insert(indices.end(), {uint16_t(t % 2), 2, 3});
    }
    // Two triangles sharing the edge from 5 to 6 make the green square.
    indices.insert(indices.end(), {4, 5, 6, 6, 5, 7});
    uint64_t draws = 0;
    PixelImage image = Frame([&] {
        const uint64_t before = DrawCalls();
        grDrawPolygons(kModulate, 8, points.data(), colours.data(), 700, indices.data());
        grEndScene();
        draws = DrawCalls() - before;
    });
    // 700 triangles have 2,100 corners, more than fit in one batch. The green square comes last in
    // the list, so it also shows that the second part is drawn, and after the first.
    EXPECT_EQ(draws, 2u);
    EXPECT_TRUE(Near(At(image, 60, 60), {0, 255, 0}, 0));
    EXPECT_TRUE(Near(At(image, 40, 60), {255, 255, 255}, 0));
}

TEST_F(RenderContext, PolygonInputOutsideItsLimitsDrawsNothing)
{
    const float points[] = {0, 0, 64, 0, 0, 64, 64, 64};
    const uint32_t colours[] = {kWhite, kWhite, kWhite, kWhite};
    // Four points have the indices 0 to 3, so 4 is one too many and the whole call is refused.
    const uint16_t badIndex[] = {0, 1, 4};
    // Two floats for each of 2,049 points. Without indices they would form a strip of 2,049 - 2 =
    // 2,047 triangles, but the number of points is over the limit.
    std::vector<float> many(2 * 2049, 0.0f);
    std::vector<uint32_t> manyColours(2049, kWhite);
    uint64_t before = 0;
    PixelImage image = Frame([&] {
        before = DrawCalls();
        grDrawPolygons(kModulate, 4, points, colours, 1, badIndex);
        grDrawPolygons(kModulate, 2049, many.data(), manyColours.data(), 2047, nullptr);
        // Anything wrongly left in the batch would be sent here and counted.
        grEndScene();
    });
    EXPECT_EQ(DrawCalls(), before);
    EXPECT_TRUE(Near(At(image, 10, 10), {0, 0, 0}, 0));
}

TEST_F(RenderContext, StripOfPointsDrawsAtOnce)
{
    const float points[] = {0, 0, 32, 0, 0, 32, 32, 32};
    const uint32_t colours[] = {kArgbRed, kArgbRed, kArgbRed, kArgbRed};
    uint64_t draws = 0;
    PixelImage image = Frame([&] {
        const uint64_t before = DrawCalls();
        // With no indices the points form a strip, so four of them make two triangles and a 32 ×
        // 32 square.
        grDrawPolygons(kModulate, 4, points, colours, 2, nullptr);
        // The count is read without ending the scene first: the strip does not wait in the batch.
        draws = DrawCalls() - before;
    });
    EXPECT_EQ(draws, 1u);
    EXPECT_TRUE(Near(At(image, 16, 16), {255, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 40, 16), {0, 0, 0}, 0));
}

TEST_F(RenderContext, MeshTakesTheTextureOfTheSpritesOnlyPiece)
{
    auto bands = MakeTexture(32, 32, {kArgbRed, kBlue});
    CBaseSprite sprite;
    sprite.width = sprite.height = 32;
    sprite.frames = {{WholePiece(bands.get(), 0, 0)}};
    const float points[] = {0, 0, 64, 0, 0, 64, 64, 64};
    const uint32_t colours[] = {kPlain, kPlain, kPlain, kPlain};
    // The coordinates go from 0 to 1 over the piece, which here is the whole texture. Stretched
    // over 64 pixels, its red half ends at x 32.
    const float texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
    // The two triangles share the edge from point 1 to point 2.
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    PixelImage image =
        Frame([&] { grDrawMesh(kModulate, &sprite, 4, points, colours, texCoords, 2, indices); });
    EXPECT_TRUE(Near(At(image, 8, 32), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 56, 32), {0, 0, 255}));
}

TEST_F(RenderContext, TransformStackRestoresAndIgnoresSlips)
{
    Matrix shifted;
    // The last row of the matrix holds the translation, so this moves drawing 16 to the right.
    shifted.m[3][0] = 16.0f;
    PixelImage image = Frame([&] {
        // A default matrix changes nothing. It is set first so that the push saves a known
        // transform.
        grSetTransform(Matrix{});
        grPushTransform();
        grMultTransform(shifted);
        grFillRect(0, 0, 8, 8, kArgbRed);
        grPopTransform();
        grFillRect(0, 16, 8, 24, kGreen);
        // A pop of the empty stack changes nothing.
        grSetTransform(shifted);
        grPopTransform();
        grFillRect(0, 32, 8, 40, kBlue);
    });
    // The red rectangle at 0 to 8 appears at 16 to 24. The green one, drawn after the pop, is back
    // at the left edge, and the blue one is shifted again because the pop on the empty stack left
    // the new transform in force.
    EXPECT_TRUE(Near(At(image, 20, 4), {255, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 4, 4), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 4, 20), {0, 255, 0}, 0));
    EXPECT_TRUE(Near(At(image, 20, 36), {0, 0, 255}, 0));
    EXPECT_EQ(grGetTransform(), shifted);

    // Sixteen levels hold; a seventeenth push is dropped, so sixteen pops
    // bring back the first transform.
    ASSERT_TRUE(grRestoreDevice());
    grSetTransform(Matrix{});
    for (int level = 0; level < 17; ++level) {
        grPushTransform();
        Matrix m;
        // Each level gets its own shift, so the transform that comes back tells which push it
        // belongs to. The first push saves the unshifted matrix and push n the shift of n - 1. Had
        // the seventeenth been kept, sixteen pops would end at a shift of 1.
        m.m[3][0] = float(level + 1);
        grSetTransform(m);
    }
    for (int level = 0; level < 16; ++level) {
        grPopTransform();
    }
    EXPECT_EQ(grGetTransform(), Matrix{});
    grEndScene();
}

} // namespace
} // namespace grtest

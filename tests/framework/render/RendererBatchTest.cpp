/*
 * Checks when the renderer's vertex batch is handed to the engine and what is left waiting
 * afterwards. Count gives the vertices still waiting, DrawCalls the draws that reached the engine,
 * and pixels read back from the frame show that nothing was lost on the way. Flushes come from a
 * full batch, from a change of texture or blend preset, from DrawTriangles or from an explicit
 * Flush.
 */
#include "RendererFixture.h"

#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"

#include <vector>

namespace rendertest {
namespace {

using RendererBatch = RendererTest;

// n vertices of small white triangles at the top-left.
std::vector<RenderVertex> Triangles(int n)
{
    std::vector<RenderVertex> vertices(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The corners repeat as (0, 0), (4, 0), (0, 4), so n should be a multiple of 3 for whole
        // triangles.
        vertices[static_cast<size_t>(i)] = {float(i % 3 == 1) * 4.0f, float(i % 3 == 2) * 4.0f,
                                            Color::White, 0.0f, 0.0f};
    }
    return vertices;
}

TEST_F(RendererBatch, SevenHundredQuadsReachTheEngineAsThreeFlushesOfWholeQuads)
{
    ResourceRef<Image> image = LoadImage("white.tga", 4, 4, Solid(Color::White));
    const auto at = [](int i) {
        // 35 quads to a row and 20 rows; a step of 20 with a size of 10 keeps them apart, so a
        // missing quad shows as black.
        return FloatRect{float(i % 35) * 20.0f + 100.0f, float(i / 35) * 20.0f + 100.0f, 10, 10};
    };
    uint64_t draws = 0;
    int32_t waiting = 0;
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        const uint64_t before = DrawCalls();
        for (int i = 0; i < 700; ++i) {
            r.DrawImageAt(image, at(i), Color::White);
        }
        waiting = r.Count();
        r.Flush();
        // Flush empties the renderer's batch; the engine's own batch has to go out too before the
        // draws are counted.
        grFlushBatch();
        draws = DrawCalls() - before;
    });
    // 334 + 334 quads filled two batches of 2004 vertices; 32 were left.
    EXPECT_EQ(waiting, 32 * 6);
    EXPECT_EQ(draws, 3u);
    // The first and last quads and those on both sides of the two batch boundaries.
    for (int i : {0, 333, 334, 667, 668, 699}) {
        EXPECT_TRUE(grtest::Near(At(frame, int(at(i).x) + 5, int(at(i).y) + 5), {255, 255, 255}))
            << "quad " << i;
    }
}

TEST_F(RendererBatch, ListsSplitBetweenTrianglesWheneverTheBatchIsFull)
{
    struct Case {
        int waiting;
        int added;
        bool throughAddVertices;
        int waitingAfter;
    };
    const Case cases[] = {
        {2001, 9, false, 6}, // one triangle fits, then a flush
        {2001, 9, true, 6},  // AddVertices takes the same path
        {0, 2010, false, 6}, {1998, 12, false, 6},  {3, 4008, false, 3},
        {2004, 3, false, 3}, {2001, 3, true, 2004},
    };
    Draw([&](Renderer& r) {
        for (const Case& c : cases) {
            // Drops what the previous case left, so that Count starts from this case's own number.
            r.Flush();
            r.AddVertices(Triangles(c.waiting).data(), c.waiting);
            ASSERT_EQ(r.Count(), c.waiting);
            const std::vector<RenderVertex> added = Triangles(c.added);
            if (c.throughAddVertices) {
                r.AddVertices(added.data(), c.added);
            } else {
                r.AddTriangles(added.data(), c.added);
            }
            EXPECT_EQ(r.Count(), c.waitingAfter) << c.waiting << " + " << c.added;
        }
    });
}

TEST_F(RendererBatch, OnlyAChangedTextureOrPresetFlushes)
{
    ResourceRef<Image> first = LoadImage("first.tga", 4, 4, Solid(Color::White));
    ResourceRef<Image> second = LoadImage("second.tga", 4, 4, Solid(Color::White));
    const std::vector<RenderVertex> triangle = Triangles(3);
    Draw([&](Renderer& r) {
        r.SetTexture(first);
        r.AddTriangles(triangle.data(), 3);
        r.SetTexture(first);
        EXPECT_EQ(r.Count(), 3);
        r.SetTexture(second);
        EXPECT_EQ(r.Count(), 0);

        r.AddTriangles(triangle.data(), 3);
        // No preset means the default one, which is already in force here, so the triangle keeps
        // waiting.
        r.SetBlendState(nullptr);
        EXPECT_EQ(r.Count(), 3);
        r.SetBlendState(&BlendState::Additive);
        EXPECT_EQ(r.Count(), 0);
        r.AddTriangles(triangle.data(), 3);
        r.SetBlendState(&BlendState::Additive);
        EXPECT_EQ(r.Count(), 3);
        r.SetBlendState(nullptr);
    });
}

TEST_F(RendererBatch, DrawTrianglesUsesTheCallersIndicesAndRefusesMoreThanABatch)
{
    const Color red{255, 0, 0, 255};
    const RenderVertex square[4] = {
        {100, 100, red, 0, 0}, {140, 100, red, 0, 0}, {100, 140, red, 0, 0}, {140, 140, red, 0, 0}};
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    // Its first triangle would cover (310, 310).
    std::vector<RenderVertex> tooMany(Renderer::kBatchVertices + 3, {300, 300, red, 0, 0});
    tooMany[1].x = 400;
    tooMany[2].y = 400;
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // These three are waiting when DrawTriangles is called; the count of 0 shows that they
        // were flushed and that the square was not queued.
        r.AddTriangles(Triangles(3).data(), 3);
        r.DrawTriangles(square, 4, indices, 6);
        EXPECT_EQ(r.Count(), 0);
        // The vertex count alone gets the call refused, as the indices name just the first four
        // vertices.
        r.DrawTriangles(tooMany.data(), int32_t(tooMany.size()), indices, 6);
        EXPECT_EQ(r.Count(), 0);
    });
    // (120, 130) lies beyond the diagonal from (140, 100) to (100, 140), so the second index
    // triple must have been used.
    EXPECT_TRUE(grtest::Near(At(frame, 120, 130), {255, 0, 0}));
    EXPECT_TRUE(grtest::Near(At(frame, 310, 310), {0, 0, 0}));
}

} // namespace
} // namespace rendertest

// The water surface: its step clock, the integer wave simulation, the cut of
// its triangle list and the mesh it draws.
#include "../support/LevelFixture.h"

#include "environment/WaterSurface.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"

#include <gtest/gtest.h>

namespace leveltest {
namespace {

using Surface = Game::WaterSurface;

// Drives the surface through its public state: the tests write heights or the step clock, call
// Update and read the heights, vertices and counts that follow. Update takes the time off
// stepClock and runs a step, worth 0.25, for as long as the clock is below zero; Draw then blends
// the last two generations into displayHeights and bends the texture coordinates by their slope.
// Heights and vertices share one row-major order, so an index made here serves both. The grid is
// 88 columns by 71 rows.
size_t Cell(int32_t column, int32_t row)
{
    return size_t(row * Surface::kGridColumns + column);
}

// Counts the steps; may drop the one count on the surface at its first step.
class StepWatcher : public __BaseClass__ {
public:
    void OnStep(Handle surface)
    {
        // Once nothing is held the surface is compared with itself, so the identity check counts
        // just for the first step of a watcher that was given a handle.
        EXPECT_EQ(surface.Get(), held ? held.Get() : surface.Get());
        held.Release();
        ++steps;
    }
    void Watch(Surface& surface)
    {
        surface.stepListener = Delegate(ownIndex, &StepWatcher::OnStep);
    }

    int steps = 0;
    HandleOf<Surface> held;
};

TEST(WaterSurface, StepsRunEveryQuarterSecondOfGameTime)
{
    struct Case {
        float firstDt, dt;
        int steps;
        float clockAfter;
    };
    // A fresh clock stands at 0: the first Update runs a step at once.
    for (const Case& c : {Case{0.0f, 10.0f, 40, 0.0f}, Case{0.0f, 0.5f, 2, 0.0f},
                          Case{0.0f, 0.0f, 0, 0.0f}, Case{0.1f, 0.15f, 1, 0.2f}}) {
        HandleOf<Surface> surface = Surface::Create();
        HandleOf<StepWatcher> watcher = New<StepWatcher>();
        // Despite its name, firstDt is the clock's starting value. With 0.1 and a dt of 0.15 the
        // clock falls to -0.05, one step runs, and 0.2 is left.
        surface->stepClock = c.firstDt;
        watcher->Watch(*surface);
        surface->Update(c.dt);
        EXPECT_EQ(watcher->steps, c.steps) << c.dt;
        EXPECT_NEAR(surface->stepClock, c.clockAfter, 1e-6f) << c.dt;
    }
}

TEST(WaterSurface, AnImpulseSpreadsWithShiftsAndSixteenBitWrapping)
{
    HandleOf<Surface> surface = Surface::Create();
    surface->heights[Cell(40, 30)] = 10000;
    surface->Update(0.25f);
    EXPECT_EQ(surface->heights[Cell(40, 30)], 0);
    // A cell becomes half the sum of its four neighbours less its own older height, then loses
    // 1/32 by a shift: 5000 - 156 = 4844.
    EXPECT_EQ(surface->heights[Cell(41, 30)], 4844);
    surface->Update(0.25f);
    // The four neighbours give 19376 / 2 = 9688, less the old 10000 is -312. The shift rounds
    // downwards, so -312 + 10 = -302; a division would give -303.
    EXPECT_EQ(surface->heights[Cell(40, 30)], -302) << "-312 >> 5 is -10";
    EXPECT_EQ(surface->heights[Cell(41, 31)], 4693);
    EXPECT_EQ(surface->heights[Cell(42, 30)], 2347);

    // The centre's sum of 60,000 wraps to -5,536 before it loses 1/32.
    HandleOf<Surface> cross = Surface::Create();
    for (const auto& [c, r] : {std::pair{40, 30}, {39, 30}, {41, 30}, {40, 29}, {40, 31}}) {
        cross->heights[Cell(c, r)] = 30000;
    }
    // A clock below zero makes Update run exactly one step although no time passes.
    cross->stepClock = -0.1f;
    cross->Update(0.0f);
    EXPECT_EQ(cross->heights[Cell(40, 30)], -5363);
}

TEST(WaterSurface, TheBorderBandLosesAnEighthAndItsCornersTwice)
{
    HandleOf<Surface> surface = Surface::Create();
    surface->heights[Cell(2, 30)] = 800;  // band, plain
    surface->heights[Cell(0, 0)] = 800;   // corner: damped twice
    surface->heights[Cell(40, 30)] = 800; // inside: not damped
    surface->stepClock = -0.1f;
    surface->Update(0.0f);
    // After the step the damped generation is the older one.
    EXPECT_EQ(surface->previousHeights[Cell(2, 30)], 700);
    // Each pass takes off a truncated eighth: 800 - 100 = 700, then 700 - 87 = 613.
    EXPECT_EQ(surface->previousHeights[Cell(0, 0)], 613);
    EXPECT_EQ(surface->previousHeights[Cell(40, 30)], 800);
}

TEST(WaterSurface, TheTriangleListIsCutIntoBatchesOfOneCallEach)
{
    HandleOf<Surface> surface = Surface::Create();
    // 87 x 70 quads of six indices each.
    ASSERT_EQ(surface->indices.size(), 36540u);
    ASSERT_EQ(surface->batches.size(), 21u);
    const Surface::Batch& last = surface->batches[20];
    // Twenty full batches of 1800 indices, or 300 quads, come first. Quad 6000 lies in row 68,
    // column 84, so its first vertex is 68 x 88 + 84 = 6068.
    EXPECT_EQ(last.firstIndex, 36000);
    EXPECT_EQ(last.indexCount, 540);
    EXPECT_EQ(last.firstVertex, 6068);
    EXPECT_EQ(last.vertexCount, 180);
    for (const Surface::Batch& batch : surface->batches) {
        EXPECT_LE(batch.vertexCount, Renderer::kBatchVertices);
        for (int32_t i = 0; i < batch.indexCount; ++i) {
            // Indices count from the batch's firstVertex, so they must stay below its vertexCount,
            // not below that of the whole grid.
            ASSERT_LT(surface->indices[size_t(batch.firstIndex + i)], batch.vertexCount);
        }
    }
    EXPECT_EQ(surface->indices[6], 1) << "second quad, rebased in batch 0";
}

TEST(WaterSurface, AListenerDroppingTheLastCountLeavesTheStepsRunning)
{
    HandleOf<StepWatcher> watcher = New<StepWatcher>();
    Surface* surface = nullptr;
    {
        HandleOf<Surface> created = Surface::Create();
        surface = created.Get();
        watcher->Watch(*surface);
        // When the block ends, the watcher's handle is the last count, and OnStep drops it during
        // the first of the forty steps.
        watcher->held = created;
    }
    const int32_t freeBefore = ObjectTable::Instance->FreeCount();
    // Update has to keep the surface alive by itself until it returns. The raw pointer must not be
    // used after this call.
    surface->Update(10.0f);
    EXPECT_EQ(watcher->steps, 40);
    EXPECT_EQ(ObjectTable::Instance->FreeCount(), freeBefore + 1) << "gone once Update returns";
}

class WaterSurfaceDraw : public LevelFixture {
protected:
    void Draw(Surface& surface)
    {
        gRenderer->BeginFrame();
        surface.Draw(gRenderer, ResourceRef<Image>());
        gRenderer->EndFrame(false);
    }
};

TEST_F(WaterSurfaceDraw, TextureCoordinatesFollowTheInterpolatedSlope)
{
    HandleOf<Surface> surface = Surface::Create();
    Draw(*surface);
    for (size_t i = 0; i < surface->vertices.size(); ++i) {
        const RenderVertex& vertex = surface->vertices[i];
        const float t = float(i % 88) / 87.0f;
        const float s = float(i / 88) / 70.0f;
        ASSERT_NEAR(vertex.x, t * 1366.0f - 171.0f, 1e-3f) << i;
        ASSERT_NEAR(vertex.y, s * 768.0f, 1e-3f) << i;
        ASSERT_NEAR(vertex.u, t, 1e-6f) << "flat water bends nothing: " << i;
        ASSERT_NEAR(vertex.v, s, 1e-6f) << i;
        ASSERT_EQ(vertex.colour.ToArgb(), Color::White.ToArgb());
    }

    surface->heights[Cell(40, 30)] = 10000;
    // One step runs and leaves 0.125 on the clock, half a period, so the display lies midway
    // between the old and new heights: 10000 and 0 give 5000.
    surface->Update(0.125f);
    Draw(*surface);
    EXPECT_EQ(surface->displayHeights[Cell(40, 30)], 5000) << "half a period on: half way back";
    EXPECT_EQ(surface->displayHeights[Cell(41, 30)], 2422);
    // Taking off exactly what is left brings the clock to 0, which runs no step.
    surface->Update(surface->stepClock);
    Draw(*surface);
    EXPECT_EQ(surface->displayHeights[Cell(41, 30)], 4844) << "the clock run down: the newest";
    const RenderVertex& beside = surface->vertices[Cell(42, 30)];
    // u shifts by the left height less the right one. Column 41 stands at 4844 and column 43 at 0,
    // so the shift is positive.
    EXPECT_NEAR(beside.u, 4844 * 0.0000055f + 42.0f / 87.0f, 1e-6f);
    EXPECT_NEAR(beside.v, 30.0f / 70.0f, 1e-6f);
    // v shifts by the height above less the one below; here the raised cell lies below, hence the
    // minus sign.
    EXPECT_NEAR(surface->vertices[Cell(41, 29)].v, -4844 * 0.0000055f + 29.0f / 70.0f, 1e-6f);
}

} // namespace
} // namespace leveltest

/*
 * Draws quads, sprites, lines and rectangles through the renderer and compares single pixels of
 * the finished frame with colours worked out by hand. Gradients, blend presets, the 2D transform,
 * the tint and the widescreen offset are state that outlasts a call, so the tests that change the
 * renderer's state put it back inside the drawing function. One test needs no graphics and checks
 * the packing of a blend state block.
 */
#include "RendererFixture.h"

#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"
#include "framework/render/GameBlendStates.h"
#include "framework/render/Math.h"
#include "framework/render/Widescreen.h"

#include <array>
#include <string>

namespace rendertest {
namespace {

using RendererDraw = RendererTest;

const Color kGreen{0, 255, 0, 255};
const grtest::Rgb kBlack{0, 0, 0};
const grtest::Rgb kWhite{255, 255, 255};

// The width must be set before the base SetUp, which passes it to Init. The offset is half of what
// 1366 has over 1024: 342 / 2 = 171. The base TearDown resets both globals.
class WidescreenDraw : public RendererTest {
protected:
    void SetUp() override
    {
        screenWidth = 1366;
        RendererTest::SetUp();
        gWidescreen = true;
        gWidescreenOffset = 171;
    }
};

TEST_F(WidescreenDraw, ScreenDrawingShiftsByTheOffsetAndTheClipWithIt)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // With 171 added, the red strip starts at x 0 and the green one covers 1356 to 1365, the
        // last column of the screen.
        r.DrawImageAt({}, {-171, 0, 10, 100}, kRed);
        r.DrawImageAt({}, {1185, 0, 10, 100}, kGreen);
        r.SetClipRect(0, 0, 100, 100);
        grGetViewport(left, top, right, bottom);
    });
    EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{171, 0, 271, 100}));
    ExpectPixels(frame, {{0, 50, {255, 0, 0}},
                         {9, 50, {255, 0, 0}},
                         {11, 50, kBlack},
                         {1365, 50, {0, 255, 0}},
                         {1355, 50, kBlack}});
}

TEST_F(RendererDraw, GradientsColourTheCornersOfImageQuads)
{
    struct Case {
        std::string what;
        int mode;
        bool rotated;
        grtest::Rgb first;  // left or top edge
        grtest::Rgb second; // right or bottom edge
    };
    // colour (10, 20, 30, 128) over black; the gradient colours' alphas are
    // 255 and 200, scaled by 128 / 255 in the plain quad only.
    const Case cases[] = {
        {"horizontal", 1, false, {128, 0, 0}, {0, 0, 100}},
        {"vertical", 2, false, {128, 0, 0}, {0, 0, 100}},
        {"horizontal rotated", 1, true, {255, 0, 0}, {0, 0, 200}},
        {"none", 0, false, {5, 10, 15}, {5, 10, 15}},
    };
    for (const Case& c : cases) {
        const platform::PixelImage frame = Draw([&](Renderer& r) {
            r.gradientMode = c.mode;
            r.gradientColour1 = kRed;
            r.gradientColour2 = Color{0, 0, 255, 200};
            const FloatRect dst{100, 100, 200, 200};
            const Color colour{10, 20, 30, 128};
            if (c.rotated) {
                r.DrawImageRotated({}, dst, {0, 0, 1, 1}, 0.0f, {0, 0}, colour);
            } else {
                r.DrawImage({}, dst, {0, 0, 1, 1}, colour);
            }
            // The same renderer serves the next case, so the mode must not carry over.
            r.gradientMode = 0;
        });
        const bool down = c.mode == 2;
        // The probes sit on the outermost rows or columns, 100 and 299, where the gradient has
        // hardly moved from its end colours.
        const Probe first = down ? Probe{200, 100, c.first} : Probe{100, 200, c.first};
        const Probe second = down ? Probe{200, 299, c.second} : Probe{299, 200, c.second};
        ExpectPixels(frame, {first, second}, c.what);
    }
}

TEST_F(RendererDraw, BlendPresetsMixTheQuadWithTheTarget)
{
    ResourceRef<Image> halfGreen = LoadImage("half.tga", 4, 4, Solid(Color{0, 255, 0, 128}));
    struct Case {
        std::string what;
        const BlendState* preset;
        bool textured;
        Color colour;
        grtest::Rgb expected;
    };
    // Over grey 100: alpha 64 is a quarter, 128 a half.
    const Case cases[] = {
        {"default", nullptr, false, {200, 0, 0, 64}, {125, 75, 75}},
        {"additive", &BlendState::Additive, false, {100, 0, 0, 128}, {150, 100, 100}},
        {"inverse alpha", &BlendState::InverseAlpha, false, {200, 0, 0, 64}, {175, 25, 25}},
        {"replace", &BlendState::Replace, true, kRed, {0, 255, 0}},
    };
    for (const Case& c : cases) {
        BlendState inForce;
        const platform::PixelImage frame = Draw([&](Renderer& r) {
            r.DrawImageAt({}, {0, 0, 200, 200}, Color{100, 100, 100, 255});
            r.SetBlendState(c.preset);
            // Copied here because the preset is taken off again before the frame ends.
            inForce = gGameBlendState;
            r.DrawImageAt(c.textured ? halfGreen : ResourceRef<Image>(), {50, 50, 100, 100},
                          c.colour);
            r.SetBlendState(nullptr);
        });
        EXPECT_EQ(inForce, c.preset != nullptr ? *c.preset : gDefaultBlendState) << c.what;
        // (20, 20) lies outside the blended quad and shows that the grey below it is untouched.
        ExpectPixels(frame, {{100, 100, c.expected}, {20, 20, {100, 100, 100}}}, c.what);
    }
}

TEST(BlendStateBlock, AdditiveBlendWithoutTextureAlphaAddsWhole)
{
    EXPECT_EQ(BlendState(4, 4, 1, 0x25).blend, 0x25);
    // A second argument of 1 turns 0x25 into 0x22, while 4 leaves it alone, and 0x65 passes
    // through unchanged.
    EXPECT_EQ(BlendState(4, 1, 1, 0x25).blend, 0x22);
    EXPECT_EQ(BlendState(4, 1, 1, 0x65).blend, 0x65);
    // From the top byte down: the blend, then the third, first and second arguments.
    EXPECT_EQ(BlendState(4, 2, 1, 0x65).Packed(), 0x65010402u);
}

TEST_F(RendererDraw, RotatedImageTurnsAboutItsPivot)
{
    // Left half red, right half green; turning by a quarter puts red on top.
    ResourceRef<Image> image =
        LoadImage("halves.tga", 32, 16, [](int x, int) { return x < 16 ? kRed : kGreen; });
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // The pivot is a fraction of the target, here its centre (120, 110). The 40 x 20 quad then
        // stands upright over x 110..130 and y 90..130, so (105, 110), inside it before the turn,
        // must be black.
        r.DrawImageRotated(image, {100, 100, 40, 20}, {0, 0, 1, 1}, Math::HalfPi, {0.5f, 0.5f},
                           Color::White);
    });
    ExpectPixels(frame, {{120, 95, {255, 0, 0}},
                         {120, 125, {0, 255, 0}},
                         {105, 110, kBlack},
                         {120, 88, kBlack},
                         {120, 131, kBlack}});
}

TEST_F(RendererDraw, LinesAreBandsWhoseAxisStartsHalfAWidthBelowTheStart)
{
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // The axis starts at 100 + 4 / 2 = 102 and keeps its length of 40, with 2 pixels of band
        // on either side.
        r.DrawLine({100, 100}, {100, 140}, Color::White, 4.0f, {}, {0, 0, 1, 1});
        r.DrawRect({200, 200, 50, 50}, Color::White, 2.0f);
    });
    // The downward line covers x 98..102 and y 102..142.
    ExpectPixels(frame, {{98, 120, kWhite},
                         {101, 120, kWhite},
                         {97, 120, kBlack},
                         {102, 120, kBlack},
                         {100, 101, kBlack},
                         {100, 102, kWhite},
                         {100, 141, kWhite},
                         {100, 142, kBlack}});
    ExpectPixels(frame, {{225, 200, kWhite}, {250, 225, kWhite}, {225, 225, kBlack}}, "rect");
}

TEST_F(RendererDraw, TransformAndTintApplyToBatchedVertices)
{
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // m[6] is the shift in x: the quad at 0..20 appears at 100..120. The identity flag is a
        // separate field and is set by hand to match.
        r.transform2D.m[6] = 100.0f;
        r.transform2D.isIdentity = false;
        r.tint = kRed;
        r.DrawImageAt({}, {0, 0, 20, 20}, Color::White);
        // Sends the waiting quad out while the transform and tint are still in force.
        r.Flush();
        r.transform2D = Transform2D::Identity;
        r.tint = Color::White;
    });
    ExpectPixels(frame, {{110, 10, {255, 0, 0}}, {10, 10, kBlack}});
}

TEST_F(RendererDraw, OtherSizedSpritesGoStraightToTheEngineWithoutTint)
{
    ResourceRef<Image> image = LoadImage("wide.tga", 20, 12, Solid(kGreen));
    ASSERT_FALSE(image->powerOfTwo);
    int32_t waiting = -1;
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        r.transform2D.m[6] = 100.0f;
        r.transform2D.isIdentity = false;
        r.tint = kRed;
        // The transform moves the sprite to x 400..440, but the tint is not applied: red times
        // green would come out black.
        r.DrawSprite(image, {300, 300, 40, 24}, {0, 0, 1, 1}, Color::White);
        waiting = r.Count();
        r.transform2D = Transform2D::Identity;
        r.tint = Color::White;
    });
    // No vertices wait in the batch, so the state can be restored without a flush. The start value
    // of -1 would show up if the drawing never ran.
    EXPECT_EQ(waiting, 0);
    ExpectPixels(frame, {{420, 312, {0, 255, 0}}, {320, 312, kBlack}});
}

} // namespace
} // namespace rendertest

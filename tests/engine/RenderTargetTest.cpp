/*
 * Checks that drawing can be sent to a 32x16 off-screen target and back to the 64x64 screen, and
 * that a sprite made from that target shows its pixels. The fixture creates the target,
 * PaintTarget fills it, and ShowTarget paints and blits within one Frame, whose image the tests
 * then sample. Each test releases the target itself, because the fixture does no teardown of its
 * own.
 */
#include "GrFixture.h"

#include "engine/graphics/CRenderTarget.h"
#include "engine/graphics/CRenderTargetSprite.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTargets.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/gResman.h"
#include "platform/graphics/GraphicsDevice.h"

namespace grtest {
namespace {

using namespace platform;

const BlendState kAlphaBlend(0x65010404);

struct Viewport4 {
    int left, top, right, bottom;
    bool operator==(const Viewport4&) const = default;
};

Viewport4 CurrentClip()
{
    Viewport4 v{};
    grGetViewport(v.left, v.top, v.right, v.bottom);
    return v;
}

class RenderTargets : public GrTest {
protected:
    void SetUp() override
    {
        GrTest::SetUp();
        Init(64, 64);
        target = grCreateRenderTarget(32, 16);
        ASSERT_NE(target, nullptr);
    }

    // Red top-left quarter, blue elsewhere.
    void PaintTarget()
    {
        // Whatever was current before is put back at the end, so the green fill that follows in
        // ShowTarget lands on the screen and not in the target.
        CRenderTarget* previous = grSetRenderTarget(target);
        grFillRect(0, 0, 32, 16, 0xFF0000FF);
        grFillRect(0, 0, 16, 8, 0xFFFF0000);
        grSetRenderTarget(previous);
    }

    // The target's sprite at (8, 8) over a green screen.
    PixelImage ShowTarget(CBaseSprite* sprite, bool paintFirst)
    {
        return Frame([&] {
            if (paintFirst) {
                PaintTarget();
            }
            grFillRect(0, 0, 64, 64, 0xFF00FF00);
            // Drawn one to one, so screen pixel (x, y) shows target pixel (x - 8, y - 8), and the
            // sprite covers x 8 to 39 and y 8 to 23.
            grBlitSpriteInt(kAlphaBlend, 8, 8, 32, 16, sprite, 0, 0, 32, 16, 0xFFFFFFFF, 0);
        });
    }

    CRenderTarget* target = nullptr;
};

TEST_F(RenderTargets, SwitchingAndSwitchingBackRestoresTheScreenClip)
{
    grSetClipRect(4, 5, 20, 30);
    CRenderTarget* screen = grSetRenderTarget(target);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(grGetRenderTarget(), target);
    EXPECT_EQ(CurrentClip(), (Viewport4{0, 0, 32, 16}));
    grSetClipRect(0, 0, 100, 100); // clamped to the target's pixels
    EXPECT_EQ(CurrentClip(), (Viewport4{0, 0, 32, 16}));
    EXPECT_EQ(grSetRenderTarget(screen), target);
    EXPECT_EQ(grGetRenderTarget(), screen);
    // The clip of (4, 5, 20, 30) set before the switch does not come back: returning to the screen
    // opens the clip to its full size.
    EXPECT_EQ(CurrentClip(), (Viewport4{0, 0, 64, 64}));
    grSetRenderTarget(target);
    EXPECT_EQ(grSetRenderTarget(nullptr), target); // null is the screen
    EXPECT_EQ(grGetRenderTarget(), screen);
    EXPECT_EQ(grGetRenderTargetTexture(screen), nullptr);
    grReleaseRenderTarget(target);
}

TEST_F(RenderTargets, TargetDrawnAsASpriteShowsWhatWasDrawnIntoIt)
{
    CRenderTargetSprite* sprite = grCreateRenderTargetSprite(target);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 32);
    EXPECT_EQ(sprite->height, 16);
    EXPECT_EQ(grGetSpriteFrameCount(sprite), 1);
    EXPECT_EQ(sprite->frames[0].size(), 1u);
    EXPECT_FALSE(sprite->IsFromFile());
    PixelImage image = ShowTarget(sprite, true);
    EXPECT_TRUE(Near(At(image, 9, 9), {255, 0, 0}));
    // Target pixel (14, 6), still inside the 16x8 red quarter; (25, 9) below is target pixel (17,
    // 1), just past its right edge.
    EXPECT_TRUE(Near(At(image, 22, 14), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 9, 22), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 25, 9), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 38, 22), {0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 7, 7), {0, 255, 0}));
    // First pixel beyond the bottom-right corner: 8 + 32 = 40 and 8 + 16 = 24.
    EXPECT_TRUE(Near(At(image, 40, 24), {0, 255, 0}));

    // The sprite holds the target: its release lets the target go.
    grReleaseRenderTarget(target);
    EXPECT_EQ(gResman::Count(), 1u);
    grReleaseSprite(sprite);
    EXPECT_EQ(gResman::Count(), 0u);
}

TEST_F(RenderTargets, AfterADeviceLossTargetsComeBackEmptyWithTheirSize)
{
    CRenderTargetSprite* sprite = grCreateRenderTargetSprite(target);
    ShowTarget(sprite, true);
    grGetDevice()->ForceDeviceLoss();
    // Nothing is painted this time, so the green at the sprite's place shows that the restored
    // target is transparent.
    PixelImage image = ShowTarget(sprite, false);
    EXPECT_TRUE(target->IsLoaded());
    EXPECT_EQ(target->width, 32);
    EXPECT_EQ(sprite->width, 32);
    EXPECT_TRUE(Near(At(image, 9, 9), {0, 255, 0}));
    EXPECT_TRUE(Near(At(image, 38, 22), {0, 255, 0}));
    // Drawing into it works again.
    image = ShowTarget(sprite, true);
    EXPECT_TRUE(Near(At(image, 9, 9), {255, 0, 0}));
    grReleaseSprite(sprite);
    grReleaseRenderTarget(target);
}

} // namespace
} // namespace grtest

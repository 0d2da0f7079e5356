/*
 * Tests the graphics device from start to end: reported mode, texture formats, clearing,
 * letterboxing, mouse-style point conversion, full screen and side bars. Most tests call Init with
 * the virtual size, and those about scaling then call ResizeBackBuffer so that the back buffer and
 * the virtual screen differ. They check the values left in gGraphics and, where something is
 * drawn, single pixels of the frame read back.
 */
#include "GrFixture.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "platform/window/Window.h"

namespace grtest {
namespace {

using namespace platform;

constexpr uint32_t kWhite = 0xFFFFFFFF;

using GrDevice = GrTest;

TEST_F(GrDevice, StartsWithTheModeAndEndsToNothing)
{
    int width = -1, height = -1, bits = -1;
    bool fullScreen = true;
    EXPECT_FALSE(grGetVideoMode(width, height, bits, fullScreen));
    // The three values start at -1, so a sum of 0 shows that they were written even though
    // graphics is not running.
    EXPECT_EQ(width + height + bits, 0);

    Init(320, 200);
    EXPECT_TRUE(grIsInitialised());
    // The result tells full screen from windowed and is no success code: it is false here although
    // the mode is filled in.
    EXPECT_FALSE(grGetVideoMode(width, height, bits, fullScreen));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    EXPECT_EQ(bits, 32);
    EXPECT_EQ(gGraphics.BackBufferWidth(), 320);
    EXPECT_EQ(gGraphics.atlasSize, 512);
    EXPECT_EQ(gGraphics.atlasRowShift, 3);

    // The same mode again leaves the device alone.
    const platform::GraphicsDevice* device = grGetDevice();
    EXPECT_EQ(grInit(320, 200, 32, false, -1, window_), 0);
    EXPECT_EQ(grGetDevice(), device);

    grDone(false);
    EXPECT_FALSE(grIsInitialised());
    EXPECT_EQ(grGetDevice(), nullptr);
    EXPECT_FALSE(grRestoreDevice());
}

TEST_F(GrDevice, TextureFormatsOfATrueColourDesktop)
{
    Init(64, 64);
    EXPECT_EQ(gGraphics.formats.opaque.format, uint32_t(Format::X8R8G8B8));
    EXPECT_EQ(gGraphics.formats.oneBitAlpha.format, uint32_t(Format::A8R8G8B8));
    EXPECT_EQ(gGraphics.formats.fullAlpha.alphaShift, 24);
    // The bit count does not enter the choice.
    EXPECT_EQ(grGetTextureFormat(16, true, true), &gGraphics.formats.fullAlpha);
    EXPECT_EQ(grGetTextureFormat(32, false, true), &gGraphics.formats.oneBitAlpha);
    EXPECT_EQ(grGetTextureFormat(32, false, false), &gGraphics.formats.opaque);
}

TEST_F(GrDevice, EveryFrameStartsCleared)
{
    Init(64, 64);
    PixelImage drawn = Frame([] { grFillRect(0, 0, 64, 64, 0xFF336699); });
    EXPECT_TRUE(Near(At(drawn, 32, 32), {0x33, 0x66, 0x99}));
    // Nothing is drawn in this frame, so any colour left from the one before would show.
    PixelImage next = Frame([] {});
    EXPECT_TRUE(Near(At(next, 32, 32), {0, 0, 0}, 0));
}

struct LetterboxCase {
    int backWidth, backHeight;
    int virtualWidth, virtualHeight;
    float scale;
    int offsetX, offsetY;
};

// Uniform scale, centred: bars left and right of a wider back buffer, above
// and below a taller one.
TEST_F(GrDevice, LetterboxScaleAndBars)
{
    // The smaller of the two size ratios is the scale, and half of what remains is the offset. For
    // 800 x 800 showing 1024 x 768 that is 800 / 1024 = 0.78125, a picture 600 high and bars of
    // (800 - 600) / 2 = 100.
    const LetterboxCase cases[] = {
        {1920, 1080, 1024, 768, 1.40625f, 240, 0},
        // 768 × 1080/768 would be 1920.9 wide: the width decides, and the
        // half pixel left over vertically truncates to no bar.
        {1920, 1080, 1366, 768, 1920.0f / 1366.0f, 0, 0},
        {800, 800, 1024, 768, 0.78125f, 0, 100},
        {1024, 768, 1024, 768, 1.0f, 0, 0},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backWidth << "x" << c.backHeight << " showing "
                                        << c.virtualWidth << "x" << c.virtualHeight);
        Init(c.virtualWidth, c.virtualHeight);
        ResizeBackBuffer(c.backWidth, c.backHeight);
        EXPECT_FLOAT_EQ(gGraphics.scaleX, c.scale);
        EXPECT_FLOAT_EQ(gGraphics.scaleY, c.scale);
        EXPECT_EQ(gGraphics.offsetX, c.offsetX);
        EXPECT_EQ(gGraphics.offsetY, c.offsetY);

        PixelImage image = Frame([&] {
            // The rectangle reaches 400 virtual units past each edge, more than the widest bar
            // (240 pixels are about 171 units), so the bars stay black only if drawing is clipped
            // to the virtual screen.
            grFillRect(-400, -400, float(c.virtualWidth + 400), float(c.virtualHeight + 400),
                       kWhite);
        });
        ASSERT_EQ(image.width, uint32_t(c.backWidth));
        const int middleX = c.backWidth / 2;
        const int middleY = c.backHeight / 2;
        EXPECT_TRUE(Near(At(image, middleX, middleY), {255, 255, 255}, 0));
        EXPECT_TRUE(Near(At(image, c.offsetX, c.offsetY), {255, 255, 255}, 0));
        // With an offset of 240 in 1920 pixels, columns 239 and 1680 must be black and 1679 white,
        // which pins both edges to the pixel.
        if (c.offsetX > 0) {
            EXPECT_TRUE(Near(At(image, c.offsetX - 1, middleY), {0, 0, 0}, 0));
            EXPECT_TRUE(Near(At(image, c.backWidth - c.offsetX, middleY), {0, 0, 0}, 0));
            EXPECT_TRUE(Near(At(image, c.backWidth - c.offsetX - 1, middleY), {255, 255, 255}, 0));
        }
        if (c.offsetY > 0) {
            EXPECT_TRUE(Near(At(image, middleX, c.offsetY - 1), {0, 0, 0}, 0));
            EXPECT_TRUE(Near(At(image, middleX, c.backHeight - c.offsetY), {0, 0, 0}, 0));
        }
        // Graphics ends here so that the next case's Init starts a new device instead of meeting a
        // running one.
        grDone(false);
    }
}

TEST_F(GrDevice, ScreenPointsToVirtualPointsRoundHalfToEvenAndClamp)
{
    Init(1024, 768);
    ResizeBackBuffer(1920, 1080);
    struct Case {
        Point in;
        bool clamp;
        Point out;
    };
    // A point has the bar offset taken off and is divided by the scale: x 100 gives (100 - 240) /
    // 1.40625 = -99.6, so -100, or 0 when clamped. The upper clamp is the virtual size itself,
    // 1024 and not 1023.
    const Case letterboxed[] = {
        {{240, 0}, true, {0, 0}},       {{1680, 1080}, true, {1024, 768}},
        {{960, 540}, true, {512, 384}}, {{100, 500}, false, {-100, 356}}, // in the left bar
        {{100, 500}, true, {0, 356}},   {{1900, 1200}, true, {1024, 768}},
    };
    for (const Case& c : letterboxed) {
        Point out;
        grScreenToVirtual(out, c.in, c.clamp);
        EXPECT_EQ(out.x, c.out.x) << c.in.x << ", " << c.in.y;
        EXPECT_EQ(out.y, c.out.y) << c.in.x << ", " << c.in.y;
    }
    // At scale 2 odd pixels fall on halves.
    ResizeBackBuffer(2048, 1536);
    Point out;
    grScreenToVirtual(out, {5, 7}, true);
    // 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 goes up to 4, the even neighbour in both cases.
    EXPECT_EQ(out.x, 2);
    EXPECT_EQ(out.y, 4);
}

TEST_F(GrDevice, FullScreenTakesTheDesktopSize)
{
    int desktopWidth = 0, desktopHeight = 0;
    grGetAdapterMode(desktopWidth, desktopHeight);
    ASSERT_GT(desktopWidth, 0);
    ASSERT_EQ(grInit(1024, 768, 32, true, -1, window_), 0);
    EXPECT_EQ(gGraphics.BackBufferWidth(), desktopWidth);
    EXPECT_EQ(gGraphics.BackBufferHeight(), desktopHeight);
    int width = 0, height = 0, bits = 0;
    bool fullScreen = false;
    EXPECT_TRUE(grGetVideoMode(width, height, bits, fullScreen));
    // The mode still reports the requested width, while the back buffer has the desktop's.
    EXPECT_EQ(width, 1024);
}

// The bar sprite is red on its outer half and green on the half against
// the picture; the right bar shows it mirrored.
TEST_F(GrDevice, SideBarSpritesAtTheirPixelWidthWithBlackBeyond)
{
    Init(1024, 768);
    ResizeBackBuffer(1920, 1080);
    auto texture = MakeTexture(64, 32, {0xFFFF0000, 0xFF00FF00});
    CBaseSprite bar;
    bar.width = 64;
    bar.height = 32;
    bar.frames = {{WholePiece(texture.get(), 0, 0)}};

    // Frame presents without sprites, so its steps are written out here to hand the bar to
    // grPresent.
    ASSERT_TRUE(grRestoreDevice());
    grFillRect(0, 0, 1024, 768, kWhite);
    grPresent(&bar, nullptr);
    PixelImage image = grGetDevice()->ReadBackBuffer();
    // 64 pixels are round(64 / 1.40625) = 46 virtual units, 64.7 pixels.
    const int y = 540;
    // The left sprite ends at the picture's edge, 240, and begins near 175.3, with its colours
    // meeting near 207.7. The right one spans 1680 to about 1744.7. Columns 100 and 1800 lie
    // beyond both.
    EXPECT_TRUE(Near(At(image, 100, y), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(image, 180, y), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 236, y), {0, 255, 0}));
    EXPECT_TRUE(Near(At(image, 960, y), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(image, 1684, y), {0, 255, 0}));
    EXPECT_TRUE(Near(At(image, 1740, y), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, 1800, y), {0, 0, 0}, 0));
    // The clip rectangle is the virtual screen again.
    int left = 0, top = 0, right = 0, bottom = 0;
    // The bars lie outside the virtual screen, so a clip rectangle widened to draw them has to be
    // put back, or later drawing would spill over.
    grGetViewport(left, top, right, bottom);
    EXPECT_EQ(right - left, 1024);
    EXPECT_EQ(bottom - top, 768);
}

} // namespace
} // namespace grtest

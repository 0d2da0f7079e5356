/*
 * Checks images from three sides: the one-bit masks read from files beside them, the loading of
 * picture files, and render targets that can be drawn into and then shown. Pixels are judged from
 * the frame that Draw returns after running the given drawing calls. The render target tests share
 * one fixture, whose Show call can paint the target before showing it, so a test can tell old
 * contents from fresh ones.
 */
#include "RendererFixture.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprites.h"
#include "framework/core/ProgramError.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/system/MessageBox.h"

#include <string>
#include <vector>

namespace rendertest {
namespace {

using Images = RendererTest;


TEST(ImageMask, FileNameCutsAtTheLastDotOfTheWholePath)
{
    EXPECT_EQ(Image::MaskPath(String("data\\images\\house.png")),
              String("data\\images\\house.alpha"));
    // The last dot here is in the folder name, so the file name is cut away with it.
    EXPECT_EQ(Image::MaskPath(String("a.b\\pic")), String("a.alpha"));
    EXPECT_EQ(Image::MaskPath(String("pic")), String("pic.alpha"));
    EXPECT_EQ(Image::MaskSize(10, 3), 4);
    EXPECT_EQ(Image::MaskSize(8, 2), 2);
    // Beyond 2^24 pixels a float count would come out a byte short.
    EXPECT_EQ(Image::MaskSize(4097, 4097), 2098177);
}

TEST_F(Images, MaskBitsRunOnAcrossRowsWithoutPadding)
{
    // Bits 0, 10, 11 and 29: pixels (0, 0), (0, 1), (1, 1) and (9, 2).
    WriteWork("pic.alpha", std::string("\x01\x0C\x00\x20", 4));
    // A pixel's bit number is y * width + x, counted from the lowest bit of each byte: (9, 2) is
    // bit 29, which is bit 5 of byte 3, hence 0x20.
    ResourceRef<Image> image = LoadImage("pic.tga", 10, 3, Solid(kRed));
    struct Case {
        int x, y, bit;
    };
    // The point (10, 0) would reach bit 10, which is set, so each coordinate has to be checked
    // against its own side to give -1.
    const Case cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 1},   {1, 1, 1},  {2, 1, 0},
                          {9, 2, 1}, {8, 2, 0}, {10, 0, -1}, {0, 3, -1}, {-1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(image->MaskBit(c.x, c.y), c.bit) << c.x << ", " << c.y;
    }
}

TEST_F(Images, ShortMaskFileGivesNoMask)
{
    // Ten by three pixels need 30 bits, so 4 bytes. With 3 the whole mask is refused, even for (1,
    // 1), whose bit 11 lies inside the data.
    WriteWork("pic.alpha", std::string("\xFF\xFF\xFF", 3));
    ResourceRef<Image> image = LoadImage("pic.tga", 10, 3, Solid(kRed));
    EXPECT_EQ(image->mask, nullptr);
    EXPECT_EQ(image->MaskBit(1, 1), -1);
}

TEST_F(Images, PowerOfTwoNeedsBothSides)
{
    struct Case {
        int width, height;
        bool powerOfTwo;
    };
    for (const Case& c : {Case{256, 128, true}, Case{250, 128, false}, Case{32, 12, false}}) {
        const std::string name = "p" + std::to_string(c.width) + "x" + std::to_string(c.height);
        ResourceRef<Image> image = LoadImage(name + ".tga", c.width, c.height, Solid(kRed));
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->powerOfTwo, c.powerOfTwo) << name;
        EXPECT_FALSE(image->isRenderTarget);
    }
}

TEST_F(Images, MissingFileThrowsAndLeavesAnImageThatDrawsNothing)
{
    // The answer is set before the load so that a message box raised by the failure gets a reply,
    // and it is cleared again afterwards for the tests that follow.
    platform::SetMessageBoxAnswer(platform::IDOK);
    ResourceRef<Image> image(new Image());
    EXPECT_THROW(image->LoadFromFile(String("missing.png")), ProgramError);
    platform::SetMessageBoxAnswer(std::nullopt);
    EXPECT_EQ(image->GetSprite(), nullptr);
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        r.DrawImageAt(image, {0, 0, 64, 64}, Color::White);
    });
    EXPECT_TRUE(grtest::Near(At(frame, 32, 32), {0, 0, 0}));
}

class RenderTargetImages : public RendererTest {
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        target = Image::CreateRenderTarget(64, 32);
    }
    void TearDown() override
    {
        // The target is released while the renderer fixture is still up. Left to the member's
        // destructor, it would outlive the base TearDown.
        target.Release();
        RendererTest::TearDown();
    }

    // Paints the target's top half red when asked, then shows it at (100,
    // 100). The screen's transform stretches the virtual screen over the
    // target.
    platform::PixelImage Show(bool paint)
    {
        return Draw([&](Renderer& r) {
            if (paint) {
                r.SetRenderTarget(target);
                // The virtual 1024 by 384 area lands on 64 by 16 pixels of the target. Shown at
                // (100, 100), red therefore covers rows 100 to 115, and row 125 stays empty.
                r.DrawImageAt({}, {0, 0, 1024, 384}, kRed);
                r.SetRenderTarget({});
            }
            r.DrawImageAt(target, {100, 100, 64, 32}, Color::White);
        });
    }

    ResourceRef<Image> target;
};

TEST_F(RenderTargetImages, TakeTheScreensDrawingScaledToTheirSize)
{
    EXPECT_TRUE(target->isRenderTarget);
    EXPECT_TRUE(target->powerOfTwo);
    const platform::PixelImage frame = Show(true);
    EXPECT_TRUE(grtest::Near(At(frame, 130, 105), {255, 0, 0}));
    EXPECT_TRUE(grtest::Near(At(frame, 130, 125), {0, 0, 0}));
}

TEST_F(RenderTargetImages, ComeBackEmptyAfterADeviceLoss)
{
    Show(true);
    grGetDevice()->ForceDeviceLoss();
    // Show does not paint here, so the black pixel proves that the old contents were not brought
    // back. A target has to be painted again after a device loss.
    const platform::PixelImage frame = Show(false);
    EXPECT_TRUE(grtest::Near(At(frame, 130, 105), {0, 0, 0}));
    EXPECT_TRUE(grtest::Near(At(Show(true), 130, 105), {255, 0, 0}));
}

TEST_F(RenderTargetImages, LostSurfaceIsMadeAnewAtTheSameSize)
{
    Show(true);
    // The target's surface gone: the sprite has no frames left.
    CBaseSprite* lost = target->sprite;
    for (auto& row : lost->frames) {
        for (SpritePiece& piece : row) {
            // The textures are released before the frames are cleared, because the pieces are what
            // leads to them.
            grReleasePieceTexture(piece);
        }
    }
    lost->frames.clear();
    // The flush asks for the sprite: a new target, empty, before it draws.
    EXPECT_TRUE(grtest::Near(At(Show(false), 130, 105), {0, 0, 0}));
    // The sprite is read from the target again, as the pointer taken earlier belongs to the lost
    // one.
    ASSERT_NE(target->sprite, nullptr);
    EXPECT_EQ(grGetSpriteFrameCount(target->sprite), 1);
    EXPECT_EQ(target->sprite->width, 64);
    EXPECT_EQ(target->sprite->height, 32);
    EXPECT_TRUE(grtest::Near(At(Show(true), 130, 105), {255, 0, 0}));
}

TEST_F(RenderTargetImages, OnlyRenderTargetImagesBecomeTheTarget)
{
    ResourceRef<Image> file = LoadImage("file.tga", 16, 16, Solid(kRed));
    Draw([&](Renderer& r) {
        r.SetRenderTarget(file);
        // An ordinary image is turned down without an error, and drawing stays on the screen.
        EXPECT_TRUE(r.GetRenderTarget().IsNull());
        r.SetRenderTarget(target);
        EXPECT_EQ(r.GetRenderTarget(), target);
        r.SetRenderTarget({});
    });
}

} // namespace
} // namespace rendertest

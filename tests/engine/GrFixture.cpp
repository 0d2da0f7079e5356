/*
 * Runs graphics tests on a 64 by 64 window and turns drawn frames into pixels that can be
 * compared. SetUp starts the engine and makes the window, a test calls Init before it draws, Frame
 * runs a drawing callback between grRestoreDevice and grPresent, and At and Near judge the pixels
 * read back. Sizes and texture formats sit in the global gGraphics, so ResizeBackBuffer and
 * MakeTexture need graphics already started.
 */
#include "GrFixture.h"

#include <cstdlib>

#include "engine/config/Config.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"

namespace grtest {

using namespace platform;

testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance)
{
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

void GrTest::SetUp()
{
    EngineFolderTest::SetUp();
    StartEngine();
    appTavoEngineInit(TAVOENGINE_VERSION);
    window_ = CreateWindow(u"GrTest", u"graphics", 0, 0, 0, 64, 64, &DefWindowProc);
    ASSERT_NE(window_, WindowHandle::None);
}

void GrTest::TearDown()
{
    // Graphics ends before the window it was started on is destroyed. A test may have called
    // grDone itself, so this can be a second call.
    grDone(false);
    DestroyWindow(window_);
    EngineFolderTest::TearDown();
}

void GrTest::Init(int width, int height)
{
    ASSERT_EQ(grInit(width, height, 32, false, -1, window_), 0);
    ASSERT_NE(grGetDevice(), nullptr);
}

void GrTest::ResizeBackBuffer(int width, int height)
{
    gGraphics.presentParameters.backBufferWidth = uint32_t(width);
    gGraphics.presentParameters.backBufferHeight = uint32_t(height);
    grGetDevice()->ForceDeviceLoss();
    ASSERT_TRUE(grRestoreDevice());
    grEndScene();
    // The virtual size is unchanged, but setting it again makes scale and bars follow the new back
    // buffer: 1024 x 768 on 1920 x 1080 gives scale 1.40625 and side bars of 240 pixels.
    grSetVirtualSize(gGraphics.virtualWidth, gGraphics.virtualHeight);
    grSetClipRect(0, 0, gGraphics.virtualWidth, gGraphics.virtualHeight);
}

PixelImage GrTest::Frame(const std::function<void()>& draw)
{
    EXPECT_TRUE(grRestoreDevice());
    draw();
    grPresent(nullptr, nullptr);
    return grGetDevice()->ReadBackBuffer();
}

Rgb GrTest::At(const PixelImage& image, int x, int y)
{
    const uint8_t* p = image.At(uint32_t(x), uint32_t(y));
    return Rgb{p[0], p[1], p[2]};
}

uint64_t GrTest::DrawCalls()
{
    return grGetDevice()->DrawCallCount();
}

std::unique_ptr<CBaseTexture> GrTest::MakeTexture(int width, int height,
                                                  const std::vector<uint32_t>& bands)
{
    auto texture = grGetDevice()->CreateTexture(uint32_t(width), uint32_t(height), 1, 0,
                                                Format::A8R8G8B8, Pool::Managed);
    LockedRect locked;
    EXPECT_TRUE(texture->LockRect(0, locked, nullptr, 0));
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.bits) + y * locked.pitch);
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing spreads uneven widths: with width 10 and 3 bands,
            // columns 0-3, 4-6 and 7-9 take bands 0, 1 and 2. bands must not be empty.
            row[x] = bands[size_t(x) * bands.size() / size_t(width)];
        }
    }
    texture->UnlockRect(0);
    return std::make_unique<CBaseTexture>(std::move(texture), uint16_t(width), uint16_t(height),
                                          &gGraphics.formats.fullAlpha);
}

SpritePiece GrTest::WholePiece(CBaseTexture* texture, int x, int y)
{
    SpritePiece piece;
    piece.x = int16_t(x);
    piece.y = int16_t(y);
    piece.textureRight = texture->width;
    piece.textureBottom = texture->height;
    // The piece holds a plain pointer, so the texture must outlive it.
    piece.texture = texture;
    return piece;
}

} // namespace grtest

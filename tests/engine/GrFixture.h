#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "EngineFolderTest.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CBaseTexture.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/window/Messages.h"

namespace grtest {

// Texture times the vertex colour, for sprites drawn through the blit calls.
inline const BlendState kModulate(0x65010404);

struct Rgb {
    int r, g, b;
};

testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 2);

// Graphics started on a window of its own (the engine's window does not
// exist) in a fresh working folder; frames are drawn and read back in
// back-buffer pixels.
class GrTest : public EngineFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // grInit windowed: a back buffer of width × height.
    void Init(int width, int height);
    // The device reset with another back-buffer size (as a display of that
    // size would give), then the virtual screen set again.
    void ResizeBackBuffer(int width, int height);
    // grRestoreDevice, the drawing, grPresent; the back buffer read back.
    platform::PixelImage Frame(const std::function<void()>& draw);
    static Rgb At(const platform::PixelImage& image, int x, int y);
    static uint64_t DrawCalls();

    // A texture of one colour per column band: bands[i] covers columns
    // i × width / bands.size() onwards. Colours are 0xAARRGGBB.
    static std::unique_ptr<CBaseTexture> MakeTexture(int width, int height,
                                                     const std::vector<uint32_t>& bands);
    // One piece covering its whole texture at (x, y) of the frame.
    static SpritePiece WholePiece(CBaseTexture* texture, int x, int y);

    platform::WindowHandle window_ = platform::WindowHandle::None;
};

} // namespace grtest

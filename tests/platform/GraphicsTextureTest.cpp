/*
 * Checks textures from the lock on the CPU to the pixel on the target: formats, lock rectangles,
 * render targets and the stage operations that combine texture and diffuse. Store packs a colour
 * as a format keeps it and Expected works out what comes back, so one test can go through all rows
 * of kLayouts. Textures are written by lock, store and unlock, then bound to a stage and drawn.
 * DrawColorAndAlpha is used for reading because the back buffer itself holds no alpha.
 */
#include "GraphicsFixture.h"

#include <cstring>

namespace graphics_test {
namespace {

using namespace platform;

using GraphicsTextureTest = GraphicsFixture;

// Channel layout of each texture format: bit counts and shifts of red,
// green, blue and alpha, and bytes per pixel.
struct Layout {
    Format format;
    int bits[4];
    // A channel with 0 bits also has shift 0, which is never used, since Store passes over such
    // channels.
    int shifts[4];
    int bytes;
};
constexpr Layout kLayouts[] = {
    {Format::A8R8G8B8, {8, 8, 8, 8}, {16, 8, 0, 24}, 4},
    {Format::X8R8G8B8, {8, 8, 8, 0}, {16, 8, 0, 0}, 4},
    {Format::R5G6B5, {5, 6, 5, 0}, {11, 5, 0, 0}, 2},
    {Format::X1R5G5B5, {5, 5, 5, 0}, {10, 5, 0, 0}, 2},
    {Format::A1R5G5B5, {5, 5, 5, 1}, {10, 5, 0, 15}, 2},
    {Format::A4R4G4B4, {4, 4, 4, 4}, {8, 4, 0, 12}, 2},
};

void Store(const Layout& layout, uint8_t* at, const Rgba& c)
{
    const int channels[4] = {c.r, c.g, c.b, c.a};
    uint32_t pixel = 0;
    for (int i = 0; i < 4; ++i) {
        if (layout.bits[i] > 0) {
            // Only the upper bits of each channel are kept. In R5G6B5, (40, 90, 255) becomes 5, 22
            // and 31, packed as 0x2ADF.
            pixel |= uint32_t(channels[i] >> (8 - layout.bits[i])) << layout.shifts[i];
        }
    }
    // Copying from the start of the 32 bit value takes its low bytes on a little-endian machine,
    // which is what the two byte formats need.
    std::memcpy(at, &pixel, layout.bytes);
}

// What a channel written into the layout reads back as in eight bits.
Rgba Expected(const Layout& layout, const Rgba& c)
{
    const int channels[4] = {c.r, c.g, c.b, c.a};
    int out[4];
    for (int i = 0; i < 4; ++i) {
        int bits = layout.bits[i];
        int max = (1 << bits) - 1;
        // Scales back to 0..255 with rounding: 40 kept in five bits is 5 and reads as (5 * 255 +
        // 15) / 31 = 41. One alpha bit turns 128 into 255 and 0 into 0. A missing channel reads as
        // 255, and testing for it first also avoids a division by max = 0.
        out[i] = bits == 0 ? 255 : ((channels[i] >> (8 - bits)) * 255 + max / 2) / max;
    }
    return Rgba{out[0], out[1], out[2], out[3]};
}

TEST_F(GraphicsTextureTest, EveryFormatUploadsAndUpdatesLockedRectangles)
{
    const Rgba texels[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 128}, {40, 90, 255, 0}, {200, 100, 50, 255}};
    const Rgba update{255, 255, 255, 160};
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE("format " + std::to_string(static_cast<uint32_t>(layout.format)));
        auto texture = device_->CreateTexture(2, 2, 1, 0, layout.format, Pool::Managed);
        ASSERT_NE(texture, nullptr);
        LockedRect locked;
        ASSERT_TRUE(texture->LockRect(0, locked, nullptr, 0));
        // Rows are expected to be packed without padding, even at 4 bytes for the two byte
        // formats.
        EXPECT_EQ(locked.pitch, 2 * layout.bytes);
        for (int i = 0; i < 4; ++i) {
            Store(layout,
                  static_cast<uint8_t*>(locked.bits) + (i / 2) * locked.pitch +
                      (i % 2) * layout.bytes,
                  texels[i]);
        }
        ASSERT_TRUE(texture->UnlockRect(0));

        BeginPixelScene();
        // Has to follow BeginPixelScene, which selects the diffuse colour for stage 0.
        SetStageOps(0, TextureOp::SelectArg1, TextureOp::SelectArg1);
        device_->SetTexture(0, texture.get());
        PixelImage image = DrawColorAndAlpha(0, 0, 16, 16, 0xFFFFFFFF);
        for (int i = 0; i < 4; ++i) {
            // The 2 by 2 texture covers 16 by 16 pixels, so each texel fills an 8 by 8 block.
            // Texel 2 is in the lower left block and is read at (4, 12).
            EXPECT_TRUE(
                Near(At(image, 4 + 8 * (i % 2), 4 + 8 * (i / 2)), Expected(layout, texels[i])))
                << "texel " << i;
        }

        // Only the locked rectangle changes.
        Rect one{1, 1, 2, 2};
        ASSERT_TRUE(texture->LockRect(0, locked, &one, 0));
        // For a partial lock, bits points at the first texel of the rectangle, here texel 3, so no
        // offset is added.
        Store(layout, static_cast<uint8_t*>(locked.bits), update);
        ASSERT_TRUE(texture->UnlockRect(0));
        image = DrawColorAndAlpha(0, 0, 16, 16, 0xFFFFFFFF);
        EXPECT_TRUE(Near(At(image, 12, 12), Expected(layout, update)));
        EXPECT_TRUE(Near(At(image, 4, 12), Expected(layout, texels[2])));

        // A whole lock once GL holds the pixels reads them back as they were
        // written: every texel but the one written again stays.
        ASSERT_TRUE(texture->LockRect(0, locked, nullptr, 0));
        // This time bits is the start of the texture, and the update goes into texel 0. The draw
        // in between made sure that the earlier contents had been used by GL.
        Store(layout, static_cast<uint8_t*>(locked.bits), update);
        ASSERT_TRUE(texture->UnlockRect(0));
        image = DrawColorAndAlpha(0, 0, 16, 16, 0xFFFFFFFF);
        EXPECT_TRUE(Near(At(image, 4, 4), Expected(layout, update)));
        EXPECT_TRUE(Near(At(image, 12, 4), Expected(layout, texels[1])));
        EXPECT_TRUE(Near(At(image, 4, 12), Expected(layout, texels[2])));
        EXPECT_TRUE(Near(At(image, 12, 12), Expected(layout, update)));
        device_->EndScene();
    }
}

TEST_F(GraphicsTextureTest, LocksStayInsideTheTexture)
{
    auto texture = device_->CreateTexture(8, 4, 1, 0, Format::R5G6B5, Pool::Managed);
    LockedRect locked;
    // The right edge 9 is one past the width of 8. The next rectangle is inside the texture but
    // has no width, and that is refused too.
    Rect outside{4, 0, 9, 4};
    Rect empty{2, 2, 2, 3};
    EXPECT_FALSE(texture->LockRect(0, locked, &outside, 0));
    EXPECT_FALSE(texture->LockRect(0, locked, &empty, 0));
    EXPECT_FALSE(texture->LockRect(1, locked, nullptr, 0));
    Rect inside{3, 1, 5, 3};
    ASSERT_TRUE(texture->LockRect(0, locked, &inside, 0));
    // A level takes one lock at a time: a second lock fails until the unlock, and so does an
    // unlock with no lock open.
    EXPECT_FALSE(texture->LockRect(0, locked, nullptr, 0));
    EXPECT_TRUE(texture->UnlockRect(0));
    EXPECT_FALSE(texture->UnlockRect(0));
}

TEST_F(GraphicsTextureTest, RenderTargetDrawnIntoThenUsedAsTexture)
{
    auto target =
        device_->CreateTexture(16, 16, 1, Usage::RenderTarget, Format::A8R8G8B8, Pool::Default);
    ASSERT_NE(target, nullptr);
    auto color = target->GetSurfaceLevel(0);
    // Asking twice gives the same surface object, which the comparison with GetRenderTarget below
    // also relies on.
    EXPECT_EQ(color, target->GetSurfaceLevel(0));
    auto depth = device_->CreateDepthStencilSurface(16, 16, Format::D16);
    ASSERT_NE(depth, nullptr);
    LockedRect locked;
    // A render target cannot be locked, neither through the texture nor through its surface.
    EXPECT_FALSE(target->LockRect(0, locked, nullptr, 0));
    EXPECT_FALSE(color->LockRect(locked, nullptr, 0));

    // Both references are kept so that the fixture's own targets can be set again after drawing
    // into the texture.
    auto backBuffer = device_->GetRenderTarget(0);
    auto backDepth = device_->GetDepthStencilSurface();
    ASSERT_TRUE(device_->SetRenderTarget(0, color.get()));
    ASSERT_TRUE(device_->SetDepthStencilSurface(depth.get()));
    // Setting a target resets the viewport to its full size: 16 here, and kSize once the back
    // buffer returns.
    EXPECT_EQ(device_->GetViewport().width, 16u);
    EXPECT_EQ(device_->GetRenderTarget(0), color);
    ASSERT_TRUE(
        device_->Clear(nullptr, ClearFlags::Target | ClearFlags::ZBuffer, 0x8000FF00, 1.0f, 0));
    BeginPixelScene(16, 16);
    DrawRect(0, 0, 8, 16, 0xFFFF0000);
    device_->EndScene();

    // The texture stops being the target before it is sampled; GL leaves drawing from a texture
    // into itself undefined.
    ASSERT_TRUE(device_->SetRenderTarget(0, backBuffer.get()));
    ASSERT_TRUE(device_->SetDepthStencilSurface(backDepth.get()));
    EXPECT_EQ(device_->GetViewport().width, kSize);
    BeginPixelScene();
    device_->SetTexture(0, target.get());
    SetStageOps(0, TextureOp::SelectArg1, TextureOp::SelectArg1);
    PixelImage image = DrawColorAndAlpha(0, 0, 32, 32, 0xFFFFFFFF);
    device_->EndScene();
    // The 16 texels are stretched over 32 pixels, so column 4 samples the red half and column 28
    // the cleared half. The 128 there shows that the target kept its alpha, unlike the back
    // buffer.
    EXPECT_TRUE(Near(At(image, 4, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 28, 16), {0, 255, 0, 128}));
}

TEST_F(GraphicsTextureTest, StageOperationsCombineTextureAndDiffuse)
{
    const uint32_t textureColor = 0x80C86432; // a 128, r 200, g 100, b 50
    const uint32_t secondColor = 0xFF808080;
    // Fills a 2 by 2 texture with one colour, so that the place sampled and the filter make no
    // difference to the result.
    auto makeTexture = [&](uint32_t color) {
        auto texture = device_->CreateTexture(2, 2, 1, 0, Format::A8R8G8B8, Pool::Managed);
        LockedRect locked;
        texture->LockRect(0, locked, nullptr, 0);
        for (int i = 0; i < 4; ++i) {
            std::memcpy(static_cast<uint8_t*>(locked.bits) + 4 * i, &color, 4);
        }
        texture->UnlockRect(0);
        return texture;
    };
    auto first = makeTexture(textureColor);
    auto second = makeTexture(secondColor);
    const uint32_t diffuse = 0xC0408020; // a 192, r 64, g 128, b 32

    struct Case {
        const char* name;
        // There is no alpha operation for stage 1 because the loop uses colorOp1 for both colour
        // and alpha.
        uint32_t colorOp0, alphaOp0, colorOp1;
        bool withTexture, specular;
        Rgba expected;
    };
    // Modulate multiplies in 0..1: red is 200 * 64 / 255 = 50 and alpha 128 * 192 / 255 = 96. Add
    // clamps, so 200 + 64 becomes 255. If the cascade went on past a disabled stage 0, the grey
    // second texture would halve the diffuse colour to (32, 64, 16). Specular (112, 10, 30) is
    // added to the colour but leaves alpha at 128.
    const Case cases[] = {
        {"stage 0 off gives diffuse",
         TextureOp::Disable,
         TextureOp::Disable,
         TextureOp::Disable,
         true,
         false,
         {64, 128, 32, 192}},
        {"stage 0 off ends the cascade",
         TextureOp::Disable,
         TextureOp::Disable,
         TextureOp::Modulate,
         true,
         false,
         {64, 128, 32, 192}},
        {"select texture",
         TextureOp::SelectArg1,
         TextureOp::SelectArg1,
         TextureOp::Disable,
         true,
         false,
         {200, 100, 50, 128}},
        {"select diffuse",
         TextureOp::SelectArg2,
         TextureOp::SelectArg2,
         TextureOp::Disable,
         true,
         false,
         {64, 128, 32, 192}},
        {"modulate",
         TextureOp::Modulate,
         TextureOp::Modulate,
         TextureOp::Disable,
         true,
         false,
         {50, 50, 6, 96}},
        {"add",
         TextureOp::Add,
         TextureOp::SelectArg1,
         TextureOp::Disable,
         true,
         false,
         {255, 228, 82, 128}},
        {"alpha off keeps diffuse alpha",
         TextureOp::SelectArg1,
         TextureOp::Disable,
         TextureOp::Disable,
         true,
         false,
         {200, 100, 50, 192}},
        {"stage 1 modulate",
         TextureOp::SelectArg1,
         TextureOp::SelectArg1,
         TextureOp::Modulate,
         true,
         false,
         {100, 50, 25, 128}},
        {"no texture samples white",
         TextureOp::Modulate,
         TextureOp::Modulate,
         TextureOp::Disable,
         false,
         false,
         {64, 128, 32, 192}},
        {"specular adds",
         TextureOp::SelectArg1,
         TextureOp::SelectArg1,
         TextureOp::Disable,
         true,
         true,
         {255, 110, 80, 128}},
    };
    BeginPixelScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStageOps(0, c.colorOp0, c.alphaOp0);
        // Stage states last from case to case, so both stages, both textures and the specular
        // switch are set anew each time.
        SetStageOps(1, c.colorOp1, c.colorOp1);
        device_->SetTexture(0, c.withTexture ? first.get() : nullptr);
        device_->SetTexture(1, second.get());
        device_->SetRenderState(RenderState::SpecularEnable, c.specular ? 1 : 0);
        // The specular colour goes along in every case, so the cases with SpecularEnable at 0 also
        // show that it is then left out.
        PixelImage image = DrawColorAndAlpha(0, 0, 8, 8, diffuse, 0xFF700A1E);
        EXPECT_TRUE(Near(At(image, 4, 4), c.expected, 2));
    }
    device_->EndScene();
}

} // namespace
} // namespace graphics_test

/*
 * Asks a graphics adapter what it can do and checks the answers: smallest allowed texture limits,
 * capability bits, the display mode and a table of format queries. The first test does without the
 * fixture and makes no device of its own. The second makes an adapter beside the fixture's live
 * device and then draws through that device.
 */
#include "GraphicsFixture.h"

#include "platform/graphics/GraphicsAdapter.h"

namespace graphics_test {
namespace {

using namespace platform;

TEST(GraphicsAdapter, ReportsCapsModeAndFormats)
{
    auto adapter = GraphicsAdapter::Create();
    ASSERT_NE(adapter, nullptr);
    const DeviceCaps& caps = adapter->GetDeviceCaps();
    EXPECT_GE(caps.maxTextureWidth, 1024u);
    EXPECT_GE(caps.maxTextureHeight, 1024u);
    EXPECT_TRUE(caps.textureCaps & TextureCaps::Alpha);
    // Masking and then comparing with the same mask demands both operations; a plain nonzero test
    // would pass with one of them.
    EXPECT_EQ(caps.textureOpCaps & (TextureOpCaps::Modulate | TextureOpCaps::Add),
              TextureOpCaps::Modulate | TextureOpCaps::Add);

    DisplayMode mode = adapter->GetAdapterDisplayMode();
    EXPECT_GT(mode.width, 0u);
    EXPECT_GT(mode.height, 0u);
    EXPECT_EQ(mode.format, Format::X8R8G8B8);

    struct Case {
        Format format;
        uint32_t usage;
        ResourceType type;
        bool supported;
    };
    // The answer depends on usage and type as well as on format: X8R8G8B8 is accepted as a render
    // target surface but not as a render target texture.
    const Case cases[] = {
        {Format::A8R8G8B8, 0, ResourceType::Texture, true},
        {Format::X8R8G8B8, 0, ResourceType::Texture, true},
        {Format::R8G8B8, 0, ResourceType::Texture, false},
        {Format::A4R4G4B4, 0, ResourceType::Texture, true},
        {Format::A1R5G5B5, 0, ResourceType::Texture, true},
        {Format::X1R5G5B5, 0, ResourceType::Texture, true},
        {Format::R5G6B5, 0, ResourceType::Texture, true},
        {Format::D16, 0, ResourceType::Texture, false},
        {Format::A8R8G8B8, Usage::RenderTarget, ResourceType::Texture, true},
        {Format::X8R8G8B8, Usage::RenderTarget, ResourceType::Texture, false},
        {Format::X8R8G8B8, Usage::RenderTarget, ResourceType::Surface, true},
        {Format::D16, Usage::DepthStencil, ResourceType::Surface, true},
        {Format::A8R8G8B8, Usage::DepthStencil, ResourceType::Surface, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adapter->CheckDeviceFormat(mode.format, c.usage, c.type, c.format), c.supported)
            << "format " << static_cast<uint32_t>(c.format) << " usage " << c.usage;
    }
}

using GraphicsAdapterWithDevice = GraphicsFixture;

TEST_F(GraphicsAdapterWithDevice, ProbingLeavesTheDeviceContextCurrent)
{
    // The device from SetUp has its context current by now. If the probe left another context or
    // none in its place, the clear and the rectangle below would miss the back buffer that Read
    // returns.
    auto adapter = GraphicsAdapter::Create();
    ASSERT_NE(adapter, nullptr);
    device_->Clear(nullptr, ClearFlags::Target, 0xFF00FF00, 1.0f, 0);
    BeginPixelScene();
    DrawRect(0, 0, 8, 8, 0xFFFF0000);
    device_->EndScene();
    PixelImage image = Read();
    EXPECT_TRUE(Near(At(image, 2, 2), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(At(image, 12, 2), {0, 255, 0, 255}, 0));
}

} // namespace
} // namespace graphics_test

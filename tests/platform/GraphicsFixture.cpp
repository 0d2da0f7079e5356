/*
 * Gives each test a hidden window, a device on it and a vertex buffer for one rectangle, and takes
 * them down again. Drawing goes through the device's public calls: BeginPixelScene sets a pixel
 * projection and plain stage states, DrawRect refills the shared buffer and draws it, and Read
 * fetches the back buffer for At and Near to compare. States set by the helpers stay set on the
 * device until something changes them. A failed ASSERT inside a helper returns from that helper
 * alone, so the calling test runs on.
 */
#include "GraphicsFixture.h"

#include <cstdlib>
#include <cstring>

namespace graphics_test {

using namespace platform;

Rgba At(const PixelImage& image, uint32_t x, uint32_t y)
{
    const uint8_t* p = image.At(x, y);
    return Rgba{p[0], p[1], p[2], p[3]};
}

// The tolerance holds for each channel by itself and includes its limit; 0 asks for an exact
// match. The returned result carries both colours, so a failed EXPECT_TRUE prints them.
testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance)
{
    bool near = std::abs(actual.r - expected.r) <= tolerance &&
                std::abs(actual.g - expected.g) <= tolerance &&
                std::abs(actual.b - expected.b) <= tolerance &&
                std::abs(actual.a - expected.a) <= tolerance;
    if (near) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}

void GraphicsFixture::SetUp()
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("graphics test", 0, 0, kSize, kSize,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    device_ = GraphicsDevice::Create(window_, Parameters());
    ASSERT_NE(device_, nullptr);
    vertices_ = device_->CreateVertexBuffer(4 * sizeof(Vertex), Usage::Dynamic | Usage::WriteOnly,
                                            kVertexFvf, Pool::Default);
    ASSERT_NE(vertices_, nullptr);
}

void GraphicsFixture::TearDown()
{
    // Goes in the reverse order of SetUp, because the device draws to the window and must be gone
    // before it. The test for null covers a SetUp that stopped before the window was made, as
    // TearDown runs even then.
    vertices_.reset();
    device_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PresentParameters GraphicsFixture::Parameters(uint32_t width, uint32_t height)
{
    PresentParameters parameters;
    parameters.backBufferWidth = width;
    parameters.backBufferHeight = height;
    // With no alpha in the back buffer, alpha read from it tells nothing about the draw;
    // DrawColorAndAlpha exists for that.
    parameters.backBufferFormat = Format::X8R8G8B8;
    parameters.swapEffect = SwapEffect::Flip;
    parameters.enableAutoDepthStencil = true;
    parameters.autoDepthStencilFormat = Format::D16;
    return parameters;
}

void GraphicsFixture::BeginPixelScene(uint32_t width, uint32_t height)
{
    ASSERT_TRUE(device_->BeginScene());
    Matrix projection;
    // For a width of 32, x = 0 maps to -1 and x = 32 to 1. The y scale is negative because clip
    // space points up: y = 0 maps to 1 and y = 32 to -1.
    projection.m[0][0] = 2.0f / float(width);
    projection.m[1][1] = -2.0f / float(height);
    projection.m[3][0] = -1.0f;
    projection.m[3][1] = 1.0f;
    ASSERT_TRUE(device_->SetTransform(TransformState::Projection, projection));
    // The second argument is the diffuse colour here, so a texture left set on the stage does not
    // show. Tests that want the texture change the operation after this call.
    SetStageOps(0, TextureOp::SelectArg2, TextureOp::SelectArg2);
    SetStageOps(1, TextureOp::Disable, TextureOp::Disable);
    ASSERT_TRUE(device_->SetRenderState(RenderState::AlphaBlendEnable, 0));
    // The coordinates reach 0 and 1 at the rectangle's edges; clamping keeps samples there from
    // taking in texels of the opposite side.
    for (uint32_t sampler = 0; sampler < kStageCount; ++sampler) {
        device_->SetSamplerState(sampler, SamplerState::AddressU, TextureAddress::Clamp);
        device_->SetSamplerState(sampler, SamplerState::AddressV, TextureAddress::Clamp);
    }
}

void GraphicsFixture::SetStageOps(uint32_t stage, uint32_t colorOp, uint32_t alphaOp)
{
    ASSERT_TRUE(device_->SetTextureStageState(stage, TextureStageState::ColorOp, colorOp));
    ASSERT_TRUE(device_->SetTextureStageState(stage, TextureStageState::AlphaOp, alphaOp));
}

void GraphicsFixture::SetBlend(uint32_t source, uint32_t destination)
{
    ASSERT_TRUE(device_->SetRenderState(RenderState::AlphaBlendEnable, 1));
    ASSERT_TRUE(device_->SetRenderState(RenderState::SrcBlend, source));
    ASSERT_TRUE(device_->SetRenderState(RenderState::DestBlend, destination));
}

void GraphicsFixture::DrawRect(float left, float top, float right, float bottom, uint32_t diffuse,
                               uint32_t specular)
{
    // Strip order: top left, top right, bottom left, bottom right. The two triangles share the
    // edge from top right to bottom left.
    const Vertex corners[4] = {
        {left, top, 0, diffuse, specular, 0, 0, 0, 0},
        {right, top, 0, diffuse, specular, 1, 0, 1, 0},
        {left, bottom, 0, diffuse, specular, 0, 1, 0, 1},
        {right, bottom, 0, diffuse, specular, 1, 1, 1, 1},
    };
    // Discard lets one buffer serve several rectangles in a scene without disturbing those drawn
    // before.
    void* bits = vertices_->Lock(0, 0, LockFlags::Discard);
    ASSERT_NE(bits, nullptr);
    std::memcpy(bits, corners, sizeof corners);
    ASSERT_TRUE(vertices_->Unlock());
    ASSERT_TRUE(device_->SetFVF(kVertexFvf));
    ASSERT_TRUE(device_->SetStreamSource(0, vertices_.get(), 0, sizeof(Vertex)));
    ASSERT_TRUE(device_->DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2));
}

PixelImage GraphicsFixture::DrawColorAndAlpha(float left, float top, float right, float bottom,
                                              uint32_t diffuse, uint32_t specular)
{
    device_->Clear(nullptr, ClearFlags::Target, 0xFF000000, 1.0f, 0);
    device_->SetRenderState(RenderState::AlphaBlendEnable, 0);
    DrawRect(left, top, right, bottom, diffuse, specular);
    PixelImage color = Read();
    device_->Clear(nullptr, ClearFlags::Target, 0xFFFFFFFF, 1.0f, 0);
    // The source term drops out and white is scaled by the source alpha, so alpha 128 leaves 128
    // in each colour channel.
    SetBlend(Blend::Zero, Blend::SrcAlpha);
    DrawRect(left, top, right, bottom, diffuse, specular);
    device_->SetRenderState(RenderState::AlphaBlendEnable, 0);
    PixelImage alpha = Read();
    // Red stands for the alpha, as the three channels are equal. Pixels the rectangle did not
    // touch are still white in this pass and get alpha 255.
    for (size_t i = 0; i < color.rgba.size(); i += 4) {
        color.rgba[i + 3] = alpha.rgba[i];
    }
    return color;
}

} // namespace graphics_test

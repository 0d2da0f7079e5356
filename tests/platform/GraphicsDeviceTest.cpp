/*
 * Runs a device through clears, viewports, transforms, write masks, indexed batches, state
 * caching, refused calls and its own replacement, judging the result mostly by pixels read back.
 * Tests that draw open a scene with BeginPixelScene, draw, end the scene and then compare single
 * pixels with Near, mostly at tolerance 0, so colours must match exactly. The points checked lie
 * just inside and just outside an edge where the extent matters. The last tests destroy the
 * fixture's device and make another, which also means giving up and remaking vertices_, the buffer
 * DrawRect writes to.
 */
#include "GraphicsFixture.h"

#include "platform/graphics/GlContext.h"

#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace graphics_test {
namespace {

using namespace platform;

// Adds a drawing check for tests that put a new device in place of the one from SetUp. Such tests
// must release vertices_ along with the old device, and the check fills it again.
class GraphicsDeviceTest : public GraphicsFixture {
protected:
    // A device made anew draws a rect that reads back as drawn.
    void ExpectTheNewDeviceDraws()
    {
        // DrawRect locks and draws from vertices_, so the buffer has to come from the device now
        // in use before the first rectangle.
        vertices_ = device_->CreateVertexBuffer(
            4 * sizeof(Vertex), Usage::Dynamic | Usage::WriteOnly, kVertexFvf, Pool::Default);
        device_->Clear(nullptr, ClearFlags::Target, 0xFF000000, 1.0f, 0);
        BeginPixelScene();
        DrawRect(0, 0, 32, 32, 0xFF20C040);
        device_->EndScene();
        EXPECT_TRUE(Near(At(Read(), 16, 16), {0x20, 0xC0, 0x40, 255}, 0));
    }
};

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr Rgba kRedRgba{255, 0, 0, 255};
constexpr Rgba kBlueRgba{0, 0, 255, 255};

TEST_F(GraphicsDeviceTest, ClearFillsTheViewportOrTheRectInsideIt)
{
    ASSERT_TRUE(
        device_->Clear(nullptr, ClearFlags::Target | ClearFlags::ZBuffer, 0xFF204060, 1.0f, 0));
    PixelImage whole = Read();
    EXPECT_EQ(whole.width, kSize);
    EXPECT_TRUE(Near(At(whole, 0, 0), {0x20, 0x40, 0x60, 255}, 0));
    EXPECT_TRUE(Near(At(whole, kSize - 1, kSize - 1), {0x20, 0x40, 0x60, 255}, 0));

    // The colour write mask does not limit a clear; the viewport does.
    device_->SetRenderState(RenderState::ColorWriteEnable, ColorWrite::Red);
    ASSERT_TRUE(device_->SetViewport({8, 8, 16, 16, 0.0f, 1.0f}));
    // The rect counts in target pixels, not from the viewport's corner. Cutting x 0 to 12 and y 0
    // to 20 with the viewport's 8 to 24 leaves x 8 to 11 and y 8 to 19.
    Rect rect{0, 0, 12, 20};
    ASSERT_TRUE(device_->Clear(&rect, ClearFlags::Target, kBlue, 1.0f, 0));
    PixelImage part = Read();
    EXPECT_TRUE(Near(At(part, 8, 8), kBlueRgba, 0));
    EXPECT_TRUE(Near(At(part, 11, 19), kBlueRgba, 0));
    EXPECT_TRUE(Near(At(part, 12, 8), {0x20, 0x40, 0x60, 255}, 0));
    EXPECT_TRUE(Near(At(part, 8, 20), {0x20, 0x40, 0x60, 255}, 0));
    // This pixel is inside the rect but left of the viewport, so it keeps the colour of the first
    // clear.
    EXPECT_TRUE(Near(At(part, 7, 10), {0x20, 0x40, 0x60, 255}, 0));
}

TEST_F(GraphicsDeviceTest, DiffuseRectCoversExactlyItsPixels)
{
    device_->Clear(nullptr, ClearFlags::Target, kBlue, 1.0f, 0);
    BeginPixelScene();
    DrawRect(8, 4, 24, 12, kRed);
    ASSERT_TRUE(device_->EndScene());
    PixelImage image = Read();
    for (uint32_t y = 0; y < kSize; ++y) {
        for (uint32_t x = 0; x < kSize; ++x) {
            // Right and bottom edges are exclusive: 8 to 24 covers the 16 columns 8 to 23. Going
            // over every pixel also finds a gap along the diagonal where the two triangles meet.
            bool inside = x >= 8 && x < 24 && y >= 4 && y < 12;
            ASSERT_TRUE(Near(At(image, x, y), inside ? kRedRgba : kBlueRgba, 0))
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(GraphicsDeviceTest, ViewportPlacesClipSpaceInItsRectangle)
{
    device_->Clear(nullptr, ClearFlags::Target, kBlue, 1.0f, 0);
    BeginPixelScene(16, 16);
    // 20 + 16 = 36 reaches past the 32 pixel wide target, so the viewport is refused.
    EXPECT_FALSE(device_->SetViewport({20, 0, 16, 16, 0.0f, 1.0f}));
    ASSERT_TRUE(device_->SetViewport({16, 8, 16, 16, 0.0f, 1.0f}));
    // The projection is made for 16 pixels, so x = 8 becomes 8 * 2 / 16 - 1 = 0, the middle of the
    // viewport, at target column 16 + 8 = 24. The rectangle fills x 16 to 23 and y 8 to 23.
    DrawRect(0, 0, 8, 16, kRed);
    device_->EndScene();
    PixelImage image = Read();
    EXPECT_TRUE(Near(At(image, 16, 8), kRedRgba, 0));
    EXPECT_TRUE(Near(At(image, 23, 23), kRedRgba, 0));
    EXPECT_TRUE(Near(At(image, 24, 8), kBlueRgba, 0));
    EXPECT_TRUE(Near(At(image, 16, 7), kBlueRgba, 0));
    EXPECT_TRUE(Near(At(image, 15, 8), kBlueRgba, 0));
}

TEST_F(GraphicsDeviceTest, WorldTransformReachesEveryStageCombination)
{
    // Each stage setup has its own program; a transform set while one is in
    // use must reach the others, also one made before and used again.
    device_->Clear(nullptr, ClearFlags::Target, kBlue, 1.0f, 0);
    BeginPixelScene();
    SetStageOps(0, TextureOp::Modulate, TextureOp::Modulate);
    DrawRect(0, 0, 8, 8, kRed);
    Matrix shift;
    // The translation sits in the last row of the matrix. It moves the rectangle from (0, 0) to
    // (16, 8), where the pixel (20, 12) lies inside it.
    shift.m[3][0] = 16.0f;
    shift.m[3][1] = 8.0f;
    ASSERT_TRUE(device_->SetTransform(TransformState::World, shift));
    SetStageOps(0, TextureOp::Disable, TextureOp::Disable);
    DrawRect(0, 0, 8, 8, kRed);
    shift.m[3][1] = 20.0f;
    ASSERT_TRUE(device_->SetTransform(TransformState::World, shift));
    // The first draw used this same stage setup before any shift was set. A stale transform would
    // put the rectangle back over the first one and leave (20, 24) blue.
    SetStageOps(0, TextureOp::Modulate, TextureOp::Modulate);
    DrawRect(0, 0, 8, 8, kRed);
    device_->EndScene();
    PixelImage image = Read();
    EXPECT_TRUE(Near(At(image, 4, 4), kRedRgba, 0));
    EXPECT_TRUE(Near(At(image, 20, 12), kRedRgba, 0));
    EXPECT_TRUE(Near(At(image, 20, 24), kRedRgba, 0));
    // The next two pixels turn red if half of a shift arrives: (20, 4) with the x part alone, (4,
    // 24) with the y part alone.
    EXPECT_TRUE(Near(At(image, 20, 4), kBlueRgba, 0));
    EXPECT_TRUE(Near(At(image, 4, 24), kBlueRgba, 0));
}

TEST_F(GraphicsDeviceTest, ColorWriteMaskKeepsMaskedChannels)
{
    device_->Clear(nullptr, ClearFlags::Target, 0xFF406080, 1.0f, 0);
    BeginPixelScene();
    device_->SetRenderState(RenderState::ColorWriteEnable, ColorWrite::Red | ColorWrite::Blue);
    DrawRect(0, 0, 16, 32, 0xFFFFFFFF);
    // A mask of 0 drops the draw's colour in every channel, so the right half keeps the cleared
    // 0x406080.
    device_->SetRenderState(RenderState::ColorWriteEnable, 0);
    DrawRect(16, 0, 32, 32, 0xFFFFFFFF);
    device_->EndScene();
    PixelImage image = Read();
    EXPECT_TRUE(Near(At(image, 4, 4), {255, 0x60, 255, 255}, 0));
    EXPECT_TRUE(Near(At(image, 20, 4), {0x40, 0x60, 0x80, 255}, 0));
}

TEST_F(GraphicsDeviceTest, IndexedQuadsFromDynamicBufferWithBaseVertex)
{
    // The batching pattern: quads appended with no-overwrite locks and drawn
    // through a quad index list at a base vertex; a discard starts over.
    constexpr uint32_t kQuads = 4;
    auto buffer = device_->CreateVertexBuffer(
        kQuads * 4 * sizeof(Vertex), Usage::Dynamic | Usage::WriteOnly, kVertexFvf, Pool::Default);
    auto indices = device_->CreateIndexBuffer(kQuads * 6 * 2, Usage::WriteOnly, Format::Index16,
                                              Pool::Default);
    auto* index = static_cast<uint16_t*>(indices->Lock(0, 0, LockFlags::Discard));
    ASSERT_NE(index, nullptr);
    for (uint16_t q = 0; q < kQuads; ++q) {
        // The two triangles share the edge between the second and third corner; quad 1 gets the
        // indices 4, 5, 6 and 6, 5, 7. Sixteen bit indices are enough, as a base vertex can move
        // the same list along the buffer.
        const uint16_t quad[6] = {uint16_t(4 * q),     uint16_t(4 * q + 1), uint16_t(4 * q + 2),
                                  uint16_t(4 * q + 2), uint16_t(4 * q + 1), uint16_t(4 * q + 3)};
        std::memcpy(index + 6 * q, quad, sizeof quad);
    }
    indices->Unlock();

    // The position counts vertices while Lock takes bytes, so 4 means the second quad. A failed
    // ASSERT in here leaves only the lambda, not the test.
    auto writeQuad = [&](uint32_t at, uint32_t flags, float x, uint32_t color) {
        auto* v =
            static_cast<Vertex*>(buffer->Lock(at * sizeof(Vertex), 4 * sizeof(Vertex), flags));
        ASSERT_NE(v, nullptr);
        v[0] = {x, 0, 0, color, 0, 0, 0, 0, 0};
        v[1] = {x + 8, 0, 0, color, 0, 0, 0, 0, 0};
        v[2] = {x, 8, 0, color, 0, 0, 0, 0, 0};
        v[3] = {x + 8, 8, 0, color, 0, 0, 0, 0, 0};
        buffer->Unlock();
    };
    device_->Clear(nullptr, ClearFlags::Target, 0xFF000000, 1.0f, 0);
    BeginPixelScene();
    device_->SetFVF(kVertexFvf);
    device_->SetStreamSource(0, buffer.get(), 0, sizeof(Vertex));
    device_->SetIndices(indices.get());
    uint64_t draws = device_->DrawCallCount();
    writeQuad(0, LockFlags::Discard, 0, kRed);
    writeQuad(4, LockFlags::NoOverwrite, 8, kRed);
    ASSERT_TRUE(device_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 0, 8, 0, 4));
    // A no-overwrite lock is the caller's promise to leave vertices of earlier draws alone. The
    // first draw used vertices 0 to 7, and this quad goes to 8 to 11.
    writeQuad(8, LockFlags::NoOverwrite, 16, kBlue);
    // Base vertex 8 is added to the indices 0 to 3, so the start of the index list draws the third
    // quad.
    ASSERT_TRUE(device_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 8, 0, 4, 0, 2));
    // Discard lets writing start at offset 0 again, yet the draws already made must keep the old
    // contents: the quad at x 0 has to stay red although its vertices are replaced here.
    writeQuad(0, LockFlags::Discard, 24, 0xFF00FF00);
    ASSERT_TRUE(device_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 0, 4, 0, 2));
    // 12 + 8 = 20 vertices go past the 16 in the buffer. The draw is refused and must not raise
    // the count, which is why 3 is expected below.
    EXPECT_FALSE(device_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 12, 0, 8, 0, 4));
    device_->EndScene();
    EXPECT_EQ(device_->DrawCallCount() - draws, 3u);

    PixelImage image = Read();
    EXPECT_TRUE(Near(At(image, 3, 3), kRedRgba, 0));
    EXPECT_TRUE(Near(At(image, 11, 3), kRedRgba, 0));
    EXPECT_TRUE(Near(At(image, 19, 3), kBlueRgba, 0));
    EXPECT_TRUE(Near(At(image, 27, 3), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(At(image, 3, 9), {0, 0, 0, 255}, 0));
}

TEST_F(GraphicsDeviceTest, RepeatedStatesAreNotSentAgain)
{
    BeginPixelScene();
    SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    DrawRect(0, 0, 8, 8, kRed);
    // The count is taken after a draw, so that states the device may hold back until then are
    // already in it.
    uint64_t calls = device_->GlStateCallCount();
    device_->SetRenderState(RenderState::SrcBlend, Blend::SrcAlpha);
    // ZEnable is set nowhere earlier in this test or its fixture helpers; the unchanged count
    // relies on 0 being its value already.
    device_->SetRenderState(RenderState::ZEnable, 0);
    DrawRect(0, 0, 8, 8, kRed);
    EXPECT_EQ(device_->GlStateCallCount(), calls);

    device_->SetRenderState(RenderState::DestBlend, Blend::One);
    DrawRect(0, 0, 8, 8, kRed);
    // One changed factor may cost one GL call and no more, and the source factor and enable flag
    // must not add calls of their own.
    EXPECT_EQ(device_->GlStateCallCount(), calls + 1);
    device_->EndScene();
}

TEST_F(GraphicsDeviceTest, PresentStretchesBackBufferOfItsOwnSize)
{
    // A back buffer larger than the window reads back at its own size.
    device_.reset();
    vertices_.reset();
    // vertices_ stays empty from here on, so DrawRect cannot be used and the picture comes from
    // Clear alone.
    device_ = GraphicsDevice::Create(window_, Parameters(64, 48));
    ASSERT_NE(device_, nullptr);
    device_->Clear(nullptr, ClearFlags::Target, kRed, 1.0f, 0);
    EXPECT_TRUE(device_->Present());
    // Reading comes after Present, so Present must also leave the contents of the back buffer in
    // place.
    PixelImage image = Read();
    EXPECT_EQ(image.width, 64u);
    EXPECT_EQ(image.height, 48u);
    EXPECT_TRUE(Near(At(image, 63, 47), kRedRgba, 0));
}

TEST_F(GraphicsDeviceTest, RefusesWhatItCannotDo)
{
    EXPECT_EQ(GraphicsDevice::Create(nullptr, Parameters()), nullptr);
    PresentParameters sixteenBit = Parameters();
    sixteenBit.backBufferFormat = Format::R5G6B5;
    EXPECT_FALSE(device_->Reset(sixteenBit));

    EXPECT_EQ(device_->CreateTexture(16, 16, 1, 0, Format::R8G8B8, Pool::Managed), nullptr);
    // A level count of 0 is refused here; it does not stand for a full mip chain.
    EXPECT_EQ(device_->CreateTexture(16, 16, 0, 0, Format::A8R8G8B8, Pool::Managed), nullptr);
    // Render target textures have to be in the default pool. The next call has the right pool but
    // a format that cannot be a target.
    EXPECT_EQ(
        device_->CreateTexture(16, 16, 1, Usage::RenderTarget, Format::A8R8G8B8, Pool::Managed),
        nullptr);
    EXPECT_EQ(device_->CreateTexture(16, 16, 1, Usage::RenderTarget, Format::R5G6B5, Pool::Default),
              nullptr);
    EXPECT_EQ(device_->CreateIndexBuffer(64, 0, Format::A8R8G8B8, Pool::Default), nullptr);

    EXPECT_FALSE(device_->SetFVF(0x004 | 0x040)); // pre-transformed positions
    // The combined codes set both factors, so they are taken as a source and refused as a
    // destination.
    EXPECT_FALSE(device_->SetRenderState(RenderState::DestBlend, Blend::BothSrcAlpha));
    EXPECT_FALSE(device_->SetRenderState(RenderState::SrcBlend, 0));
    EXPECT_FALSE(device_->SetTextureStageState(0, TextureStageState::ColorOp, 5));
    EXPECT_FALSE(device_->SetTextureStageState(2, TextureStageState::ColorOp, 1));
    EXPECT_FALSE(device_->SetSamplerState(0, SamplerState::AddressU, 4));

    // Drawing needs an open scene and vertices inside the stream.
    device_->SetFVF(kVertexFvf);
    device_->SetStreamSource(0, vertices_.get(), 0, sizeof(Vertex));
    EXPECT_FALSE(device_->DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2));
    ASSERT_TRUE(device_->BeginScene());
    EXPECT_FALSE(device_->BeginScene());
    EXPECT_TRUE(device_->DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2));
    // A strip of two triangles takes 4 vertices. Starting at 1 it would need vertices 1 to 4,
    // while the buffer ends at 3.
    EXPECT_FALSE(device_->DrawPrimitive(PrimitiveType::TriangleStrip, 1, 2));
    EXPECT_FALSE(device_->DrawPrimitive(static_cast<PrimitiveType>(7), 0, 1));
    EXPECT_TRUE(device_->EndScene());
    EXPECT_FALSE(device_->EndScene());
}

TEST_F(GraphicsDeviceTest, ResourcesOutliveTheDevice)
{
    auto texture = device_->CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed);
    auto surface = device_->GetRenderTarget(0);
    device_.reset();
    LockedRect locked;
    ASSERT_TRUE(texture->LockRect(0, locked, nullptr, 0));
    std::memset(locked.bits, 0xFF, 8 * 8 * 4);
    EXPECT_TRUE(texture->UnlockRect(0));
    // The pixels can still be locked after the device is gone, but a surface for a level is no
    // longer given out.
    EXPECT_EQ(texture->GetSurfaceLevel(0), nullptr);
    // The buffer is left locked, and TearDown then releases it in that state with no device alive.
    EXPECT_NE(vertices_->Lock(0, 0, LockFlags::Discard), nullptr);
    EXPECT_EQ(surface->Width(), kSize);
}

// A device on the last device's kept context draws as on a new one, though
// that device left blending and a colour write mask on.
TEST_F(GraphicsDeviceTest, ADeviceOnAKeptContextStartsFromTheDefaultStates)
{
    KeepGlContexts(true);
    BeginPixelScene();
    // These factors turn every draw black, and the mask below holds back green and blue. Either
    // one left on in the context would spoil the (0x20, 0xC0, 0x40) expected from the new device.
    SetBlend(Blend::Zero, Blend::Zero);
    device_->SetRenderState(RenderState::ColorWriteEnable, ColorWrite::Red);
    DrawRect(0, 0, 32, 32, 0xFFFFFFFF);
    device_->EndScene();
    const SDL_GLContext first = SDL_GL_GetCurrentContext();
    vertices_.reset();
    device_.reset();

    device_ = GraphicsDevice::Create(window_, Parameters());
    // The setting goes off before the first ASSERT, which would return from the test and leave it
    // on for later ones.
    KeepGlContexts(false);
    ASSERT_NE(device_, nullptr);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), first) << "the kept context is taken again";
    ExpectTheNewDeviceDraws();
}

// The context handed on by the adapter's probe may no longer be usable when
// the device comes: here it is current on another thread, where no other
// thread may take it. The device drops it and makes its own.
TEST_F(GraphicsDeviceTest, ADeviceMakesItsOwnContextWhenTheHandedOnOneCannotBeUsed)
{
    SDL_Window* other =
        SDL_CreateWindow("", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    std::promise<SDL_GLContext> made;
    std::promise<void> used;
    // Until the join, the test must not return early, since destroying a joinable std::thread ends
    // the program. That is why the ASSERTs on the context and the device wait until the thread is
    // done.
    std::thread holder([&] {
        made.set_value(CreateCoreContext(other));
        // Waiting here keeps the context current on this thread for as long as the main thread is
        // making its device.
        used.get_future().wait();
        SDL_GL_MakeCurrent(other, nullptr);
        SDL_TLSCleanup(); // what SDL keeps for a thread it did not start
    });
    // Blocks until the context exists and is held by the other thread.
    const SDL_GLContext busy = made.get_future().get();
    HandOnCoreContext(busy);
    vertices_.reset();
    device_.reset();
    device_ = GraphicsDevice::Create(window_, Parameters());
    const SDL_GLContext current = SDL_GL_GetCurrentContext();
    used.set_value();
    // The thread still needs the window to let go of its context, so it is joined before the
    // window is destroyed.
    holder.join();
    SDL_DestroyWindow(other);
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(device_, nullptr);
    EXPECT_NE(current, busy);
    ExpectTheNewDeviceDraws();
}

} // namespace
} // namespace graphics_test

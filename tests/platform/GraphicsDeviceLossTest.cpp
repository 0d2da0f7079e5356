/*
 * Takes a device through a forced loss and back to work. While the device is lost, calls are made
 * that must change nothing visible; then Reset is tried again after each release until no default
 * pool resource or back buffer reference is held. The last part draws with the managed texture
 * from before the loss, at a new back buffer size and on default states.
 */
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

using namespace platform;

using GraphicsDeviceLossTest = GraphicsFixture;

TEST_F(GraphicsDeviceLossTest, LostUntilResetWhichNeedsDefaultPoolResourcesReleased)
{
    auto managed = device_->CreateTexture(2, 2, 1, 0, Format::X8R8G8B8, Pool::Managed);
    LockedRect locked;
    ASSERT_TRUE(managed->LockRect(0, locked, nullptr, 0));
    for (int i = 0; i < 4; ++i) {
        // The four texels are written as one run, which relies on a pitch of 2 * 4 = 8 bytes with
        // no padding between the rows.
        static_cast<uint32_t*>(locked.bits)[i] = 0xFFFF0000;
    }
    managed->UnlockRect(0);
    auto target =
        device_->CreateTexture(8, 8, 1, Usage::RenderTarget, Format::A8R8G8B8, Pool::Default);
    device_->Clear(nullptr, ClearFlags::Target, 0xFF00FF00, 1.0f, 0);

    // The argument is how many TestCooperativeLevel calls still answer Lost. From the third call
    // on the answer is NotReset, until a Reset succeeds.
    device_->ForceDeviceLoss(2);
    EXPECT_EQ(device_->TestCooperativeLevel(), DeviceState::Lost);
    EXPECT_EQ(device_->TestCooperativeLevel(), DeviceState::Lost);
    EXPECT_EQ(device_->TestCooperativeLevel(), DeviceState::NotReset);
    EXPECT_EQ(device_->TestCooperativeLevel(), DeviceState::NotReset);

    // While lost, nothing reaches the back buffer and nothing is presented.
    EXPECT_TRUE(device_->Clear(nullptr, ClearFlags::Target, 0xFF0000FF, 1.0f, 0));
    BeginPixelScene();
    DrawRect(0, 0, 32, 32, 0xFFFFFFFF);
    device_->EndScene();
    EXPECT_FALSE(device_->Present());
    // Reading still works on a lost device and gives the green cleared before the loss.
    EXPECT_TRUE(Near(At(Read(), 16, 16), {0, 255, 0, 255}, 0));
    SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);

    // Each refusal has a different holder left: first target and vertices_, then vertices_ alone,
    // then the back buffer reference. The managed texture is held throughout and does not stand in
    // the way.
    EXPECT_FALSE(device_->Reset(Parameters()));
    target.reset();
    EXPECT_FALSE(device_->Reset(Parameters()));
    vertices_.reset();
    auto heldBackBuffer = device_->GetRenderTarget(0);
    EXPECT_FALSE(device_->Reset(Parameters()));
    heldBackBuffer.reset();
    ASSERT_TRUE(device_->Reset(Parameters(48, 40)));
    EXPECT_EQ(device_->TestCooperativeLevel(), DeviceState::Ok);
    EXPECT_EQ(device_->GetRenderTarget(0)->Width(), 48u);
    EXPECT_EQ(device_->GetViewport().height, 40u);

    // The managed texture lives on, and states are back to their defaults
    // (blending off, stage 0 modulating texture and diffuse).
    vertices_ =
        device_->CreateVertexBuffer(4 * sizeof(Vertex), Usage::Dynamic, kVertexFvf, Pool::Default);
    device_->Clear(nullptr, ClearFlags::Target, 0xFF000000, 1.0f, 0);
    // BeginPixelScene would set blending and the stage operations itself and so hide whether Reset
    // restored them; the scene and projection are set up by hand instead. At x = 48 the projection
    // gives 48 * 2 / 48 - 1 = 1, the right edge.
    ASSERT_TRUE(device_->BeginScene());
    Matrix projection;
    projection.m[0][0] = 2.0f / 48.0f;
    projection.m[1][1] = -2.0f / 40.0f;
    projection.m[3][0] = -1.0f;
    projection.m[3][1] = 1.0f;
    device_->SetTransform(TransformState::Projection, projection);
    device_->SetTexture(0, managed.get());
    DrawRect(0, 0, 48, 40, 0x00FFFFFF);
    device_->EndScene();
    EXPECT_TRUE(device_->Present());
    PixelImage image = Read();
    EXPECT_EQ(image.width, 48u);
    EXPECT_TRUE(Near(At(image, 47, 39), {255, 0, 0, 255}, 0));
}

} // namespace
} // namespace graphics_test

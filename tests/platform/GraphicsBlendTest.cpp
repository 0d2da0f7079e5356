/*
 * Draws a rectangle over a known colour under each blend code and compares the pixel with the
 * blend equation worked out on the CPU. Factor turns a code into a number, Blended puts a source
 * and a destination factor into the equation, and the check lambda clears, sets the codes, draws
 * and reads back. The second test compares an alpha blend and an additive blend with fixed values
 * and shows that switching blending off overrides factors still set.
 */
#include "GraphicsFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace graphics_test {
namespace {

using namespace platform;

using GraphicsBlendTest = GraphicsFixture;

// Source colour (as 0..1 floats) and the colour already in the back buffer;
// the back buffer has no alpha channel, so its alpha reads as 1.
constexpr uint32_t kSource = 0x99CC6633; // a 0.6, r 0.8, g 0.4, b 0.2
constexpr float kS[4] = {0.8f, 0.4f, 0.2f, 0.6f};
constexpr uint32_t kDestination = 0xFF4080C0;
constexpr float kD[4] = {64 / 255.0f, 128 / 255.0f, 192 / 255.0f, 1.0f};

// The factor of a blend code for colour channel c.
float Factor(uint32_t code, int c)
{
    switch (code) {
    case Blend::Zero:
    // The tests here never set a blend factor, so the expected values take it as white: the factor
    // counts as 1 and its inverse as 0.
    case Blend::InvBlendFactor:
        return 0.0f;
    case Blend::One:
    case Blend::BlendFactor:
        return 1.0f;
    case Blend::SrcColor:
        return kS[c];
    case Blend::InvSrcColor:
        return 1.0f - kS[c];
    case Blend::SrcAlpha:
    case Blend::BothSrcAlpha:
        return kS[3];
    case Blend::InvSrcAlpha:
    case Blend::BothInvSrcAlpha:
        return 1.0f - kS[3];
    case Blend::DestAlpha:
        return kD[3];
    case Blend::InvDestAlpha:
        return 1.0f - kD[3];
    case Blend::DestColor:
        return kD[c];
    case Blend::InvDestColor:
        return 1.0f - kD[c];
    case Blend::SrcAlphaSat:
        // The destination alpha is 1, which leaves min(0.6, 0) = 0 for the colour channels.
        return std::min(kS[3], 1.0f - kD[3]);
    default:
        // A negative result marks a code without a factor; the destination loop uses it to skip
        // such codes.
        return -1.0f;
    }
}

Rgba Blended(uint32_t source, uint32_t destination)
{
    // The two combined codes set the destination factor too.
    if (source == Blend::BothSrcAlpha) {
        destination = Blend::InvSrcAlpha;
    } else if (source == Blend::BothInvSrcAlpha) {
        destination = Blend::SrcAlpha;
    }
    int out[3];
    for (int c = 0; c < 3; ++c) {
        // With BothInvSrcAlpha, red is 0.8 * 0.4 + 0.251 * 0.6 = 0.471, which rounds to 120 of
        // 255.
        float v = kS[c] * Factor(source, c) + kD[c] * Factor(destination, c);
        out[c] = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    return Rgba{out[0], out[1], out[2], 255};
}

TEST_F(GraphicsBlendTest, EveryBlendFactorCode)
{
    BeginPixelScene();
    auto check = [&](uint32_t source, uint32_t destination) {
        SCOPED_TRACE("source " + std::to_string(source) + ", destination " +
                     std::to_string(destination));
        device_->Clear(nullptr, ClearFlags::Target, kDestination, 1.0f, 0);
        SetBlend(source, destination);
        DrawRect(0, 0, 8, 8, kSource);
        EXPECT_TRUE(Near(At(Read(), 4, 4), Blended(source, destination), 2));
    };
    for (uint32_t source = Blend::Zero; source <= Blend::InvBlendFactor; ++source) {
        // Destination Zero removes the second term, so a mismatch points at the source factor. The
        // combined codes are the exception, as they bring their own destination factor.
        check(source, Blend::Zero);
    }
    for (uint32_t destination = Blend::Zero; destination <= Blend::InvBlendFactor; ++destination) {
        // SrcAlphaSat and the two combined codes are tried as source codes only. SetBlend asserts
        // that the device takes the state, and BothSrcAlpha is refused as a destination.
        if (Factor(destination, 0) >= 0.0f && destination != Blend::SrcAlphaSat &&
            destination != Blend::BothSrcAlpha && destination != Blend::BothInvSrcAlpha) {
            check(Blend::Zero, destination);
        }
    }
    device_->EndScene();
}

TEST_F(GraphicsBlendTest, AlphaAndAdditiveBlendingAndBlendingOff)
{
    BeginPixelScene();
    device_->Clear(nullptr, ClearFlags::Target, 0xFF0000FF, 1.0f, 0);
    SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    // Alpha 0x80 is 128 / 255 = 0.502, so red comes to 128 and the blue beneath keeps 255 * 0.498
    // = 127.
    DrawRect(0, 0, 8, 8, 0x80FF0000);
    SetBlend(Blend::SrcAlpha, Blend::One);
    DrawRect(8, 0, 16, 8, 0x8000FF00);
    SetBlend(Blend::SrcAlpha, Blend::One);
    // The factors SrcAlpha and One stay set. Were they still applied, this rectangle would read
    // (0, 128, 255) like the one before it.
    device_->SetRenderState(RenderState::AlphaBlendEnable, 0);
    DrawRect(16, 0, 24, 8, 0x8000FF00);
    device_->EndScene();
    PixelImage image = Read();
    EXPECT_TRUE(Near(At(image, 4, 4), {128, 0, 127, 255}));
    EXPECT_TRUE(Near(At(image, 12, 4), {0, 128, 255, 255}));
    EXPECT_TRUE(Near(At(image, 20, 4), {0, 255, 0, 255}, 0));
}

} // namespace
} // namespace graphics_test

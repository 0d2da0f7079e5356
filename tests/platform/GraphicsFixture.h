#pragma once

#include "platform/graphics/GraphicsDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace graphics_test {

// A vertex with both texture coordinate pairs (XYZ, DIFFUSE, SPECULAR, TEX2).
struct Vertex {
    float x, y, z;
    uint32_t diffuse;
    uint32_t specular;
    float u0, v0, u1, v1;
};
inline constexpr uint32_t kVertexFvf = 0x2C2;

struct Rgba {
    int r, g, b, a;
};

Rgba At(const platform::PixelImage& image, uint32_t x, uint32_t y);
testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 1);

// A device on a small hidden window of the headless video driver, with
// helpers that draw rectangles in target pixels.
class GraphicsFixture : public testing::Test {
protected:
    static constexpr uint32_t kSize = 32;

    void SetUp() override;
    void TearDown() override;

    static platform::PresentParameters Parameters(uint32_t width = kSize, uint32_t height = kSize);
    // Opens a scene whose projection maps target pixels, (0, 0) at the top
    // left; stage 0 passes the diffuse colour, blending is off.
    void BeginPixelScene(uint32_t width = kSize, uint32_t height = kSize);
    void SetStageOps(uint32_t stage, uint32_t colorOp, uint32_t alphaOp);
    void SetBlend(uint32_t source, uint32_t destination);
    // Both texture coordinate pairs run from (0, 0) at the top left to (1, 1).
    void DrawRect(float left, float top, float right, float bottom, uint32_t diffuse,
                  uint32_t specular = 0);
    // Draws the rect twice in the current states inside an open scene: as
    // they are over black, for its colour, and over white with blending
    // (Zero, SrcAlpha), for the alpha that reached the blender. The result
    // holds that alpha in place of the back buffer's.
    platform::PixelImage DrawColorAndAlpha(float left, float top, float right, float bottom,
                                           uint32_t diffuse, uint32_t specular = 0);
    platform::PixelImage Read() { return device_->ReadBackBuffer(); }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<platform::GraphicsDevice> device_;
    std::shared_ptr<platform::VertexBuffer> vertices_;
};

} // namespace graphics_test

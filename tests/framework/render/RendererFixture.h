#pragma once

#include "engine/GrFixture.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Color.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace rendertest {

inline constexpr Color kRed{255, 0, 0, 255};

// Colour of pixel (x, y) of a picture written by WriteImage.
using Pixels = std::function<Color(int x, int y)>;

// The engine's graphics on a 1024 x 768 virtual screen and a renderer; frames
// are drawn through the renderer with the screen's orthographic transform and
// read back.
class RendererTest : public grtest::GrTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // BeginFrame, the transform, the drawing, EndFrame, present.
    platform::PixelImage Draw(const std::function<void(Renderer&)>& draw);
    // x maps to 2x/W - 1 and y to 1 - 2y/H on the 1024 x 768 screen.
    static Matrix4 ScreenMatrix();

    // A 32-bit TGA file in the working folder, loaded as an image.
    std::string WriteImage(const std::string& name, int width, int height, const Pixels& pixels);
    ResourceRef<Image> LoadImage(const std::string& name, int width, int height,
                                 const Pixels& pixels);
    static Pixels Solid(Color colour);

    struct Probe {
        int x;
        int y;
        grtest::Rgb expected;
    };
    static void ExpectPixels(const platform::PixelImage& frame, std::initializer_list<Probe> probes,
                             const std::string& what = "");

    // The virtual screen's width: 1366 for the widest strip.
    int screenWidth = 1024;
    std::unique_ptr<Renderer> renderer;
};

} // namespace rendertest

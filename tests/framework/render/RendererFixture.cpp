/*
 * Sets up the graphics and a renderer for each test, makes image files from a colour function and
 * compares pixels of the frames drawn. LoadImage encodes a picture as TGA, writes it to the
 * working folder and has Image read it back, so tests go through the real loader. Draw wraps a
 * test's drawing in a complete renderer frame and returns the picture.
 */
#include "RendererFixture.h"

#include "engine/graphics/Graphics.h"
#include "framework/render/Widescreen.h"

namespace rendertest {

namespace {

void PutLittle16(std::string& out, int value)
{
    // TGA stores its 16-bit fields low byte first.
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Uncompressed true-colour TGA, 32 bits, rows stored top first.
std::string EncodeTga(int width, int height, const Pixels& pixels)
{
    std::string out(12, '\0');
    out[2] = 2;
    PutLittle16(out, width);
    PutLittle16(out, height);
    out.push_back(32);
    // Eight alpha bits, plus the flag for a top-left origin that matches the row order below.
    out.push_back(0x28);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = pixels(x, y);
            // TGA pixels are stored blue first.
            out += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r),
                    static_cast<char>(c.a)};
        }
    }
    return out;
}

} // namespace

void RendererTest::SetUp()
{
    GrTest::SetUp();
    // Graphics must be up before the renderer is made; TearDown goes the other way round.
    Init(screenWidth, 768);
    renderer = std::make_unique<Renderer>();
}

void RendererTest::TearDown()
{
    renderer.reset();
    // These are globals and would otherwise shift the drawing of later tests.
    gWidescreen = false;
    gWidescreenOffset = 0;
    GrTest::TearDown();
}

platform::PixelImage RendererTest::Draw(const std::function<void(Renderer&)>& draw)
{
    return Frame([&] {
        renderer->BeginFrame();
        renderer->SetTransform(ScreenMatrix());
        draw(*renderer);
        renderer->EndFrame(false);
    });
}

Matrix4 RendererTest::ScreenMatrix()
{
    // Corner (0, 0) goes to (-1, 1) and (1024, 768) to (1, -1); the negative y scale turns the
    // picture upright.
    Matrix4 m = Matrix4::Scale(2.0f / 1024.0f, -2.0f / 768.0f, 1.0f);
    m.m[12] = -1.0f;
    m.m[13] = 1.0f;
    return m;
}

std::string RendererTest::WriteImage(const std::string& name, int width, int height,
                                     const Pixels& pixels)
{
    WriteWork(name, EncodeTga(width, height, pixels));
    return name;
}

ResourceRef<Image> RendererTest::LoadImage(const std::string& name, int width, int height,
                                           const Pixels& pixels)
{
    WriteImage(name, width, height, pixels);
    ResourceRef<Image> image(new Image());
    image->LoadFromFile(String(name.c_str()));
    return image;
}

Pixels RendererTest::Solid(Color colour)
{
    return [colour](int, int) { return colour; };
}

void RendererTest::ExpectPixels(const platform::PixelImage& frame,
                                std::initializer_list<Probe> probes, const std::string& what)
{
    for (const Probe& p : probes) {
        EXPECT_TRUE(grtest::Near(At(frame, p.x, p.y), p.expected))
            << what << " at (" << p.x << ", " << p.y << ")";
    }
}

} // namespace rendertest

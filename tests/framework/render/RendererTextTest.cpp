/*
 * Draws formatted text built by hand from glyphs that share one solid white image, then checks the
 * number of waiting vertices and a few pixels. At six vertices a glyph quad, the count tells how
 * many passes were drawn, and the pixels tell which colour ended on top.
 */
#include "RendererFixture.h"

#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/render/FormattedText.h"

namespace rendertest {
namespace {

class RendererText : public RendererTest {
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        fontImage = LoadImage("font.tga", 16, 16, Solid(Color::White));
        text = New<Game::FormattedText>();
    }
    void TearDown() override
    {
        // The text's glyphs hold references to the font image, so both are let go before the
        // graphics shut down.
        text = HandleOf<Game::FormattedText>();
        fontImage.Release();
        RendererTest::TearDown();
    }

    void AddGlyph(int x, float texLeft)
    {
        Game::Glyph glyph;
        glyph.texRect = {texLeft, 0, 1, 1};
        glyph.image = fontImage;
        glyph.x = x;
        glyph.w = 16;
        glyph.h = 16;
        text->glyphs.Add(glyph);
    }

    ResourceRef<Image> fontImage;
    HandleOf<Game::FormattedText> text;
};

TEST_F(RendererText, EffectsDrawTenPassesUnderThePlainGlyph)
{
    AddGlyph(0, 0.0f);
    // A negative left texture edge marks a glyph that takes a place but draws nothing.
    AddGlyph(16, -1.0f); // a blank
    text->shadow = true;
    text->highlight = true;
    text->outlineWidth = 1;
    text->outlineColor = Color{0, 0, 255, 255};
    int32_t vertices = 0;
    const Color green{0, 255, 0, 255};
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // The effects drop the gradient; the plain glyph takes it back.
        r.gradientMode = 1;
        r.gradientColour1 = green;
        r.gradientColour2 = green;
        r.DrawText(text, 100, 100, Color{255, 0, 0, 255});
        vertices = r.Count();
        EXPECT_EQ(r.gradientMode, 1);
        EXPECT_EQ(r.gradientColour1, green);
        r.gradientMode = 0;
    });
    // Ten effect passes and the plain one for the visible glyph, none for the blank.
    EXPECT_EQ(vertices, 11 * 6);
    EXPECT_TRUE(grtest::Near(At(frame, 108, 108), {0, 255, 0}));
    // The glyph covers x 100..115, so 116 belongs to the one-pixel outline.
    EXPECT_TRUE(grtest::Near(At(frame, 116, 108), {0, 0, 255}));
    EXPECT_TRUE(grtest::Near(At(frame, 124, 108), {0, 0, 0}));
}

TEST_F(RendererText, OneGlyphDrawsAloneAtItsOffset)
{
    AddGlyph(0, 0.0f);
    AddGlyph(20, 0.0f);
    // The outline must not show: six vertices are the plain glyph alone.
    text->outlineWidth = 2;
    int32_t vertices = 0;
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        r.DrawGlyphAtPixel(text, 1, 100, 100, Color::White);
        vertices = r.Count();
        // Two glyphs make 1 the last valid index.
        EXPECT_THROW(r.DrawGlyph(text, 2, {0, 0}, Color::White), ProgramError);
    });
    EXPECT_EQ(vertices, 6);
    // Glyph 1 keeps its own x of 20 and covers 120..135; glyph 0's place stays black.
    EXPECT_TRUE(grtest::Near(At(frame, 128, 108), {255, 255, 255}));
    EXPECT_TRUE(grtest::Near(At(frame, 108, 108), {0, 0, 0}));
}

} // namespace
} // namespace rendertest

/*
 * Draws laid-out text by looking up the FormattedText behind a handle and sending a sprite for
 * each glyph that has a picture. For a whole text, each glyph's effects are drawn with the
 * gradient switched off, then its plain face with the caller's gradient back on. A handle that
 * yields no text draws nothing.
 */
#include "framework/render/Renderer.h"

#include "framework/core/HandleOf.h"
#include "framework/render/FormattedText.h"

namespace {

const Color kShadow{0, 0, 0, 38};
const Color kHighlight{255, 255, 255, 127};
// Offsets of the outline copies, in units of the outline width.
constexpr int kOutlineSteps[8][2] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                     {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

Game::FormattedText* TextOf(const Handle& text)
{
    return HandleOf<Game::FormattedText>(text).Get();
}

// A negative texture x marks a glyph with no picture; it is skipped together with its effects.
bool IsBlank(const Game::Glyph& glyph)
{
    return glyph.texRect.x < 0.0f;
}

FloatRect BoxOf(const Game::Glyph& glyph, FloatPoint pos)
{
    return {pos.x + static_cast<float>(glyph.x), pos.y + static_cast<float>(glyph.y),
            static_cast<float>(glyph.w), static_cast<float>(glyph.h)};
}

// The passes under the plain glyph: shadow, highlight, then the outline.
void DrawEffects(Renderer& renderer, const Game::FormattedText& text, const Game::Glyph& glyph,
                 const FloatRect& box)
{
    // These passes use fixed colours or the text's outline colour, so the alpha of the caller's
    // colour does not fade them.
    if (text.shadow) {
        renderer.DrawSprite(glyph.image, {box.x + 2.0f, box.y + 2.0f, box.width, box.height},
                            glyph.texRect, kShadow);
    }
    if (text.highlight) {
        // The copy sticks out on three sides: a glyph 10 wide at x 50 gets a highlight from 49 to
        // 60.5, level at the top and 1.5 lower at the bottom.
        renderer.DrawSprite(glyph.image, {box.x - 1.0f, box.y, box.width + 1.5f, box.height + 1.5f},
                            glyph.texRect, kHighlight);
    }
    if (text.outlineWidth <= 0) {
        return;
    }
    const auto outline = static_cast<float>(text.outlineWidth);
    // With an outline width of 2, the step {1, -1} puts a copy 2 right and 2 up.
    for (const auto& step : kOutlineSteps) {
        renderer.DrawSprite(
            glyph.image,
            {box.x + outline * step[0], box.y + outline * step[1], box.width, box.height},
            glyph.texRect, text.outlineColor);
    }
}

} // namespace

void Renderer::DrawText(const Handle& text, int32_t x, int32_t y, Color colour)
{
    DrawFormattedText(text, {static_cast<float>(x), static_cast<float>(y)}, colour);
}

void Renderer::DrawFormattedText(const Handle& text, FloatPoint pos, Color colour)
{
    Game::FormattedText* laidOut = TextOf(text);
    if (laidOut == nullptr) {
        return;
    }
    // Each glyph is finished before the next begins, so where neighbours overlap, the later
    // glyph's effects cover the earlier one's face.
    for (int32_t i = 0; i < laidOut->glyphs.Count(); ++i) {
        const Game::Glyph& glyph = laidOut->GetGlyph(i);
        if (IsBlank(glyph)) {
            continue;
        }
        const FloatRect box = BoxOf(glyph, pos);
        // The gradient is saved and switched off because CornerColours would otherwise replace the
        // effect colours with the gradient's. It must be restored before the plain glyph is drawn,
        // and for the caller afterwards.
        const int32_t savedMode = gradientMode;
        const Color savedFirst = gradientColour1;
        const Color savedSecond = gradientColour2;
        gradientMode = 0;
        gradientColour1 = Color::White;
        DrawEffects(*this, *laidOut, glyph, box);
        gradientMode = savedMode;
        gradientColour1 = savedFirst;
        gradientColour2 = savedSecond;
        DrawSprite(glyph.image, box, glyph.texRect, colour);
    }
}

// The gradient is left as it stands, so a single glyph takes whichever mode is set at the time.
void Renderer::DrawGlyph(const Handle& text, int32_t index, FloatPoint pos, Color colour)
{
    Game::FormattedText* laidOut = TextOf(text);
    if (laidOut == nullptr) {
        return;
    }
    const Game::Glyph& glyph = laidOut->GetGlyph(index);
    if (!IsBlank(glyph)) {
        DrawSprite(glyph.image, BoxOf(glyph, pos), glyph.texRect, colour);
    }
}

void Renderer::DrawGlyphAtPixel(const Handle& text, int32_t index, int32_t x, int32_t y,
                                Color colour)
{
    DrawGlyph(text, index, {static_cast<float>(x), static_cast<float>(y)}, colour);
}

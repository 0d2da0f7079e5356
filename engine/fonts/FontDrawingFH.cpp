/*
 * Draws one line of UTF-16 text with a sprite font, whose picture can repeat its glyphs in rows
 * for the states. The starting point is aligned from the measured width and the scaled height,
 * then x moves on glyph by glyph. EnsureLoaded comes before the font's rows, heights and metrics
 * are read.
 */
#include "engine/config/Log.h"
#include "engine/fonts/FontDrawing.h"
#include "engine/fonts/Fonts.h"
#include "engine/fonts/cFontFH.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Rounding.h"
#include "engine/fonts/SoftHyphen.h"

#include <string>

namespace {


// The image row of a state (0 disabled, 1 normal, 2 selected, 3 pressed).
int StateRow(int rows, int state)
{
    // Fonts with fewer rows share them: with two, selected and pressed both use row 1; with three,
    // disabled and normal both use row 0 and pressed uses row 2.
    switch (rows) {
    case 1:
        return 0;
    case 2:
        return state >= 2 ? 1 : 0;
    case 3:
        return state >= 1 ? state - 1 : 0;
    default:
        return state;
    }
}

} // namespace

void DrawTextFH(const BlendState& target, float scaleX, float scaleY, cFontFH* font, float x,
                float y, const char16_t* text, int state, int hAlign, int vAlign, uint32_t colour)
{
    if (!font || !text) {
        return;
    }
    font->EnsureLoaded();
    if (scaleX == 0.0f || scaleY == 0.0f) {
        return;
    }
    const int t = state & 3;
    if (t == 3) {
        y += 1.0f;
    }
    const int row = StateRow(font->StateRows(), t);
    const int lineHeight = grRound(static_cast<float>(font->fontHeight) * scaleY);
    int length = static_cast<int>(std::char_traits<char16_t>::length(text));
    x = AlignText(x, font->GetTextWidth(text, length) * scaleX, hAlign);
    y = AlignLine(y, lineHeight, vAlign);
    for (; *text; ++text) {
        const char16_t code = *text;
        const cFontFH::Metric* metric = font->FindMetric(code);
        if (code == kSoftHyphen) {
            continue;
        }
        // Control codes, and a space without a width of its own, draw nothing and advance by
        // spaceWidth.
        if (!(code > 32 || (code == 32 && metric && metric->width != 0))) {
            x += static_cast<float>(font->spaceWidth) * scaleX;
            continue;
        }
        if (!metric || (metric->left == 0.0f && metric->width == 0 && metric->right == 0.0f)) {
            EngineLog(2, "Glyph was not found for code %d\n", code);
        }
        if (!metric) {
            continue;
        }
        const cFontFH::Position& position = *font->FindPosition(code);
        // The state picks the source row: with fontHeight 20, row 2 and position.y 5, the glyph is
        // read from y 45.
        grBlitSpriteF(target, x + metric->left * scaleX, y,
                      static_cast<float>(metric->width) * scaleX, static_cast<float>(lineHeight),
                      font, position.x, position.y + row * font->fontHeight, metric->width,
                      font->fontHeight, colour, 0);
        x += (metric->left + static_cast<float>(metric->width) + metric->right) * scaleX;
    }
}

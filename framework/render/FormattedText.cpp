/*
 * Turns a text into positioned glyph boxes by moving a pen along each line. The constructor
 * chooses one line or wrapping, and both append through AddGlyph, one glyph per character, so a
 * glyph's index is also its character's index. Wrapping and justifying depend on that match.
 * Texture rectangles and images are left out of the layout and filled in by GetGlyph.
 */
#include "framework/render/FormattedText.h"

#include "framework/core/New.h"
#include "framework/media/Font.h"

#include <algorithm>
#include <cmath>

namespace Game {

FormattedText::FormattedText(const WString& text, const ResourceRef<Font>& layoutFont,
                             int32_t wrapWidth, bool justify)
    : font(layoutFont)
{
    // Sized to the text up front, so a layout allocates once.
    const int32_t length = text.Length();
    glyphs.AllocateZeroed(length);
    // The clamp keeps the step within a uint8_t and above 0: an empty text gives 1, a text of 1000
    // characters gives 255.
    glyphs.SetGrowBy(static_cast<uint8_t>(std::clamp(length, 1, 255)));
    if (wrapWidth < 0) {
        LayOutLine(text);
    } else {
        LayOutWrapped(text, wrapWidth, justify);
    }
}

Glyph& FormattedText::GetGlyph(int32_t index)
{
    Glyph& glyph = glyphs.At(index);
    // Glyphs placed by hand, without a symbol or font, keep what they were given.
    if (glyph.symbol != nullptr) {
        const FontSymbol& symbol = *glyph.symbol;
        glyph.texRect = {symbol.textureLeft, symbol.textureTop, symbol.textureWidth,
                         symbol.textureHeight};
    }
    if (!font.IsNull()) {
        glyph.image = font->image;
    }
    return glyph;
}

const FontSymbol& FormattedText::AddGlyph(char16_t code, int32_t penX, int32_t penY)
{
    const FontSymbol& symbol = *font->GetSymbol(code);
    Glyph glyph;
    glyph.symbol = &symbol;
    // The left offset shifts the box but not the pen, so the box may begin left of penX and
    // overlap its neighbour.
    glyph.x = penX - symbol.offsetLeft;
    glyph.y = penY;
    glyph.w = symbol.width;
    glyph.h = symbol.height;
    glyphs.Add(glyph);
    return symbol;
}

void FormattedText::LayOutLine(const WString& text)
{
    int32_t pen = 0;
    for (int32_t i = 0; i < text.Length(); ++i) {
        const FontSymbol& symbol = AddGlyph(text[i], pen, 0);
        pen += symbol.width - symbol.offsetRight;
    }
    width = pen;
    height = font->lineHeight;
}

// Places glyphs until the pen reaches wrapWidth, then either takes the unfinished word back and
// lays it out again on the next line, or breaks right there. The index i therefore can jump
// backwards, but once per word at most, which is what ends the loop.
void FormattedText::LayOutWrapped(const WString& text, int32_t wrapWidth, bool justify)
{
    int32_t penX = 0;
    int32_t penY = 0;
    int32_t wordStart = -1;
    int32_t blankStart = -1;
    // Starting at -1 makes index 0 pass the lastBlank + 1 == i test, so a text without a leading
    // blank starts its first word there.
    int32_t lastBlank = -1;
    int32_t lastBrokenWord = -1;
    Array<Span> spans;
    for (int32_t i = 0; i < text.Length();) {
        const FontSymbol& symbol = AddGlyph(text[i], penX, penY);
        if (symbol.IsBlank()) {
            lastBlank = i;
            // The first blank after a word closes it; further blanks of the same run change
            // neither blankStart nor the spans.
            if (wordStart >= 0 && blankStart < 0) {
                blankStart = i;
                if (justify) {
                    spans.Add({wordStart, i});
                }
            }
        } else if (lastBlank + 1 == i) {
            wordStart = i;
            blankStart = -1;
        }
        penX += symbol.width - symbol.offsetRight;
        if (penX < wrapWidth) {
            width = std::max(width, penX);
            ++i;
            continue;
        }
        int32_t next = i + 1;
        // A word that overflows moves to the next line once; after that it
        // is broken where it overflows.
        if (blankStart < 0 && wordStart >= 0 && wordStart != lastBrokenWord) {
            // If the word from index 5 overflows at index 8, glyphs 5 to 8 are dropped and i
            // returns to 5. Overflowing again, it keeps the glyph that crossed the limit and goes
            // on with the one after it.
            while (glyphs.Count() > wordStart) {
                glyphs.RemoveAt(glyphs.Count() - 1);
            }
            lastBrokenWord = wordStart;
            next = wordStart;
        }
        penY += font->lineHeight;
        penX = 0;
        if (justify) {
            Justify(spans, wrapWidth);
            spans.Clear();
        }
        i = next;
    }
    // The line the pen stands on counts too, so an empty text is one line high.
    height = penY + font->lineHeight;
}

void FormattedText::Justify(const Array<Span>& spans, int32_t wrapWidth)
{
    if (spans.Count() < 2) {
        return;
    }
    const Glyph& last = glyphs.At(spans.At(spans.Count() - 1).end);
    const int32_t extra = wrapWidth - (last.x + last.w);
    // The gap is shared between the words: with 10 points left and three words, step is 5, the
    // second word moves by 5 and the third by 10. The first word stays, which also protects a
    // broken word whose span begins on an earlier line.
    const float step = static_cast<float>(extra) / static_cast<float>(spans.Count() - 1);
    for (int32_t j = 1; j < spans.Count(); ++j) {
        for (int32_t k = spans.At(j).start; k <= spans.At(j).end; ++k) {
            Glyph& glyph = glyphs.At(k);
            const float v = static_cast<float>(j) * step + static_cast<float>(glyph.x);
            float f = std::floor(v);
            // The nearest whole point, halves going down.
            if (v - f > 0.5f) {
                f = std::ceil(v);
            }
            glyph.x = static_cast<int32_t>(f);
        }
    }
}

Handle NewFormattedText(const WString& text, const ResourceRef<Font>& font, int32_t wrapWidth,
                        bool justify)
{
    return New<FormattedText>(text, font, wrapWidth, justify);
}

} // namespace Game

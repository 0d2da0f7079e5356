#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/render/Color.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Image.h"

#include <cstdint>

namespace Game {

// One laid-out character: its symbol, where it sits in the font's texture and
// its box relative to the text's origin.
struct Glyph {
    const FontSymbol* symbol = nullptr;
    // Filled from the symbol when first drawn; a negative x marks a blank,
    // which draws nothing.
    FloatRect texRect;
    ResourceRef<Image> image;
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// A text laid out once in a bitmap font, with its drawing effects; a pooled
// object that the renderer draws glyph by glyph.
class FormattedText : public __BaseClass__ {
public:
    FormattedText() = default;
    // One line when wrapWidth is negative; otherwise lines break between
    // words (inside a word longer than a line) before wrapWidth, and justify
    // spreads the words of every finished line but the last.
    FormattedText(const WString& text, const ResourceRef<Font>& layoutFont, int32_t wrapWidth = -1,
                  bool justify = false);

    // The glyph with its texture rectangle and image taken from the font;
    // an index outside the glyphs is a ProgramError.
    Glyph& GetGlyph(int32_t index);

    Array<Glyph> glyphs;
    ResourceRef<Font> font;
    int32_t width = 0;
    int32_t height = 0;
    bool shadow = false;
    bool highlight = false;
    int32_t outlineWidth = 0;
    Color outlineColor = Color::White;

private:
    // A word with its first trailing blank, by glyph index.
    struct Span {
        int32_t start;
        int32_t end;
    };

    const FontSymbol& AddGlyph(char16_t code, int32_t penX, int32_t penY);
    void LayOutLine(const WString& text);
    void LayOutWrapped(const WString& text, int32_t wrapWidth, bool justify);
    void Justify(const Array<Span>& spans, int32_t wrapWidth);
};

// A new laid-out text in the object table.
Handle NewFormattedText(const WString& text, const ResourceRef<Font>& font, int32_t wrapWidth,
                        bool justify);

} // namespace Game

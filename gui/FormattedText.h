#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Color.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Image.h"

#include <cstdint>

class Font;
struct FontSymbol;

namespace Game {

// One laid-out character: its symbol, where it sits in the font's texture and
// its box relative to the text's origin.
struct Glyph {
    const FontSymbol* symbol = nullptr;
    // A negative x marks a blank, which draws nothing.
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

    // Index outside the glyphs: ProgramError.
    Glyph& GetGlyph(int32_t index);

    Array<Glyph> glyphs;
    const Font* font = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    bool shadow = false;
    bool highlight = false;
    int32_t outlineWidth = 0;
    Color outlineColor = Color::White;
};

} // namespace Game

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/content/FontSource.h"

namespace content {

// A rectangle in glyph space: x from the pen position to the right, y from
// the baseline downwards (so the top of an 'A' is negative).
struct GlyphBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// One character drawn in every style of its font on one shared box, so that
// the styles line up pixel for pixel.
struct Glyph {
    int code = 0;
    int advance = 0;                        // pen step in pixels
    bool blank = true;                      // no ink at all (the space)
    GlyphBox box;                           // the ink of every style, outline and shadow included
    std::vector<std::vector<uint8_t>> rgba; // per style: box-sized straight RGBA
};

// The glyphs of a font and the line they share: every glyph's ink lies
// between `ascent` pixels above the baseline and `descent` below it.
struct GlyphSet {
    int ascent = 0, descent = 0;
    std::vector<Glyph> glyphs; // in code order

    int LineHeight() const { return ascent + descent; }
};

// Renders the source's codes from its free font, in each of its styles
// (FontSource::Styles order), anti-aliased. Advances are whole pixels and
// grow by the widest outline, so that outlined letters keep apart.
GlyphSet RenderGlyphs(const FontSource& source);

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // straight RGBA, rows top first
};

// Where a glyph went in the texture: its cell's top-left corner and the
// glyph-space box the cell shows.
struct AtlasCell {
    int x = 0, y = 0;
    GlyphBox box;
};

// How glyphs become texture cells. `strip`: one row along the top, else
// rows of shelves. `lineCells`: each cell spans the whole line height, else
// just the ink. `blankCells`: blank glyphs get an empty cell as wide as
// their advance, else none.
struct AtlasLayout {
    bool strip = false, lineCells = false, blankCells = false;
};

// Glyph cells packed with kAtlasPadding transparent pixels between them and
// at the texture's edges (a strip starts at its top edge). Sizes are powers of
// two, except a strip's height, which is the line height.
struct Atlas {
    int width = 0, height = 0;
    std::vector<std::optional<AtlasCell>> cells; // one per glyph
};

inline constexpr int kAtlasPadding = 2;
inline constexpr int kMaxTextureSize = 2048;

Atlas PackGlyphs(const GlyphSet& set, AtlasLayout layout);

// The texture of one style: every cell filled with its glyph in that style.
RgbaImage DrawAtlas(const GlyphSet& set, const Atlas& atlas, size_t style);

} // namespace content

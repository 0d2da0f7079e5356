// Draws the engine's built-in font picture: the printable ASCII glyphs of a
// free font, white on transparent, each inside its cell of the built-in font
// table, written as the XPM lines that the engine compiles in.
//
// Usage: kelvors-builtinfont OUTPUT.inc [FONT.ttf]

#include "engine/fonts/BuiltInFontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace M = BuiltInFontMetrics;

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The cells suit DejaVu Sans at 16 pixels; the few glyphs wider than their
// cell are condensed to fit.
constexpr int kPixelSize = 16;
constexpr char kInk = ' ';
constexpr char kClear = '.';

// One glyph rendered one bit per pixel, rows top first.
struct Bitmap {
    int width = 0;
    int rows = 0;
    int top = 0; // rows above the baseline
    std::vector<bool> bits;

    bool At(int x, int y) const { return bits[static_cast<size_t>(y * width + x)]; }
};

// The glyph condensed horizontally by xScale; none when the font lacks it.
std::optional<Bitmap> Render(FT_Face face, int code, double xScale)
{
    FT_Matrix condense{static_cast<FT_Fixed>(xScale * 0x10000), 0, 0, 0x10000};
    FT_Set_Transform(face, &condense, nullptr);
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return std::nullopt;
    }
    const FT_Bitmap& src = face->glyph->bitmap;
    Bitmap glyph{
        static_cast<int>(src.width), static_cast<int>(src.rows), face->glyph->bitmap_top, {}};
    glyph.bits.resize(static_cast<size_t>(glyph.width * glyph.rows));
    for (int y = 0; y < glyph.rows; ++y) {
        const unsigned char* row = src.buffer + y * src.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            glyph.bits[static_cast<size_t>(y * glyph.width + x)] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    return glyph;
}

// Columns the glyph's ink may take: neighbours overlap by the font's spacing
// when drawn, and one more column keeps a gap between them.
int InkSpan(const M::Glyph& cell)
{
    return cell.width - M::kSpacing - 1;
}

// The glyph at its natural width when that fits its cell, else condensed
// just enough to fit.
std::optional<Bitmap> RenderFitting(FT_Face face, int code)
{
    int span = InkSpan(M::GlyphOf(code));
    for (double xScale = 1.0; xScale > 0.5; xScale -= 0.02) {
        std::optional<Bitmap> glyph = Render(face, code, xScale);
        if (!glyph || glyph->width <= span) {
            return glyph;
        }
    }
    return std::nullopt;
}

struct Rendering {
    std::vector<Bitmap> glyphs; // by code - kFirstCode
    int baseline = 0;           // in rows from the cell's top
};

std::optional<Rendering> RenderAll(FT_Face face)
{
    if (FT_Set_Pixel_Sizes(face, 0, kPixelSize) != 0) {
        return std::nullopt;
    }
    Rendering result;
    int ascent = 0;
    int descent = 0;
    for (int code = M::kFirstCode; code <= M::kBiggest; ++code) {
        std::optional<Bitmap> glyph = RenderFitting(face, code);
        if (!glyph) {
            return std::nullopt;
        }
        if (glyph->rows > 0) {
            ascent = std::max(ascent, glyph->top);
            descent = std::max(descent, glyph->rows - glyph->top);
        }
        result.glyphs.push_back(std::move(*glyph));
    }
    if (ascent + descent > M::kGlyphHeight) {
        return std::nullopt;
    }
    // Centre the ink on the line when it fits there, else start at the top.
    result.baseline = std::max(0, (M::kLineSpacing - ascent - descent) / 2) + ascent;
    return result;
}

using Picture = std::vector<std::string>;

// Ink is centred on the glyph's advance (which starts at -left in its cell)
// and kept inside the cell.
void Place(Picture& picture, const M::Glyph& cell, const Bitmap& glyph, int baseline)
{
    int advance = cell.width - M::kSpacing + cell.left + cell.right;
    int x0 = -cell.left + (advance - glyph.width) / 2;
    x0 = std::clamp(x0, 0, InkSpan(cell) - glyph.width);
    int y0 = baseline - glyph.top;
    for (int y = 0; y < glyph.rows; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.At(x, y)) {
                picture[static_cast<size_t>(cell.y + y0 + y)]
                       [static_cast<size_t>(cell.x + x0 + x)] = kInk;
            }
        }
    }
}

Picture Compose(const Rendering& rendering)
{
    Picture picture(M::kTextureHeight, std::string(M::kTextureWidth, kClear));
    for (int code = M::kFirstCode; code <= M::kBiggest; ++code) {
        Place(picture, M::GlyphOf(code),
              rendering.glyphs[static_cast<size_t>(code - M::kFirstCode)], rendering.baseline);
    }
    return picture;
}

bool WriteXpm(const std::string& path, const Picture& picture)
{
    std::ofstream out(path, std::ios::binary);
    out << "// Generated by tools/builtinfont (kelvors-builtinfont); do not edit.\n"
        << "// The built-in font's picture as XPM text lines: '" << kInk << "' white, '" << kClear
        << "' transparent.\n"
        << "// clang-format off\n"
        << "constexpr const char* kBuiltInFontImage[] = {\n"
        << "\"" << M::kTextureWidth << ' ' << M::kTextureHeight << " 2 1\",\n"
        << "\"" << kInk << " c #FFFFFF\",\n"
        << "\"" << kClear << " c None\",\n";
    for (const std::string& row : picture) {
        out << '"' << row << "\",\n";
    }
    out << "};\n// clang-format on\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.inc [FONT.ttf]\n", argv[0]);
        return 2;
    }
    const char* fontPath = argc == 3 ? argv[2] : kDefaultFont;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath, 0, &face) != 0) {
        std::fprintf(stderr, "cannot open font %s\n", fontPath);
        return 1;
    }
    std::optional<Rendering> rendering = RenderAll(face);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!rendering) {
        std::fprintf(stderr, "the glyphs of %s do not fit the cells\n", fontPath);
        return 1;
    }
    if (!WriteXpm(argv[1], Compose(*rendering))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

/*
 * Turns characters of a TrueType font into styled RGBA pixels with FreeType. RenderGlyphs opens
 * the face and has RenderGlyph handle each code: it rasterises the fill, strokes an outline for
 * the styles that have a line, stacks these coverages as layers and paints each style over the
 * union of all the layers' boxes. The line's ascent and descent start from the font's metrics and
 * grow where ink reaches beyond them. Failed FreeType calls that are checked become
 * std::runtime_error.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "tools/content/Glyphs.h"

namespace content {

namespace {

// 8-bit coverage placed in glyph space.
struct Coverage {
    GlyphBox box;
    // One byte per pixel of the box, row by row from the top, without padding between rows.
    std::vector<uint8_t> alpha;

    // Points outside the box count as uncovered, so PaintPixel can sample a small or shifted layer
    // over the whole shared box.
    double At(int x, int y) const
    {
        x -= box.x;
        y -= box.y;
        if (x < 0 || y < 0 || x >= box.width || y >= box.height)
            return 0;
        return alpha[size_t(y) * box.width + x] / 255.0;
    }
};

// One coloured coverage of a styled glyph, painted bottom layer first. The
// colour runs from `top` at the line top to `bottom` at the baseline.
struct Layer {
    // Not owned: the coverage must outlive the layer and stay at the same address.
    const Coverage* coverage;
    // Moves the coverage right and down; PaintPixel undoes the shift when it samples.
    int dx, dy;
    Rgba top, bottom;
};

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
struct StrokerDeleter {
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;
using GlyphPtr = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

FT_Library Library()
{
    // Created on the first call; if that throws, the next call tries again. It is not freed, so a
    // face or stroker can be released at any later time.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            throw std::runtime_error("cannot start FreeType");
        return lib;
    }();
    return library;
}

FacePtr OpenFace(const FontSource& source)
{
    std::string path = std::string(KELVORS_FONT_DIR) + "/" + source.face + ".ttf";
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot load font " + path);
    // Owned before the next step, so that the face is released if setting the size throws.
    FacePtr owned(face);
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(source.size)) != 0)
        throw std::runtime_error(path + ": cannot set the pixel size");
    return owned;
}

// Renders an outline glyph (a copy: the original stays usable).
Coverage Rasterise(FT_Glyph glyph)
{
    FT_Glyph copy = nullptr;
    if (FT_Glyph_Copy(glyph, &copy) != 0)
        throw std::runtime_error("cannot copy a glyph");
    // The last argument lets FreeType free the outline copy and put the bitmap in its place, so
    // the pointer is given an owner only after the call.
    FT_Error error = FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 1);
    GlyphPtr owned(copy); // the bitmap, or the copy when rendering failed
    if (error != 0)
        throw std::runtime_error("cannot render a glyph");
    const FT_BitmapGlyph bitmap = reinterpret_cast<FT_BitmapGlyph>(copy);
    const FT_Bitmap& b = bitmap->bitmap;
    // FreeType counts the bitmap's top upwards from the baseline, glyph space counts downwards: a
    // top of 14 becomes y = -14.
    Coverage coverage{{bitmap->left, -bitmap->top, int(b.width), int(b.rows)}, {}};
    coverage.alpha.resize(size_t(b.width) * b.rows);
    // The source's pitch may be larger than its width, so rows are copied one at a time to drop
    // the padding.
    for (unsigned row = 0; row < b.rows; ++row)
        std::copy_n(b.buffer + ptrdiff_t(row) * b.pitch, b.width,
                    coverage.alpha.begin() + ptrdiff_t(row) * b.width);
    return coverage;
}

// The glyph widened by `width` pixels all round: the area an outline covers.
Coverage Stroke(FT_Glyph glyph, int width)
{
    FT_Stroker raw = nullptr;
    if (FT_Stroker_New(Library(), &raw) != 0)
        throw std::runtime_error("cannot create a stroker");
    std::unique_ptr<FT_StrokerRec_, StrokerDeleter> stroker(raw);
    // The radius is in 64ths of a pixel: a width of 2 is passed as 128.
    FT_Stroker_Set(raw, width * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph copy = nullptr;
    if (FT_Glyph_Copy(glyph, &copy) != 0)
        throw std::runtime_error("cannot copy a glyph");
    // The 0 asks for the outside border, which leaves the glyph's own area filled as well; the 1
    // replaces the copy, as in Rasterise.
    FT_Error error = FT_Glyph_StrokeBorder(&copy, raw, 0, 1);
    GlyphPtr owned(copy); // the border, or the copy when stroking failed
    if (error != 0)
        throw std::runtime_error("cannot outline a glyph");
    return Rasterise(copy);
}

GlyphBox Union(const GlyphBox& a, const GlyphBox& b)
{
    // An empty box is ignored, so that its position cannot stretch the result. For {1, -10, 5, 10}
    // and {3, -8, 6, 12} the union is {1, -10, 8, 14}.
    if (a.width == 0 || a.height == 0)
        return b;
    if (b.width == 0 || b.height == 0)
        return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Premultiplied "over" of the layers at one pixel, returned as straight RGBA.
void PaintPixel(const std::vector<Layer>& layers, int x, int y, double ascent, uint8_t* out)
{
    double r = 0, g = 0, b = 0, a = 0;
    // The colour is taken at the pixel's centre. With an ascent of 20, y = -20 gives 0.025 and y =
    // -1 gives 0.975; rows below the baseline stay at 1, the bottom colour.
    double t = std::clamp((y + 0.5 + ascent) / ascent, 0.0, 1.0);
    for (const Layer& layer : layers) {
        Rgba c = Mix(layer.top, layer.bottom, t);
        double alpha = c.a * layer.coverage->At(x - layer.dx, y - layer.dy);
        // r, g and b hold colour times alpha. Half-covering blue over opaque red gives r = 0.5, b
        // = 0.5 and a = 1.
        r = c.r * alpha + r * (1 - alpha);
        g = c.g * alpha + g * (1 - alpha);
        b = c.b * alpha + b * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
    auto byte = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    // Dividing by the alpha makes the colour straight again; a pixel without ink would divide by
    // zero and becomes 0.
    out[0] = byte(a > 0 ? r / a : 0);
    out[1] = byte(a > 0 ? g / a : 0);
    out[2] = byte(a > 0 ? b / a : 0);
    out[3] = byte(a);
}

std::vector<uint8_t> Paint(const std::vector<Layer>& layers, const GlyphBox& box, double ascent)
{
    std::vector<uint8_t> rgba(size_t(box.width) * box.height * 4);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            PaintPixel(layers, box.x + x, box.y + y, ascent,
                       &rgba[(size_t(y) * box.width + x) * 4]);
    return rgba;
}

// Shadow, outline and fill of one style, bottom first. `outline` holds the
// stroked glyph when the style has one.
std::vector<Layer> StyleLayers(const GlyphStyle& style, const Coverage& fill,
                               const Coverage* outline)
{
    // An outlined glyph casts the shadow of its outline, which is wider than the fill.
    const Coverage* silhouette = outline ? outline : &fill;
    std::vector<Layer> layers;
    if (style.shadow)
        layers.push_back({silhouette, style.shadowX, style.shadowY, *style.shadow, *style.shadow});
    // RenderGlyph strokes an outline only when style.line is set, so it can be dereferenced here.
    if (outline)
        layers.push_back({outline, 0, 0, *style.line, *style.line});
    // Painted last, the fill covers the inner part of the stroked area, and only the rim shows the
    // line colour.
    layers.push_back({&fill, 0, 0, style.fill, style.shade.value_or(style.fill)});
    return layers;
}

GlyphBox LayerBox(const Layer& layer)
{
    GlyphBox box = layer.coverage->box;
    // Without this, the shadow's shift would give an empty coverage a position; Union skips the
    // empty box.
    if (box.width == 0 || box.height == 0)
        return {};
    return {box.x + layer.dx, box.y + layer.dy, box.width, box.height};
}

Glyph RenderGlyph(FT_Face face, int code, const std::vector<GlyphStyle>& styles, int extraAdvance)
{
    // Index 0 means that the font lacks the character, so it throws instead of drawing the font's
    // placeholder. Embedded bitmaps are refused because the stroker needs an outline.
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
        throw std::runtime_error("the font has no glyph for code " + std::to_string(code));
    FT_Glyph raw = nullptr;
    if (FT_Get_Glyph(face->glyph, &raw) != 0)
        throw std::runtime_error("cannot copy glyph " + std::to_string(code));
    GlyphPtr outlineGlyph(raw);
    Glyph glyph;
    glyph.code = code;
    // FreeType's advance is in 64ths of a pixel: 640 is 10 pixels, to which the widest outline is
    // added.
    glyph.advance = int(std::lround(face->glyph->advance.x / 64.0)) + extraAdvance;
    Coverage fill = Rasterise(raw);
    // A glyph with no pixels counts as blank too, since all_of is true for an empty range.
    glyph.blank =
        std::all_of(fill.alpha.begin(), fill.alpha.end(), [](uint8_t a) { return a == 0; });
    std::vector<std::optional<Coverage>> outlines;
    std::vector<std::vector<Layer>> layers;
    outlines.reserve(styles.size()); // layers point into it
    for (const GlyphStyle& style : styles) {
        outlines.push_back(style.line ? std::optional(Stroke(raw, style.width)) : std::nullopt);
        layers.push_back(StyleLayers(style, fill, outlines.back() ? &*outlines.back() : nullptr));
        for (const Layer& layer : layers.back())
            glyph.box = Union(glyph.box, LayerBox(layer));
    }
    // The font's own ascender, not the set's ascent, which is still growing while glyphs are
    // rendered; so the colour runs alike in every glyph.
    double ascent = face->size->metrics.ascender / 64.0;
    // Painting waits until every style has added to the box, because all styles share its final
    // size.
    for (const std::vector<Layer>& style : layers)
        glyph.rgba.push_back(Paint(style, glyph.box, ascent));
    return glyph;
}

} // namespace

GlyphSet RenderGlyphs(const FontSource& source)
{
    FacePtr face = OpenFace(source);
    std::vector<GlyphStyle> styles = source.Styles();
    // The widest outline of any style goes to every glyph, so the advance does not depend on the
    // style.
    int outline = 0;
    for (const GlyphStyle& style : styles)
        outline = std::max(outline, style.Outline());
    GlyphSet set;
    set.ascent = int(std::ceil(face->size->metrics.ascender / 64.0));
    // The descender is negative below the baseline: -5.25 pixels gives a descent of 6.
    set.descent = int(std::ceil(-face->size->metrics.descender / 64.0));
    for (int code : source.codes) {
        set.glyphs.push_back(RenderGlyph(face.get(), code, styles, outline));
        const GlyphBox& box = set.glyphs.back().box;
        if (box.width > 0 && box.height > 0) {
            // Ink starting at y = -22 raises an ascent of 20 to 22. Line cells rely on this to
            // hold every glyph's box.
            set.ascent = std::max(set.ascent, -box.y);
            set.descent = std::max(set.descent, box.y + box.height);
        }
    }
    return set;
}

} // namespace content

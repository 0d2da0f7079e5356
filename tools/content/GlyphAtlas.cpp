/*
 * Packs the boxes of rendered glyphs into one texture, then copies their pixels there style by
 * style. PackGlyphs gives each glyph a cell or an empty slot and places the cells in one row or on
 * shelves. DrawAtlas takes the finished Atlas and a style index, so one layout serves every style.
 * Cells match GlyphSet::glyphs by index, so both functions need the same set, in the same order.
 */
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "tools/content/Glyphs.h"

namespace content {

namespace {

int PowerOfTwo(int size)
{
    // Sizes of 1 or less give 1; 32 stays 32 and 33 becomes 64.
    int power = 1;
    while (power < size)
        power *= 2;
    return power;
}

// The part of glyph space that a glyph's cell shows; none for a blank glyph
// without a cell.
std::optional<GlyphBox> CellBox(const Glyph& glyph, const GlyphSet& set, AtlasLayout layout)
{
    if (glyph.blank) {
        if (!layout.blankCells)
            return std::nullopt;
        return GlyphBox{0, -set.ascent, glyph.advance, set.LineHeight()};
    }
    if (layout.lineCells)
        return GlyphBox{glyph.box.x, -set.ascent, glyph.box.width, set.LineHeight()};
    return glyph.box;
}

Atlas PackStrip(Atlas atlas, int lineHeight)
{
    int x = kAtlasPadding;
    for (std::optional<AtlasCell>& cell : atlas.cells)
        if (cell) {
            cell->x = x;
            x += cell->box.width + kAtlasPadding;
        }
    // x already counts the padding after the last cell: widths 10 and 5 put cells at 2 and 14 and
    // end at 21, so the texture is 32 wide.
    atlas.width = PowerOfTwo(x);
    atlas.height = lineHeight;
    return atlas;
}

// Fills shelves of the given width, tallest cells first; returns the height
// used, or 0 when a cell is wider than the texture.
int PackShelves(Atlas& atlas, int width)
{
    // Indices are sorted rather than the cells, because DrawAtlas finds a cell by its glyph's
    // index. The stable sort keeps cells of equal height in glyph order.
    std::vector<size_t> order(atlas.cells.size());
    std::iota(order.begin(), order.end(), 0);
    auto height = [&](size_t i) { return atlas.cells[i] ? atlas.cells[i]->box.height : 0; };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return height(a) > height(b); });
    int x = kAtlasPadding, y = kAtlasPadding, shelf = 0;
    for (size_t i : order) {
        std::optional<AtlasCell>& cell = atlas.cells[i];
        if (!cell)
            continue;
        // 0 cannot be mistaken for a used height, which is at least the two paddings, 4.
        if (cell->box.width + 2 * kAtlasPadding > width)
            return 0;
        // At width 32, three cells 10 wide take x = 2 and 14; the third would need 26 + 10 + 2 =
        // 38, so it opens a new shelf.
        if (x + cell->box.width + kAtlasPadding > width) {
            x = kAtlasPadding;
            y += shelf + kAtlasPadding;
            shelf = 0;
        }
        cell->x = x;
        cell->y = y;
        x += cell->box.width + kAtlasPadding;
        shelf = std::max(shelf, cell->box.height);
    }
    return y + shelf + kAtlasPadding;
}

// The power-of-two texture of least area (the squarer one on a tie).
Atlas PackSmallest(const Atlas& cells)
{
    std::optional<Atlas> best;
    for (int width = 32; width <= kMaxTextureSize; width *= 2) {
        // PackShelves writes positions into its argument, so each width starts from a fresh copy.
        Atlas atlas = cells;
        int used = PackShelves(atlas, width);
        if (used == 0)
            continue;
        atlas.width = width;
        atlas.height = PowerOfTwo(used);
        long area = long(atlas.width) * atlas.height;
        // Widths grow, so a later tie is the wider one and wins only while it is no wider than
        // high: 128 by 128 replaces 64 by 256, but 256 by 64 does not replace 128 by 128.
        if (!best || area < long(best->width) * best->height ||
            (area == long(best->width) * best->height && atlas.width <= atlas.height))
            best = atlas;
    }
    if (!best)
        throw std::runtime_error("glyphs too wide for a texture");
    return *best;
}

} // namespace

Atlas PackGlyphs(const GlyphSet& set, AtlasLayout layout)
{
    Atlas atlas;
    for (const Glyph& glyph : set.glyphs) {
        std::optional<GlyphBox> box = CellBox(glyph, set, layout);
        atlas.cells.push_back(box ? std::optional(AtlasCell{0, 0, *box}) : std::nullopt);
    }
    atlas = layout.strip ? PackStrip(std::move(atlas), set.LineHeight()) : PackSmallest(atlas);
    // The packers do not limit the height, nor PackStrip the width, so both are checked here.
    if (atlas.width > kMaxTextureSize || atlas.height > kMaxTextureSize)
        throw std::runtime_error("the glyphs need a texture of " + std::to_string(atlas.width) +
                                 " by " + std::to_string(atlas.height) + " pixels; at most " +
                                 std::to_string(kMaxTextureSize) + " fit");
    return atlas;
}

RgbaImage DrawAtlas(const GlyphSet& set, const Atlas& atlas, size_t style)
{
    RgbaImage image{atlas.width, atlas.height, {}};
    // The new bytes are zero, which leaves padding and blank cells transparent.
    image.pixels.resize(size_t(image.width) * image.height * 4);
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        const Glyph& glyph = set.glyphs[i];
        const std::optional<AtlasCell>& cell = atlas.cells[i];
        if (!cell || glyph.blank)
            continue;
        // The cell shows the glyph's box, which lies inside the cell's box.
        int left = cell->x + glyph.box.x - cell->box.x;
        // In a line cell with ascent 20, a glyph whose box starts at y = -14 is drawn 6 rows below
        // the cell's top.
        int top = cell->y + glyph.box.y - cell->box.y;
        for (int y = 0; y < glyph.box.height; ++y)
            std::copy_n(&glyph.rgba[style][size_t(y) * glyph.box.width * 4],
                        size_t(glyph.box.width) * 4,
                        &image.pixels[(size_t(top + y) * image.width + left) * 4]);
    }
    return image;
}

} // namespace content

#include "tools/content/LevelGround.h"

#include <stdexcept>

namespace content {

namespace {

constexpr int kPlayfieldWidth = 1024;
constexpr int kPlayfieldHeight = 768;
constexpr int kMargin = 171;
constexpr int kTileCount = 20;
constexpr int kTileWidth = 143;
constexpr int kTileHeight = 76;
constexpr int kTilesPerRow = 7;
constexpr int kTilesBelowGround = 772;
// Each tile keeps a pixel of the margin round it on its sheet, so that the
// game's filtering at a tile's edge blends in the margin's own continuation,
// not the neighbouring tile.
constexpr int kGutter = 1;
constexpr int kSlotWidth = kTileWidth + 2 * kGutter;
constexpr int kSlotHeight = kTileHeight + 2 * kGutter;
constexpr int kSheetHeight = 256;
constexpr double kRowHeight = double(kPlayfieldHeight) / (kTileCount / 2);

// Paints the margin beside the playfield's left or right side, rows
// [top, top + kRowHeight), into the tile at (x, y): the playfield's strip
// along that side, mirrored across the edge.
void PaintMirrored(cairo_t* cr, cairo_surface_t* playfield, bool left, double top, int x, int y)
{
    cairo_save(cr);
    cairo_rectangle(cr, x - kGutter, y - kGutter, kSlotWidth, kSlotHeight);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, double(kTileWidth) / kMargin, kTileHeight / kRowHeight);
    // Margin point u from the tile's left end is the playfield's column
    // kMargin - u on the left (the screen's edge first) and 1024 - u on the
    // right (the playfield's edge first).
    cairo_translate(cr, left ? kMargin : kPlayfieldWidth, -top);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, playfield, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The playfield's own 1024 by 768, as the game shows it.
Surface RenderPlayfield(const Picture& picture)
{
    Surface playfield(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPlayfieldWidth, kPlayfieldHeight));
    cairo_t* cr = cairo_create(playfield.get());
    const Surface whole = Render(picture, picture.width, picture.height);
    cairo_set_source_surface(cr, whole.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(playfield.get());
    return playfield;
}

void PaintTiles(cairo_t* cr, cairo_surface_t* ground, cairo_surface_t* water, int sheetTop)
{
    for (int k = 0; k < kTileCount; ++k) {
        const int x = kGutter + (k % kTilesPerRow) * kSlotWidth;
        const int y = sheetTop + kGutter + (k / kTilesPerRow) * kSlotHeight;
        const bool left = k % 2 == 0;
        const double top = (k / 2) * kRowHeight;
        cairo_save(cr);
        cairo_rectangle(cr, x - kGutter, y - kGutter, kSlotWidth, kSlotHeight);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
        if (water != nullptr)
            PaintMirrored(cr, water, left, top, x, y);
        PaintMirrored(cr, ground, left, top, x, y);
    }
}

} // namespace

bool HasMargins(const Variables& variables)
{
    return variables.count("margins") != 0;
}

bool IsMarginSheet(const Variables& variables)
{
    const auto layout = variables.find("margins");
    return layout != variables.end() && layout->second == "sheet";
}

Surface RenderWithMargins(const Picture& ground, const Variables& variables)
{
    const std::string& layout = variables.at("margins");
    if (layout != "below" && layout != "sheet")
        throw std::runtime_error("margins must be \"below\" or \"sheet\", not \"" + layout + "\"");
    if (ground.width != kPlayfieldWidth || ground.height < kPlayfieldHeight)
        throw std::runtime_error("a level's ground is 1024 points wide and at least 768 high");
    const Surface playfield = RenderPlayfield(ground);
    Surface water;
    if (const auto given = variables.find("water"); given != variables.end())
        water = Render(LoadPicture(given->second, variables), kPlayfieldWidth, kPlayfieldHeight);
    const bool below = layout == "below";
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPlayfieldWidth,
                                               below ? ground.height : kSheetHeight));
    cairo_t* cr = cairo_create(surface.get());
    // Around the tiles the playfield runs on (its bottom row under it), over
    // the water on a sheet of tiles alone, so that an opaque ground or sheet
    // stays opaque between the tiles.
    if (!below && water) {
        cairo_set_source_surface(cr, water.get(), 0, 0);
        cairo_paint(cr);
    }
    cairo_set_source_surface(cr, playfield.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    PaintTiles(cr, playfield.get(), water.get(), below ? kTilesBelowGround : 0);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace content

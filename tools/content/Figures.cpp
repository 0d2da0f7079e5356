#include <cmath>

#include "tools/content/Drawings.h"
#include "tools/content/Paint.h"

namespace content {

namespace {

void Circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points)
{
    bool first = true;
    for (auto [x, y] : points) {
        first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

Style Solid(Rgba fill, double width, std::optional<Rgba> shade = {})
{
    return {fill, shade, kInk, width};
}

void Trunk(cairo_t* cr, double x, double y, double h, double top, Rgba bark)
{
    Polygon(
        cr,
        {{x - 0.07 * h, y}, {x - 0.035 * h, y - top}, {x + 0.035 * h, y - top}, {x + 0.07 * h, y}});
    PaintPath(cr, Solid(bark, h * 0.012, Darker(bark, 0.35)));
}

// The pieces of a tree a picture shows: all of them, or one of the trunk, the
// crown (the lower foliage) and the top (the upper foliage, over the crown).
struct TreeParts {
    bool trunk = true;
    bool crown = true;
    bool top = true;
};

// Snow lying on foliage: a band of the snow colour along the upper edges of
// the current path, `depth` deep, over the foliage already painted there.
// Leaves the current path cleared, as painting does.
void SnowCap(cairo_t* cr, const Style& foliage, const std::optional<Rgba>& snow, double depth)
{
    if (!snow) {
        cairo_new_path(cr);
        return;
    }
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaintPath(cr, {Mix(*snow, foliage.fill.value_or(*snow), 0.08), *snow, {}, 0});
    cairo_translate(cr, 0, depth);
    cairo_append_path(cr, path);
    PaintPath(cr, {foliage.fill, foliage.shade, {}, 0});
    cairo_restore(cr);
    cairo_path_destroy(path);
}

// A crown of overlapping balls, the current path, outlined as one silhouette
// and given its snow, `depth` deep.
void PaintCrown(cairo_t* cr, Rgba leaf, double h, const std::optional<Rgba>& snow, double depth)
{
    const Style foliage = Solid(Lighter(leaf, 0.15), h * 0.012, Darker(leaf, 0.4));
    cairo_path_t* crown = cairo_copy_path(cr);
    PaintSilhouette(cr, foliage);
    cairo_append_path(cr, crown);
    cairo_path_destroy(crown);
    SnowCap(cr, foliage, snow, depth);
}

void LeafyTree(cairo_t* cr, double x, double y, double h, Rgba leaf, Rgba bark, TreeParts parts,
               const std::optional<Rgba>& snow)
{
    if (parts.trunk)
        Trunk(cr, x, y, h, 0.5 * h, bark);
    // The whole crown is one silhouette; a part alone is its own.
    const double lower[][3] = {{0, -0.62, 0.25},
                               {-0.22, -0.52, 0.16},
                               {0.22, -0.54, 0.17},
                               {-0.27, -0.68, 0.12},
                               {0.28, -0.7, 0.12}};
    const double upper[][3] = {{-0.14, -0.78, 0.17}, {0.14, -0.8, 0.16}, {0, -0.9, 0.14}};
    if (parts.crown)
        for (auto& b : lower)
            Circle(cr, x + b[0] * h, y + b[1] * h, b[2] * h);
    if (parts.top)
        for (auto& b : upper)
            Circle(cr, x + b[0] * h, y + b[1] * h, b[2] * h);
    if (parts.crown || parts.top)
        PaintCrown(cr, leaf, h, snow, 0.08 * h);
    if (!parts.top || snow)
        return;
    // Sunlit leaves on the upper left.
    const double lights[][3] = {{-0.13, -0.83, 0.07},
                                {-0.25, -0.67, 0.05},
                                {0.02, -0.93, 0.05},
                                {-0.04, -0.72, 0.045},
                                {0.16, -0.84, 0.04}};
    for (auto& l : lights)
        Circle(cr, x + l[0] * h, y + l[1] * h, l[2] * h);
    Rgba light = Mix(leaf, {0.86, 0.95, 0.5, 1}, 0.55);
    light.a = 0.6 * leaf.a;
    PaintPath(cr, {light, {}, {}, 0});
}

// Tall and narrow: a column of foliage about a third of the height wide, so
// that even a tall one keeps inside its picture.
void PoplarTree(cairo_t* cr, double x, double y, double h, Rgba leaf, Rgba bark, TreeParts parts,
                const std::optional<Rgba>& snow)
{
    if (parts.trunk)
        Trunk(cr, x, y, h, 0.4 * h, bark);
    const double lower[][3] = {
        {0, -0.4, 0.1}, {-0.07, -0.5, 0.11}, {0.07, -0.52, 0.11}, {0, -0.6, 0.13}};
    const double upper[][3] = {
        {-0.05, -0.72, 0.11}, {0.05, -0.76, 0.1}, {0, -0.87, 0.09}, {0, -0.95, 0.05}};
    if (parts.crown)
        for (auto& b : lower)
            Circle(cr, x + b[0] * h, y + b[1] * h, b[2] * h);
    if (parts.top)
        for (auto& b : upper)
            Circle(cr, x + b[0] * h, y + b[1] * h, b[2] * h);
    if (parts.crown || parts.top)
        PaintCrown(cr, leaf, h, snow, 0.05 * h);
}

void PineTree(cairo_t* cr, double x, double y, double h, Rgba leaf, Rgba bark, TreeParts parts,
              const std::optional<Rgba>& snow)
{
    if (parts.trunk)
        Trunk(cr, x, y, h, 0.2 * h, bark);
    for (int tier = 0; tier < 3; ++tier) {
        if (!(tier < 2 ? parts.crown : parts.top))
            continue;
        double base = y - 0.12 * h - tier * 0.22 * h;
        double half = 0.26 * h * (1 - tier * 0.22);
        double top = base - 0.42 * h + tier * 0.02 * h;
        cairo_move_to(cr, x - half, base);
        cairo_curve_to(cr, x - half * 0.4, base - 0.05 * h, x - half * 0.2, top + 0.1 * h, x, top);
        cairo_curve_to(cr, x + half * 0.2, top + 0.1 * h, x + half * 0.4, base - 0.05 * h, x + half,
                       base);
        cairo_curve_to(cr, x + half * 0.3, base + 0.03 * h, x - half * 0.3, base + 0.03 * h,
                       x - half, base);
        const Style foliage =
            Solid(Lighter(leaf, 0.1 + 0.08 * tier), h * 0.012, Darker(leaf, 0.35));
        cairo_path_t* layer = cairo_copy_path(cr);
        PaintPath(cr, foliage);
        cairo_append_path(cr, layer);
        SnowCap(cr, foliage, snow, 0.09 * h);
        // The outline again over the snow, so that the tier keeps its edge.
        if (snow) {
            cairo_append_path(cr, layer);
            PaintPath(cr, {{}, {}, foliage.line, foliage.width});
        }
        cairo_path_destroy(layer);
    }
}

void Bush(cairo_t* cr, double x, double y, double h, Rgba leaf)
{
    Circle(cr, x - 0.35 * h, y - 0.35 * h, 0.35 * h);
    Circle(cr, x + 0.35 * h, y - 0.38 * h, 0.38 * h);
    Circle(cr, x, y - 0.6 * h, 0.42 * h);
    cairo_rectangle(cr, x - 0.6 * h, y - 0.4 * h, 1.2 * h, 0.4 * h);
    PaintSilhouette(cr, Solid(Lighter(leaf, 0.15), h * 0.03, Darker(leaf, 0.35)));
}

} // namespace

// tree X Y HEIGHT [kind=leafy|poplar|pine|bush] [leaf=] [bark=] [snow=]
// [part=all|trunk|crown|top]: X, Y is the foot; `snow` lays snow of that colour
// on the upper edges of the foliage (none when transparent).
void DrawTree(cairo_t* cr, const Command& command)
{
    double x = command.Number(0), y = command.Number(1), h = command.Number(2);
    std::string kind = command.Text("kind", "leafy");
    Rgba bark = ColorOption(command, "bark", {0.45, 0.3, 0.18, 1});
    std::optional<Rgba> snow = ColorOption(command, "snow", {0, 0, 0, 0});
    if (snow->a == 0)
        snow.reset();
    const std::string part = command.Text("part", "all");
    if (part != "all" && part != "trunk" && part != "crown" && part != "top")
        command.Fail("unknown tree part '" + part + "'");
    const TreeParts parts =
        part == "all" ? TreeParts{} : TreeParts{part == "trunk", part == "crown", part == "top"};
    if (kind == "leafy")
        LeafyTree(cr, x, y, h, ColorOption(command, "leaf", {0.33, 0.6, 0.22, 1}), bark, parts,
                  snow);
    else if (kind == "poplar")
        PoplarTree(cr, x, y, h, ColorOption(command, "leaf", {0.37, 0.56, 0.21, 1}), bark, parts,
                   snow);
    else if (kind == "pine")
        PineTree(cr, x, y, h, ColorOption(command, "leaf", {0.18, 0.45, 0.27, 1}), bark, parts,
                 snow);
    else if (kind == "bush")
        Bush(cr, x, y, h, ColorOption(command, "leaf", {0.36, 0.62, 0.25, 1}));
    else
        command.Fail("unknown tree kind '" + kind + "'");
}

// house X Y WIDTH [wall=] [roof=]: X, Y is the middle of the ground line.
void DrawHouse(cairo_t* cr, const Command& command)
{
    double x = command.Number(0), y = command.Number(1), w = command.Number(2);
    Rgba wall = ColorOption(command, "wall", {0.93, 0.84, 0.66, 1});
    Rgba roof = ColorOption(command, "roof", {0.72, 0.36, 0.2, 1});
    double line = w * 0.025, eaves = y - 0.55 * w;
    cairo_rectangle(cr, x + 0.18 * w, eaves - 0.42 * w, 0.11 * w, 0.3 * w); // chimney
    PaintPath(cr, Solid({0.6, 0.55, 0.5, 1}, line, Rgba{0.45, 0.4, 0.37, 1}));
    cairo_rectangle(cr, x - 0.5 * w, eaves, w, 0.55 * w);
    PaintPath(cr, Solid(wall, line, Darker(wall, 0.2)));
    for (double beam : {-0.5, 0.42}) // corner beams
        cairo_rectangle(cr, x + beam * w, eaves, 0.08 * w, 0.55 * w);
    PaintPath(cr, Solid({0.5, 0.33, 0.2, 1}, line));
    Polygon(
        cr,
        {{x - 0.64 * w, eaves + 0.04 * w}, {x, eaves - 0.5 * w}, {x + 0.64 * w, eaves + 0.04 * w}});
    cairo_path_t* roofPath = cairo_copy_path(cr);
    PaintPath(cr, Solid(Lighter(roof, 0.1), line, Darker(roof, 0.25)));
    cairo_append_path(cr, roofPath); // shingle rows, kept inside the roof
    cairo_clip(cr);
    for (double row = 0.1; row < 0.5; row += 0.1) {
        cairo_move_to(cr, x - w, eaves - row * w);
        cairo_line_to(cr, x + w, eaves - row * w);
    }
    PaintPath(cr, {{}, {}, Darker(roof, 0.3), line * 0.6});
    cairo_reset_clip(cr);
    cairo_path_destroy(roofPath);
    cairo_rectangle(cr, x - 0.3 * w, y - 0.32 * w, 0.2 * w, 0.32 * w); // door
    PaintPath(cr, Solid({0.45, 0.28, 0.16, 1}, line, Rgba{0.36, 0.22, 0.12, 1}));
    cairo_rectangle(cr, x + 0.06 * w, eaves + 0.14 * w, 0.22 * w, 0.17 * w); // lit window
    PaintPath(cr, Solid({1, 0.86, 0.45, 1}, line, Rgba{0.98, 0.7, 0.3, 1}));
    cairo_move_to(cr, x + 0.17 * w, eaves + 0.14 * w);
    cairo_line_to(cr, x + 0.17 * w, eaves + 0.31 * w);
    PaintPath(cr, {{}, {}, kInk, line * 0.6});
}

// cloud X Y WIDTH: X, Y is the middle of its flat base.
void DrawCloud(cairo_t* cr, const Command& command)
{
    double x = command.Number(0), y = command.Number(1), w = command.Number(2);
    Circle(cr, x - 0.24 * w, y - 0.1 * w, 0.17 * w);
    Circle(cr, x + 0.02 * w, y - 0.19 * w, 0.24 * w);
    Circle(cr, x + 0.27 * w, y - 0.09 * w, 0.16 * w);
    cairo_save(cr);
    cairo_translate(cr, x, y - 0.04 * w);
    cairo_scale(cr, 0.48 * w, 0.08 * w);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    Rgba top = ColorOption(command, "fill", {1, 1, 1, 0.95});
    PaintPath(cr, {top, ColorOption(command, "shade", {0.82, 0.87, 0.94, 0.95}), {}, 0});
}

} // namespace content

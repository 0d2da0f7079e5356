/*
 * Draws hand tools and a tied bundle with cairo. DrawHandTool puts the origin at the hand, turns
 * and stretches the axes, and has DrawTool paint in that frame, where a tool lies along +y and is
 * measured in multiples of `u`. Pieces are painted back to front, and painting uses up the current
 * path, so each shape builds its own.
 */
#include "tools/content/Gear.h"

#include <cmath>

#include "tools/content/Paint.h"

namespace content {

namespace {

constexpr Rgba kWood{0.55, 0.36, 0.18, 1};
constexpr Rgba kIron{0.55, 0.57, 0.6, 1};
constexpr Rgba kSteel{0.82, 0.85, 0.9, 1};
constexpr Rgba kWater{0.35, 0.62, 0.92, 0.85};

void Box(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba fill, double u)
{
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    PaintPath(cr, {fill, Darker(fill, 0.25), kInk, 1 * u});
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, Rgba fill,
             double u)
{
    bool first = true;
    for (auto [x, y] : points) {
        first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
    PaintPath(cr, {fill, Darker(fill, 0.3), kInk, 1 * u});
}

// A handle along +y from the hand to `end`.
void Handle(cairo_t* cr, double end, double u)
{
    Box(cr, -1.4 * u, -3 * u, 1.4 * u, end, kWood, u);
}

// Drops leaving the mouth (at the origin) towards -y, spreading as they go.
void Pour(cairo_t* cr, double u)
{
    const double drops[][3] = {{0, -5, 3.2},   {-1.5, -10, 2.6}, {1.8, -13, 2.4},
                               {-0.5, -17, 2}, {2.5, -20, 1.6},  {-2.5, -21, 1.4}};
    for (auto& d : drops) {
        // Without a new sub-path cairo_arc would join each drop to the one before by a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, d[0] * u, d[1] * u, d[2] * u, 0, 2 * M_PI);
    }
    PaintPath(cr, {kWater, {}, {}, 0});
}

// The leading side (the way a downward swing moves the head) is -x.
void DrawTool(cairo_t* cr, const std::string& tool, double u)
{
    if (tool == "hammer") {
        Handle(cr, 19 * u, u);
        Box(cr, -4.5 * u, 17 * u, 4.5 * u, 23 * u, kIron, u);
    } else if (tool == "axe") {
        Handle(cr, 26 * u, u);
        Polygon(cr, {{1 * u, 18 * u}, {-8 * u, 14 * u}, {-9 * u, 29 * u}, {1 * u, 25 * u}}, kSteel,
                u);
    } else if (tool == "pick") {
        Handle(cr, 26 * u, u);
        cairo_move_to(cr, -12 * u, 30 * u);
        cairo_curve_to(cr, -6 * u, 22 * u, 4 * u, 21 * u, 10 * u, 27 * u);
        // The curve is stroked twice, wide in ink and then narrower in iron, which leaves (4.6 -
        // 2.6) / 2 = 1u of ink on either side.
        PaintPath(cr, {{}, {}, kInk, 4.6 * u});
        cairo_move_to(cr, -12 * u, 30 * u);
        cairo_curve_to(cr, -6 * u, 22 * u, 4 * u, 21 * u, 10 * u, 27 * u);
        PaintPath(cr, {{}, {}, kIron, 2.6 * u});
    } else if (tool == "sword") {
        Polygon(cr,
                {{-1.6 * u, 3 * u},
                 {1.6 * u, 3 * u},
                 {0.8 * u, 30 * u},
                 {0, 33 * u},
                 {-0.8 * u, 30 * u}},
                kSteel, u);
        Box(cr, -5 * u, 1.5 * u, 5 * u, 3.5 * u, Rgba{0.85, 0.68, 0.25, 1}, u);
        Box(cr, -1.2 * u, -3 * u, 1.2 * u, 1.5 * u, kWood, u);
    } else if (tool == "oar") {
        Handle(cr, 36 * u, u);
        cairo_move_to(cr, 0, 33 * u);
        cairo_curve_to(cr, -4 * u, 36 * u, -4 * u, 44 * u, 0, 47 * u);
        cairo_curve_to(cr, 4 * u, 44 * u, 4 * u, 36 * u, 0, 33 * u);
        PaintPath(cr, {kWood, Darker(kWood, 0.3), kInk, 1 * u});
    } else {
        // The bucket: the bail in the hand, the mouth below it.
        cairo_arc(cr, 0, 4 * u, 5 * u, M_PI, 2 * M_PI);
        PaintPath(cr, {{}, {}, kInk, 1 * u});
        Polygon(cr, {{-6 * u, 4 * u}, {6 * u, 4 * u}, {4.5 * u, 15 * u}, {-4.5 * u, 15 * u}},
                Rgba{0.62, 0.45, 0.26, 1}, u);
        for (double y : {7.0, 12.0}) {
            cairo_move_to(cr, -5.6 * u, y * u);
            cairo_line_to(cr, 5.6 * u, y * u);
            PaintPath(cr, {{}, {}, kIron, 1.2 * u});
        }
    }
}

} // namespace

// DrawTool takes any name it does not know for the bucket, so names should pass this test before
// they reach DrawHandTool, and a tool added there needs its entry here.
bool IsHandTool(const std::string& tool)
{
    return tool == "hammer" || tool == "axe" || tool == "pick" || tool == "sword" ||
           tool == "oar" || tool == "bucket";
}

// The tool points from the hand at `x`, `y` towards (sin angle, cos angle): with y running down, 0
// hangs it straight down, pi / 2 points it to +x and pi stands it up. `length` stretches it along
// its own axis only: at 0.5 the hammer's head moves from 17u-23u to 8.5u-11.5u. It must not be
// zero, as cairo refuses a matrix that cannot be inverted.
void DrawHandTool(cairo_t* cr, const std::string& tool, double x, double y, double angle,
                  double length, double u)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -angle);
    // Set after the rotation, the scale acts on the tool before it is turned; in the other order
    // it would skew the tool.
    cairo_scale(cr, 1, length);
    DrawTool(cr, tool, u);
    // Tipped past the level, the bucket's mouth (at 4u along it) pours.
    if (tool == "bucket" && std::cos(angle) < -0.2) {
        // Reached when `angle` is between about 101.5 and 258.5 degrees, where the -y of the
        // tool's frame runs down the picture. The stretch still applies, so the drops start at the
        // mouth at any length.
        cairo_translate(cr, 0, 4 * u);
        Pour(cr, u);
    }
    cairo_restore(cr);
}

// The centre `x`, `y` is in the caller's units, but the radii `rx` and `ry` are multiples of `u`;
// neither radius may come to zero, for the scale below.
void DrawBundle(cairo_t* cr, double x, double y, double rx, double ry, double u)
{
    const Rgba burlap{0.72, 0.56, 0.34, 1};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx * u, ry * u);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The points of the ellipse are already fixed, so restoring before the painting keeps its
    // shape and spares the outline the uneven scale.
    cairo_restore(cr);
    PaintPath(cr, {Lighter(burlap, 0.1), Darker(burlap, 0.3), kInk, 1.2 * u});
    cairo_move_to(cr, x - rx * 0.8 * u, y - ry * 0.2 * u); // the cord around it
    cairo_curve_to(cr, x - rx * 0.3 * u, y + ry * 0.05 * u, x + rx * 0.3 * u, y + ry * 0.05 * u,
                   x + rx * 0.8 * u, y - ry * 0.2 * u);
    PaintPath(cr, {{}, {}, Rgba{0.4, 0.26, 0.14, 1}, 1.4 * u});
    cairo_arc(cr, x, y - ry * u, 2.2 * u, 0, 2 * M_PI); // the knot on top
    PaintPath(cr, {burlap, {}, kInk, 1 * u});
}

} // namespace content

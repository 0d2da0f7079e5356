#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/content/Drawings.h"
#include "tools/content/Paint.h"

namespace content {

namespace {

struct BoatPoint {
    double x, y;
};

// The gunwale's outline on the screen: an ellipse on the water turned to the
// heading (radians, 0 east, clockwise) and seen from above at a slant, which
// halves its depth.
std::vector<BoatPoint> Outline(double x, double y, double length, double heading, double narrow)
{
    constexpr int kSteps = 48;
    std::vector<BoatPoint> points;
    const double a = length / 2 * narrow, b = length * 0.19 * narrow;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = 2 * M_PI * i / kSteps;
        // Pointed at both ends: the width narrows towards bow and stern.
        const double along = a * std::cos(t),
                     across = b * std::sin(t) * (0.75 + 0.25 * std::abs(std::sin(t)));
        points.push_back({x + along * std::cos(heading) - across * std::sin(heading),
                          y + (along * std::sin(heading) + across * std::cos(heading)) / 2});
    }
    return points;
}

// The convex hull of the points (monotone chain), in order round it.
std::vector<BoatPoint> Hull(std::vector<BoatPoint> points)
{
    std::sort(points.begin(), points.end(),
              [](BoatPoint a, BoatPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto turn = [](BoatPoint o, BoatPoint a, BoatPoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<BoatPoint> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

void AddPolygon(cairo_t* cr, const std::vector<BoatPoint>& points)
{
    cairo_move_to(cr, points[0].x, points[0].y);
    for (const BoatPoint& p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

} // namespace

// boat X Y LENGTH [facing=n|ne|e|se|s|sw|w|nw] [part=all|front] [hull=]: a
// rowing boat with its gunwale's middle at X, Y, bow towards the facing;
// `part=front` draws only the side of the hull nearest to us, to cover the
// legs of whoever sits in it.
void DrawBoat(cairo_t* cr, const Command& command)
{
    static const std::map<std::string, double> headings = {{"e", 0},    {"se", 45}, {"s", 90},
                                                           {"sw", 135}, {"w", 180}, {"nw", 225},
                                                           {"n", 270},  {"ne", 315}};
    const auto heading = headings.find(command.Text("facing", "e"));
    if (heading == headings.end())
        command.Fail("a facing is n, ne, e, se, s, sw, w or nw");
    const std::string part = command.Text("part", "all");
    if (part != "all" && part != "front")
        command.Fail("a boat's part is all or front");
    const double x = command.Number(0), y = command.Number(1), length = command.Number(2);
    const double angle = heading->second * M_PI / 180, depth = length * 0.13;
    const Rgba hull = ColorOption(command, "hull", {0.6, 0.4, 0.22, 1});
    const std::vector<BoatPoint> rim = Outline(x, y, length, angle, 1);
    const std::vector<BoatPoint> keel = Outline(x, y + depth, length, angle, 0.8);
    std::vector<BoatPoint> all = rim;
    all.insert(all.end(), keel.begin(), keel.end());
    const Style side{hull, Darker(hull, 0.35), kInk, length * 0.02};
    // The hull's outline less the inside of the gunwale is the near side.
    AddPolygon(cr, Hull(all));
    if (part == "front") {
        AddPolygon(cr, rim);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        PaintPath(cr, side);
        return;
    }
    PaintPath(cr, side);
    AddPolygon(cr, rim); // the inside, darker, with a bench across
    PaintPath(cr, {Darker(hull, 0.45), Darker(hull, 0.25), kInk, length * 0.02});
    const double across = angle + M_PI / 2, r = length * 0.17;
    cairo_move_to(cr, x - r * std::cos(across), y - r * std::sin(across) / 2);
    cairo_line_to(cr, x + r * std::cos(across), y + r * std::sin(across) / 2);
    PaintPath(cr, {{}, {}, Lighter(hull, 0.1), length * 0.06});
}

} // namespace content

#include <algorithm>
#include <cmath>

#include "tools/content/Drawings.h"
#include "tools/content/Paint.h"

namespace content {

namespace {

constexpr double kDegree = M_PI / 180;

struct Point {
    double x, y;
};

// Angles are measured from straight down, positive towards the walking
// direction (+x).
Point Along(Point from, double angle, double length)
{
    return {from.x + length * std::sin(angle), from.y + length * std::cos(angle)};
}

struct Colors {
    Rgba skin, tunic, trousers, boots, hat;
};

class Settler {
public:
    Settler(cairo_t* cr, double unit, const Colors& colors) : cr(cr), u(unit), c(colors) {}

    // One pose of the walk cycle, phase 0..1, feet on `ground`.
    void Draw(double x, double ground, double phase);

private:
    struct Leg {
        Point knee, ankle, toe;
    };
    Leg LegPose(double swing, double bend) const;
    void Limb(std::initializer_list<Point> points, double width, Rgba color) const;
    void Line(Point a, Point b, double width, Rgba color) const;
    void DrawLeg(Point hip, const Leg& leg, double shade) const;
    void DrawArm(Point shoulder, double swing, double shade) const;
    void DrawBody(Point hip) const;
    void DrawHead(Point hip) const;

    cairo_t* cr;
    double u;
    Colors c;
};

Settler::Leg Settler::LegPose(double swing, double bend) const
{
    Leg leg;
    leg.knee = Along({0, 0}, swing, 24 * u);
    leg.ankle = Along(leg.knee, swing - bend, 23 * u);
    double toeDown = bend * 0.6; // a lifted foot points its toe down
    leg.toe = {leg.ankle.x + 7 * u * std::cos(toeDown), leg.ankle.y + 7 * u * std::sin(toeDown)};
    return leg;
}

void Settler::Line(Point a, Point b, double width, Rgba color) const
{
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    PaintPath(cr, {{}, {}, color, width});
}

// A limb with its outline: the dark stroke first, the colour inside it.
void Settler::Limb(std::initializer_list<Point> points, double width, Rgba color) const
{
    for (auto [w, col] : {std::pair{width + 2.4 * u, kInk}, std::pair{width, color}}) {
        bool first = true;
        for (Point p : points) {
            first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
            first = false;
        }
        PaintPath(cr, {{}, {}, col, w});
    }
}

void Settler::DrawLeg(Point hip, const Leg& leg, double shade) const
{
    auto at = [&](Point p) { return Point{hip.x + p.x, hip.y + p.y}; };
    Limb({hip, at(leg.knee), at(leg.ankle)}, 9 * u, Darker(c.trousers, shade));
    Limb({at(leg.ankle), at(leg.toe)}, 6.5 * u, Darker(c.boots, shade));
}

void Settler::DrawArm(Point shoulder, double swing, double shade) const
{
    Point elbow = Along(shoulder, swing, 15 * u);
    Point wrist = Along(elbow, swing + 35 * kDegree, 13 * u);
    Limb({shoulder, elbow, wrist}, 7 * u, Darker(c.tunic, shade));
    cairo_arc(cr, wrist.x, wrist.y, 3.4 * u, 0, 2 * M_PI);
    PaintPath(cr, {Darker(c.skin, shade), {}, kInk, 1.2 * u});
    Line(elbow, Along(elbow, swing + 35 * kDegree, 10 * u), 5.5 * u, Darker(c.skin, shade));
    Line(shoulder, elbow, 7 * u, Darker(c.tunic, shade));
}

void Settler::DrawBody(Point hip) const
{
    double x = hip.x, y = hip.y;
    // Leaning a little into the walk.
    cairo_move_to(cr, x - 4 * u, y - 31 * u);
    cairo_curve_to(cr, x - 10 * u, y - 20 * u, x - 11 * u, y - 5 * u, x - 11 * u, y + 9 * u);
    cairo_line_to(cr, x + 11 * u, y + 9 * u);
    cairo_curve_to(cr, x + 12 * u, y - 8 * u, x + 12 * u, y - 22 * u, x + 9 * u, y - 31 * u);
    cairo_curve_to(cr, x + 5 * u, y - 33 * u, x, y - 33 * u, x - 4 * u, y - 31 * u);
    PaintPath(cr, {c.tunic, Darker(c.tunic, 0.25), kInk, 1.2 * u});
    cairo_rectangle(cr, x - 11 * u, y - 4 * u, 22 * u, 4 * u); // belt and buckle
    PaintPath(cr, {Rgba{0.33, 0.21, 0.12, 1}, {}, kInk, 1 * u});
    cairo_rectangle(cr, x + 4 * u, y - 4.5 * u, 4 * u, 5 * u);
    PaintPath(cr, {Rgba{0.93, 0.77, 0.3, 1}, {}, kInk, 0.8 * u});
}

void Settler::DrawHead(Point hip) const
{
    Point head{hip.x + 5 * u, hip.y - 43 * u};
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI); // head and nose, one outline
    cairo_new_sub_path(cr);
    cairo_arc(cr, head.x + 10 * u, head.y + 2 * u, 2.5 * u, 0, 2 * M_PI);
    PaintSilhouette(cr, {c.skin, {}, kInk, 1.2 * u});
    cairo_save(cr); // hair at the back, inside the head
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, head.x - 8 * u, head.y - 2 * u, 7 * u, 0, 2 * M_PI);
    PaintPath(cr, {Rgba{0.42, 0.26, 0.14, 1}, {}, {}, 0});
    cairo_restore(cr);
    cairo_arc(cr, head.x + 5 * u, head.y - 0.5 * u, 1.3 * u, 0, 2 * M_PI); // eye
    PaintPath(cr, {kInk, {}, {}, 0});
    double brim = head.y - 6.5 * u;
    cairo_move_to(cr, head.x - 7 * u, brim); // straw hat: crown, band, brim
    cairo_curve_to(cr, head.x - 7 * u, brim - 11 * u, head.x + 7 * u, brim - 11 * u, head.x + 7 * u,
                   brim);
    cairo_close_path(cr);
    PaintPath(cr, {Lighter(c.hat, 0.15), c.hat, kInk, 1.2 * u});
    cairo_rectangle(cr, head.x - 7 * u, brim - 3.5 * u, 14 * u, 2.5 * u);
    PaintPath(cr, {Rgba{0.6, 0.2, 0.15, 1}, {}, {}, 0});
    cairo_save(cr);
    cairo_translate(cr, head.x + 1 * u, brim);
    cairo_scale(cr, 15 * u, 3.2 * u);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    PaintPath(cr, {c.hat, Darker(c.hat, 0.2), kInk, 1.2 * u});
}

void Settler::Draw(double x, double ground, double phase)
{
    double s = std::sin(2 * M_PI * phase), k = std::cos(2 * M_PI * phase);
    // The leg swinging forward bends its knee; the body rides on the lower foot.
    Leg near = LegPose(25 * kDegree * s, 50 * kDegree * std::max(0.0, k));
    Leg far = LegPose(-25 * kDegree * s, 50 * kDegree * std::max(0.0, -k));
    double reach = std::max({near.ankle.y, far.ankle.y, near.toe.y, far.toe.y});
    Point hip{x, ground - 3.5 * u - reach};
    Point shoulder{hip.x + 2.5 * u, hip.y - 27 * u};
    DrawArm(shoulder, 22 * kDegree * s, 0.25);
    DrawLeg(hip, far, 0.25);
    DrawLeg(hip, near, 0);
    DrawBody(hip);
    DrawHead(hip);
    DrawArm(shoulder, -22 * kDegree * s, 0);
}

} // namespace

// settler X Y HEIGHT [phase=] [tunic=] [trousers=] [hat=] [skin=] [boots=]:
// a settler walking to the right, feet at X, Y, at the given walk phase (0..1).
void DrawSettler(cairo_t* cr, const Command& command)
{
    Colors colors{ColorOption(command, "skin", {0.95, 0.76, 0.56, 1}),
                  ColorOption(command, "tunic", {0.25, 0.5, 0.75, 1}),
                  ColorOption(command, "trousers", {0.45, 0.33, 0.23, 1}),
                  ColorOption(command, "boots", {0.26, 0.17, 0.11, 1}),
                  ColorOption(command, "hat", {0.9, 0.76, 0.42, 1})};
    Settler settler(cr, command.Number(2) / 110, colors);
    settler.Draw(command.Number(0), command.Number(1), command.Option("phase", 0));
}

} // namespace content

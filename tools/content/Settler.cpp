#include <algorithm>
#include <cmath>
#include <map>
#include <string>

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

// Which way the settler looks, clockwise from up the screen; the west side
// is the east side mirrored by the game.
enum class Facing { North, NorthEast, East, SouthEast, South };

class Settler {
public:
    Settler(cairo_t* cr, double unit, const Colors& colors, Facing facing)
        : cr(cr), u(unit), c(colors), facing(facing)
    {
    }

    // One pose of the walk cycle, phase 0..1, feet on `ground`; a standing
    // settler keeps its knees straight and its arms still.
    void Draw(double x, double ground, double phase, bool standing);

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
    void DrawSide(double x, double ground, double phase, double stride);
    // Seen from the front (south) or the back (north).
    void DrawFacingUs(double x, double ground, double phase, double stride) const;
    void DrawRoundHead(Point head) const;
    void DrawHat(Point head, double brimHalfWidth) const;

    cairo_t* cr;
    double u;
    Colors c;
    Facing facing;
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
    if (facing != Facing::NorthEast) {
        cairo_arc(cr, head.x + 5 * u, head.y - 0.5 * u, 1.3 * u, 0, 2 * M_PI); // eye
        PaintPath(cr, {kInk, {}, {}, 0});
    }
    if (facing == Facing::SouthEast) { // the far eye, turned towards us
        cairo_arc(cr, head.x - 0.5 * u, head.y - 0.5 * u, 1.1 * u, 0, 2 * M_PI);
        PaintPath(cr, {kInk, {}, {}, 0});
    }
    DrawHat({head.x + 1 * u, head.y}, 15 * u); // straw hat: crown, band, brim
}

void Settler::Draw(double x, double ground, double phase, bool standing)
{
    const double stride = standing ? 0 : 1;
    if (facing == Facing::North || facing == Facing::South) {
        DrawFacingUs(x, ground, phase, stride);
        return;
    }
    if (facing == Facing::East) {
        DrawSide(x, ground, phase, stride);
        return;
    }
    // Half turned: the side view narrowed about the feet.
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 0.78, 1);
    DrawSide(0, ground, phase, stride);
    cairo_restore(cr);
}

void Settler::DrawSide(double x, double ground, double phase, double stride)
{
    double s = std::sin(2 * M_PI * phase) * stride, k = std::cos(2 * M_PI * phase) * stride;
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

void Settler::DrawFacingUs(double x, double ground, double phase, double stride) const
{
    const bool back = facing == Facing::North;
    const double s = std::sin(2 * M_PI * phase) * stride;
    // Each foot lifts in its half of the cycle; the body stays level.
    const double hipY = ground - 3.5 * u - 47 * u;
    for (double side : {-1.0, 1.0}) {
        const double lift = std::max(0.0, side * s) * 7 * u;
        const Point hip{x + side * 5 * u, hipY};
        const Point ankle{x + side * 6 * u, ground - 3.5 * u - lift};
        Limb({hip, {hip.x + side * 0.5 * u, hipY + 24 * u - lift * 0.5}, ankle}, 9 * u, c.trousers);
        cairo_save(cr);
        cairo_translate(cr, ankle.x, ankle.y + 1 * u);
        cairo_scale(cr, 4.5 * u, 3 * u);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        PaintPath(cr, {c.boots, {}, kInk, 1 * u});
    }
    cairo_move_to(cr, x - 11 * u, hipY + 9 * u); // tunic, straight on
    cairo_curve_to(cr, x - 12 * u, hipY - 10 * u, x - 12 * u, hipY - 24 * u, x - 9 * u,
                   hipY - 31 * u);
    cairo_curve_to(cr, x - 4 * u, hipY - 34 * u, x + 4 * u, hipY - 34 * u, x + 9 * u,
                   hipY - 31 * u);
    cairo_curve_to(cr, x + 12 * u, hipY - 24 * u, x + 12 * u, hipY - 10 * u, x + 11 * u,
                   hipY + 9 * u);
    cairo_close_path(cr);
    PaintPath(cr, {c.tunic, Darker(c.tunic, 0.25), kInk, 1.2 * u});
    cairo_rectangle(cr, x - 11 * u, hipY - 4 * u, 22 * u, 4 * u); // belt
    PaintPath(cr, {Rgba{0.33, 0.21, 0.12, 1}, {}, kInk, 1 * u});
    if (!back) {
        cairo_rectangle(cr, x - 2 * u, hipY - 4.5 * u, 4 * u, 5 * u);
        PaintPath(cr, {Rgba{0.93, 0.77, 0.3, 1}, {}, kInk, 0.8 * u});
    }
    for (double side : {-1.0, 1.0}) { // arms swing against the legs
        const Point shoulder{x + side * 11 * u, hipY - 28 * u};
        const Point hand{x + side * 13 * u, hipY - 2 * u - side * s * 4 * u};
        Limb({shoulder, {shoulder.x + side * 2 * u, hipY - 15 * u}, hand}, 7 * u, c.tunic);
        cairo_arc(cr, hand.x, hand.y, 3.4 * u, 0, 2 * M_PI);
        PaintPath(cr, {c.skin, {}, kInk, 1.2 * u});
    }
    DrawRoundHead({x, hipY - 43 * u});
}

void Settler::DrawRoundHead(Point head) const
{
    const bool back = facing == Facing::North;
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI);
    PaintPath(cr, {c.skin, {}, kInk, 1.2 * u});
    cairo_save(cr); // hair inside the head: all of it from behind, a fringe from the front
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI);
    cairo_clip(cr);
    if (back) {
        cairo_rectangle(cr, head.x - 11 * u, head.y - 11 * u, 22 * u, 19 * u);
    } else {
        cairo_rectangle(cr, head.x - 11 * u, head.y - 11 * u, 22 * u, 5 * u);
    }
    PaintPath(cr, {Rgba{0.42, 0.26, 0.14, 1}, {}, {}, 0});
    cairo_restore(cr);
    if (!back) {
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, head.x + side * 3.8 * u, head.y - 0.5 * u, 1.3 * u, 0, 2 * M_PI);
            PaintPath(cr, {kInk, {}, {}, 0});
        }
        cairo_move_to(cr, head.x - 3 * u, head.y + 5 * u); // a smile
        cairo_curve_to(cr, head.x - 1 * u, head.y + 7 * u, head.x + 1 * u, head.y + 7 * u,
                       head.x + 3 * u, head.y + 5 * u);
        PaintPath(cr, {{}, {}, kInk, 1 * u});
    }
    DrawHat(head, 15 * u);
}

void Settler::DrawHat(Point head, double brimHalfWidth) const
{
    double brim = head.y - 6.5 * u;
    cairo_move_to(cr, head.x - 7 * u, brim);
    cairo_curve_to(cr, head.x - 7 * u, brim - 11 * u, head.x + 7 * u, brim - 11 * u, head.x + 7 * u,
                   brim);
    cairo_close_path(cr);
    PaintPath(cr, {Lighter(c.hat, 0.15), c.hat, kInk, 1.2 * u});
    cairo_rectangle(cr, head.x - 7 * u, brim - 3.5 * u, 14 * u, 2.5 * u);
    PaintPath(cr, {Rgba{0.6, 0.2, 0.15, 1}, {}, {}, 0});
    cairo_save(cr);
    cairo_translate(cr, head.x, brim);
    cairo_scale(cr, brimHalfWidth, 3.2 * u);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    PaintPath(cr, {c.hat, Darker(c.hat, 0.2), kInk, 1.2 * u});
}

} // namespace

// settler X Y HEIGHT [phase=] [facing=n|ne|e|se|s] [stand=1] [tunic=] [trousers=]
// [hat=] [skin=] [boots=]: a settler walking (or standing) towards the facing
// (to the right unless given), feet at X, Y, at the given walk phase (0..1).
void DrawSettler(cairo_t* cr, const Command& command)
{
    static const std::map<std::string, Facing> facings = {{"n", Facing::North},
                                                          {"ne", Facing::NorthEast},
                                                          {"e", Facing::East},
                                                          {"se", Facing::SouthEast},
                                                          {"s", Facing::South}};
    const auto facing = facings.find(command.Text("facing", "e"));
    if (facing == facings.end())
        command.Fail("a facing is n, ne, e, se or s");
    Colors colors{ColorOption(command, "skin", {0.95, 0.76, 0.56, 1}),
                  ColorOption(command, "tunic", {0.25, 0.5, 0.75, 1}),
                  ColorOption(command, "trousers", {0.45, 0.33, 0.23, 1}),
                  ColorOption(command, "boots", {0.26, 0.17, 0.11, 1}),
                  ColorOption(command, "hat", {0.9, 0.76, 0.42, 1})};
    Settler settler(cr, command.Number(2) / 110, colors, facing->second);
    settler.Draw(command.Number(0), command.Number(1), command.Option("phase", 0),
                 command.Option("stand", 0) != 0);
}

} // namespace content

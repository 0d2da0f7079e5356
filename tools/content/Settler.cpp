#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/content/Drawings.h"
#include "tools/content/Gear.h"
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
    Rgba skin, tunic, trousers, boots, hat, hair;
    // A headband and the two feathers stuck in it at the back; none where
    // transparent.
    Rgba band, feather;
};

// A working pose: the arms raised forward from hanging (radians; the walk
// swings them when not given), the upper body leant forward from the hip,
// what the working hand holds and what the back carries.
struct Pose {
    std::optional<double> arm, other;
    double lean = 0;
    std::string tool, load;
};

// Which way the settler looks, clockwise from up the screen; the west side
// is the east side mirrored by the game.
enum class Facing { North, NorthEast, East, SouthEast, South };

class Settler {
public:
    Settler(cairo_t* cr, double unit, const Colors& colors, Facing facing, Pose pose)
        : cr(cr), u(unit), c(colors), facing(facing), pose(std::move(pose))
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
    void DrawArm(Point shoulder, double swing, double shade, const std::string& tool = {}) const;
    // Draws under the upper body's lean about the hip.
    template <class F> void Leaned(Point hip, F draw) const;
    void DrawBody(Point hip) const;
    void DrawHead(Point hip) const;
    void DrawSide(double x, double ground, double phase, double stride);
    // Seen from the front (south) or the back (north).
    void DrawFacingUs(double x, double ground, double phase, double stride) const;
    void DrawTunicFacingUs(double x, double hipY) const;
    // The arms seen from the front or back; a raised arm is foreshortened.
    void DrawArmsFacingUs(double x, double hipY, double swing) const;
    void DrawRoundHead(Point head) const;
    void DrawHat(Point head, double brimHalfWidth) const;
    // Two feathers rising from `base`, fanned about `angle` (radians from
    // straight up, positive to the right).
    void DrawFeathers(Point base, double angle) const;
    void DrawFeather(Point base, double angle) const;
    void DrawBand(Point head) const;

    cairo_t* cr;
    double u;
    Colors c;
    Facing facing;
    Pose pose;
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

// The direction a held tool points, from the swing of its arm and forearm:
// on along the forearm, an oar down to the water; a bucket hangs from its
// bail and tips as the arm rises.
double ToolAngle(const std::string& tool, double swing, double forearm)
{
    if (tool == "bucket")
        return -swing;
    if (tool == "oar") // held upright, its blade in the water
        return swing - 70 * kDegree;
    return forearm + 5 * kDegree;
}

void Settler::DrawArm(Point shoulder, double swing, double shade, const std::string& tool) const
{
    Point elbow = Along(shoulder, swing, 15 * u);
    const double forearm = swing + 35 * kDegree;
    Point wrist = Along(elbow, forearm, 13 * u);
    if (!tool.empty())
        DrawHandTool(cr, tool, wrist.x, wrist.y, ToolAngle(tool, swing, forearm), 1, u);
    Limb({shoulder, elbow, wrist}, 7 * u, Darker(c.tunic, shade));
    cairo_arc(cr, wrist.x, wrist.y, 3.4 * u, 0, 2 * M_PI);
    PaintPath(cr, {Darker(c.skin, shade), {}, kInk, 1.2 * u});
    Line(elbow, Along(elbow, forearm, 10 * u), 5.5 * u, Darker(c.skin, shade));
    Line(shoulder, elbow, 7 * u, Darker(c.tunic, shade));
}

template <class F> void Settler::Leaned(Point hip, F draw) const
{
    cairo_save(cr);
    cairo_translate(cr, hip.x, hip.y);
    cairo_rotate(cr, pose.lean);
    cairo_translate(cr, -hip.x, -hip.y);
    draw();
    cairo_restore(cr);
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
    DrawFeathers({head.x - 6 * u, head.y - 4 * u}, -25 * kDegree); // the head hides their quills
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI);            // head and nose, one outline
    cairo_new_sub_path(cr);
    cairo_arc(cr, head.x + 10 * u, head.y + 2 * u, 2.5 * u, 0, 2 * M_PI);
    PaintSilhouette(cr, {c.skin, {}, kInk, 1.2 * u});
    cairo_save(cr); // hair at the back, inside the head, and on top when bare-headed
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, head.x - 8 * u, head.y - 2 * u, 7 * u, 0, 2 * M_PI);
    if (c.hat.a == 0)
        cairo_rectangle(cr, head.x - 11 * u, head.y - 11 * u, 22 * u, 5 * u);
    PaintPath(cr, {c.hair, {}, {}, 0});
    cairo_restore(cr);
    DrawBand(head);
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
    Leaned(hip, [&] { DrawArm(shoulder, pose.other.value_or(22 * kDegree * s), 0.25); });
    DrawLeg(hip, far, 0.25);
    DrawLeg(hip, near, 0);
    Leaned(hip, [&] {
        if (!pose.load.empty())
            DrawBundle(cr, hip.x - 14 * u, hip.y - 20 * u, 8, 12, u);
        DrawBody(hip);
        DrawHead(hip);
        DrawArm(shoulder, pose.arm.value_or(-22 * kDegree * s), 0, pose.tool);
    });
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
    // Leaning towards or away from us shortens the upper body.
    cairo_save(cr);
    cairo_translate(cr, 0, hipY);
    cairo_scale(cr, 1, std::cos(pose.lean));
    cairo_translate(cr, 0, -hipY);
    if (!pose.load.empty() && !back)
        DrawBundle(cr, x, hipY - 29 * u, 13, 11, u);
    if (back)
        DrawArmsFacingUs(x, hipY, s);
    DrawTunicFacingUs(x, hipY);
    if (!pose.load.empty() && back)
        DrawBundle(cr, x, hipY - 17 * u, 11, 13, u);
    if (!back)
        DrawArmsFacingUs(x, hipY, s);
    DrawRoundHead({x, hipY - 43 * u});
    cairo_restore(cr);
}

void Settler::DrawTunicFacingUs(double x, double hipY) const
{
    const bool back = facing == Facing::North;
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
    if (!pose.load.empty() && !back) { // the bundle's straps over the shoulders
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x + side * 6 * u, hipY - 32 * u);
            cairo_line_to(cr, x + side * 8 * u, hipY - 14 * u);
            PaintPath(cr, {{}, {}, Rgba{0.4, 0.26, 0.14, 1}, 2 * u});
        }
    }
}

void Settler::DrawArmsFacingUs(double x, double hipY, double swing) const
{
    // Forward is towards us from the front and away from the back: seen from
    // above, it drops a little down or up the screen and splays outwards.
    const double depth = facing == Facing::North ? -0.35 : 0.35;
    for (double side : {-1.0, 1.0}) { // arms swing against the legs
        const Point shoulder{x + side * 11 * u, hipY - 28 * u};
        const std::optional<double>& raised = side > 0 ? pose.arm : pose.other;
        if (!raised) {
            const Point hand{x + side * 13 * u, hipY - 2 * u - side * swing * 4 * u};
            Limb({shoulder, {shoulder.x + side * 2 * u, hipY - 15 * u}, hand}, 7 * u, c.tunic);
            cairo_arc(cr, hand.x, hand.y, 3.4 * u, 0, 2 * M_PI);
            PaintPath(cr, {c.skin, {}, kInk, 1.2 * u});
            continue;
        }
        auto project = [&](Point from, double angle, double length) {
            const double forward = std::sin(angle) * length;
            return Point{from.x + side * (0.3 * forward + 0.1 * length),
                         from.y + std::cos(angle) * length + depth * forward};
        };
        const double forearm = *raised + 35 * kDegree;
        const Point elbow = project(shoulder, *raised, 15 * u);
        const Point hand = project(elbow, forearm, 13 * u);
        const std::string tool = side > 0 ? pose.tool : std::string();
        if (!tool.empty()) {
            const double angle = ToolAngle(tool, *raised, forearm);
            const Point tip = project({0, 0}, angle, 1);
            DrawHandTool(cr, tool, hand.x, hand.y, std::atan2(tip.x, tip.y),
                         std::hypot(tip.x, tip.y), u);
        }
        Limb({shoulder, elbow, hand}, 7 * u, c.tunic);
        cairo_arc(cr, hand.x, hand.y, 3.4 * u, 0, 2 * M_PI);
        PaintPath(cr, {c.skin, {}, kInk, 1.2 * u});
    }
}

void Settler::DrawRoundHead(Point head) const
{
    const bool back = facing == Facing::North;
    if (!back) // behind the head from the front, on it from the back
        DrawFeathers({head.x + 3 * u, head.y - 5 * u}, 5 * kDegree);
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
    PaintPath(cr, {c.hair, {}, {}, 0});
    cairo_restore(cr);
    DrawBand(head);
    if (back)
        DrawFeathers({head.x + 3 * u, head.y - 5 * u}, 5 * kDegree);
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

void Settler::DrawFeathers(Point base, double angle) const
{
    if (c.feather.a == 0)
        return;
    DrawFeather(base, angle - 12 * kDegree);
    DrawFeather({base.x + 2 * u, base.y}, angle + 10 * kDegree);
}

void Settler::DrawFeather(Point base, double angle) const
{
    const double length = 20 * u, half = 3 * u;
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, half, -0.3 * length, half, -0.75 * length, 0, -length);
    cairo_curve_to(cr, -half, -0.75 * length, -half, -0.3 * length, 0, 0);
    PaintPath(cr, {c.feather, {}, kInk, 0.9 * u});
    cairo_move_to(cr, 0, -0.72 * length); // its dark tip
    cairo_curve_to(cr, 0.8 * half, -0.8 * length, 0.6 * half, -0.9 * length, 0, -length);
    cairo_curve_to(cr, -0.6 * half, -0.9 * length, -0.8 * half, -0.8 * length, 0, -0.72 * length);
    PaintPath(cr, {Darker(c.feather, 0.7), {}, {}, 0});
    cairo_restore(cr);
}

// Round the head under the hairline.
void Settler::DrawBand(Point head) const
{
    if (c.band.a == 0)
        return;
    cairo_save(cr);
    cairo_arc(cr, head.x, head.y, 10 * u, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_rectangle(cr, head.x - 11 * u, head.y - 6.5 * u, 22 * u, 3.2 * u);
    PaintPath(cr, {c.band, {}, Darker(c.band, 0.5), 0.7 * u});
    cairo_restore(cr);
}

void Settler::DrawHat(Point head, double brimHalfWidth) const
{
    if (c.hat.a == 0) // a transparent hat is none: the bare head's hair shows
        return;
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

// An angle option in degrees, "A" or "A:B": a range is swept from A to B and
// back over the phase, smoothly, B reached at the half. Empty is not given.
std::optional<double> SweptAngle(const Command& command, const std::string& key, double phase)
{
    const std::string text = command.Text(key, "");
    if (text.empty())
        return std::nullopt;
    const size_t colon = text.find(':');
    try {
        const double from = ParseNumber(text.substr(0, colon));
        const double to = colon == std::string::npos ? from : ParseNumber(text.substr(colon + 1));
        return (from + (to - from) * (1 - std::cos(2 * M_PI * phase)) / 2) * kDegree;
    } catch (const std::invalid_argument& e) {
        command.Fail(key + ": " + e.what());
    }
}

} // namespace

// settler X Y HEIGHT [phase=] [facing=n|ne|e|se|s|sw|w|nw] [stand=1] [arm=] [other=]
// [lean=] [tool=] [load=bundle] [spin=] [tunic=] [trousers=] [hat=] [skin=] [boots=] [hair=]
// [band=] [feather=]:
// a settler walking (or standing) towards the facing (to the right unless
// given; the west side mirrors the east), feet at X, Y, at the given walk
// phase (0..1). `arm` (the working hand, holding `tool`) and `other` raise the
// arms forward and `lean` bends the body, in degrees, "A:B" sweeping over the
// phase; `spin` turns the whole figure about its middle. A transparent `hat`
// leaves the head bare; `band` and `feather` give it a headband with two
// feathers at its back (none unless given).
void DrawSettler(cairo_t* cr, const Command& command)
{
    static const std::map<std::string, std::pair<Facing, bool>> facings = {
        {"n", {Facing::North, false}}, {"ne", {Facing::NorthEast, false}},
        {"e", {Facing::East, false}},  {"se", {Facing::SouthEast, false}},
        {"s", {Facing::South, false}}, {"sw", {Facing::SouthEast, true}},
        {"w", {Facing::East, true}},   {"nw", {Facing::NorthEast, true}}};
    const auto facing = facings.find(command.Text("facing", "e"));
    if (facing == facings.end())
        command.Fail("a facing is n, ne, e, se, s, sw, w or nw");
    Colors colors{ColorOption(command, "skin", {0.95, 0.76, 0.56, 1}),
                  ColorOption(command, "tunic", {0.25, 0.5, 0.75, 1}),
                  ColorOption(command, "trousers", {0.45, 0.33, 0.23, 1}),
                  ColorOption(command, "boots", {0.26, 0.17, 0.11, 1}),
                  ColorOption(command, "hat", {0.9, 0.76, 0.42, 1}),
                  ColorOption(command, "hair", {0.42, 0.26, 0.14, 1}),
                  ColorOption(command, "band", {0, 0, 0, 0}),
                  ColorOption(command, "feather", {0, 0, 0, 0})};
    const double phase = command.Option("phase", 0);
    Pose pose{SweptAngle(command, "arm", phase), SweptAngle(command, "other", phase),
              SweptAngle(command, "lean", phase).value_or(0), command.Text("tool", ""),
              command.Text("load", "")};
    if (!pose.tool.empty() && !IsHandTool(pose.tool))
        command.Fail("a tool is hammer, axe, pick, sword, oar or bucket");
    if (!pose.load.empty() && pose.load != "bundle")
        command.Fail("the load is a bundle");
    const double x = command.Number(0), y = command.Number(1), height = command.Number(2);
    cairo_translate(cr, x, y - height / 2);
    cairo_rotate(cr, command.Option("spin", 0) * kDegree);
    cairo_scale(cr, facing->second.second ? -1 : 1, 1);
    Settler settler(cr, height / 110, colors, facing->second.first, std::move(pose));
    settler.Draw(0, height / 2, phase, command.Option("stand", 0) != 0);
}

} // namespace content

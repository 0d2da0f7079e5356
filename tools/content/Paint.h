#pragma once

#include <optional>
#include <string>

#include <cairo.h>

#include "tools/content/Script.h"

namespace content {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// The dark brown outline of the drawn figures.
inline constexpr Rgba kInk{0.17, 0.12, 0.08, 1};

// "#rgb", "#rrggbb" or "#rrggbbaa".
Rgba ParseColor(const std::string& text, const Command& where);
Rgba Mix(Rgba from, Rgba to, double t);
inline Rgba Darker(Rgba c, double t)
{
    return Mix(c, {0, 0, 0, c.a}, t);
}
inline Rgba Lighter(Rgba c, double t)
{
    return Mix(c, {1, 1, 1, c.a}, t);
}

// How a shape is filled and outlined. `shade` turns the fill into a vertical
// gradient from `fill` at the top of the shape to `shade` at its bottom.
// `erase` cuts the shape out of what is drawn (transparent), after the outline.
struct Style {
    std::optional<Rgba> fill, shade, line;
    double width = 2;
    bool erase = false;
};

// The style options of a command: fill=, shade=, line=, width=, erase=1.
Style StyleOf(const Command& command);

// Fills and outlines the current path with the style, then clears the path.
void PaintPath(cairo_t* cr, const Style& style);

// Like PaintPath, but the outline goes under the fill: a path of several
// overlapping parts (a tree crown, letters) is outlined as one silhouette.
void PaintSilhouette(cairo_t* cr, const Style& style);

// Colour option of a command with a fallback.
Rgba ColorOption(const Command& command, const std::string& key, Rgba fallback);

} // namespace content

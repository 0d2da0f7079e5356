#pragma once

#include <string>

#include <cairo.h>

namespace content {

// What a settler holds: "hammer", "axe", "pick", "sword", "oar" or "bucket",
// drawn from the hand at (x, y) along `angle` (radians from straight down,
// positive towards +x), `length` times its own length, at the settler's unit
// `u`. The bucket's angle runs from its mouth to its bottom; a bucket tipped
// past the level pours.
void DrawHandTool(cairo_t* cr, const std::string& tool, double x, double y, double angle,
                  double length, double u);

bool IsHandTool(const std::string& tool);

// A tied bundle of goods, `rx` by `ry` units about (x, y).
void DrawBundle(cairo_t* cr, double x, double y, double rx, double ry, double u);

} // namespace content

#pragma once

#include <cairo.h>

#include "tools/content/Script.h"

namespace content {

using Drawing = void (*)(cairo_t* cr, const Command& command);

// The drawing command of that name; fails the command when there is none.
Drawing FindDrawing(const Command& command);

// Primitives (Shapes.cpp).
void DrawGradient(cairo_t* cr, const Command& command);
void DrawGlow(cairo_t* cr, const Command& command);
void DrawRect(cairo_t* cr, const Command& command);
void DrawEllipse(cairo_t* cr, const Command& command);
void DrawPath(cairo_t* cr, const Command& command);
void DrawText(cairo_t* cr, const Command& command);

// Simple figures (Figures.cpp, Settler.cpp, Caustics.cpp, Boat.cpp).
void DrawTree(cairo_t* cr, const Command& command);
void DrawHouse(cairo_t* cr, const Command& command);
void DrawCloud(cairo_t* cr, const Command& command);
void DrawSettler(cairo_t* cr, const Command& command);
void DrawCaustics(cairo_t* cr, const Command& command);
void DrawBoat(cairo_t* cr, const Command& command);

} // namespace content

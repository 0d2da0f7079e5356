#pragma once

#include <cstdint>

#include "engine/app/FpsCounter.h"

extern FpsCounter gFpsCounter;

// Counts a frame and, with ShowFPS on, draws the rate; the graphics part calls
// it before every present.
void appShowFps();
void appSetShowFps(bool show);
// UTF-8 text in the built-in font over a dark box. Alignment below 0 keeps the
// position as the left or top edge, 0 centres, above 0 makes it the right or
// bottom edge. The colour is ARGB.
void appDrawDebugText(const char* text, int x, int y, uint32_t colour, int hAlign, int vAlign);

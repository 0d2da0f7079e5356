#pragma once

#include "framework/render/FloatPoint.h"

#include <cstdint>

class CGraphFont;
struct BlendState;

// Draws a text inside a width × height box centred on `centre` and turned by
// `rotation`: wrapped into lines (wrap ≠ 0) or shrunk onto one line, aligned
// by hAlign and vAlign (below 0 left or top, 0 centre, above 0 right or
// bottom), showing only the first `progress` share of its characters.
void DrawTextBox(CGraphFont* font, const char16_t* text, FloatPoint centre, float width,
                 float height, float scale, const BlendState& state, uint32_t colour, int hAlign,
                 int vAlign, int wrap, float rotation, float progress, float lineFactor);

#pragma once

#include <cstdint>

class cFontNG;
class cFontFH;
struct BlendState;

// Where the text starts for an alignment (0 centre, above 0 the far edge).
float AlignText(float position, float extent, int align);
// Lines move by whole halves: the height is halved as an integer.
float AlignLine(float position, int height, int align);

void DrawTextNG(const BlendState& target, float scaleX, float scaleY, cFontNG* font, float x,
                float y, const char16_t* text, int state, int hAlign, int vAlign, uint32_t colour);
void DrawTextFH(const BlendState& target, float scaleX, float scaleY, cFontFH* font, float x,
                float y, const char16_t* text, int state, int hAlign, int vAlign, uint32_t colour);

#pragma once

#include <cstdint>

// STAND-IN until the engine's fonts exist: the calls the debug text overlay
// makes of them. The built-in font is none, and without a font texts measure
// 0 and draw nothing.

class CGraphFont;

CGraphFont* BuiltInFontStandIn();
int grGetTextWidth(CGraphFont* font, const char16_t* text, int count);
int grGetFontHeight(CGraphFont* font);
void grDrawText(void* target, CGraphFont* font, int x, int y, float scaleX, float scaleY,
                const char16_t* text, uint32_t colour, uint32_t state, int hAlign, int vAlign);

#pragma once

#include <cstdint>

#include "platform/window/Window.h"

// STAND-IN until the graphics device exists: the calls the application frame
// makes of it. Screen points map 1:1 onto a virtual screen the size of the
// engine window's client area; everything else does nothing.

class CBaseSprite;
class CGraphFont;

// Window point to virtual-screen point; with clamp each coordinate is limited
// to 0..virtual width and 0..virtual height.
void grScreenToVirtual(platform::Point& out, platform::Point in, bool clamp);
// Virtual size, depth and mode; returns the full-screen flag.
bool grGetVideoMode(int& width, int& height, int& bits, bool& fullScreen);
// The desktop display mode.
void grGetAdapterMode(int& width, int& height);
bool grIsInitialised();
void grPresent(CBaseSprite* leftBar, CBaseSprite* rightBar);
void grDBGOut();
void grUnloadAll();
void grReloadAllSprites();
void grFillRect(int x1, int y1, int x2, int y2, uint32_t colour);

// Text of the debug overlay: the built-in font is none until fonts exist,
// and without a font texts measure 0 and draw nothing.
CGraphFont* BuiltInFontStandIn();
int grGetTextWidth(CGraphFont* font, const char16_t* text, int count);
int grGetFontHeight(CGraphFont* font);
void grDrawText(void* target, CGraphFont* font, int x, int y, float scaleX, float scaleY,
                const char16_t* text, uint32_t colour, uint32_t state, int hAlign, int vAlign);

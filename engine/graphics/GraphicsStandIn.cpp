// STAND-IN until the graphics device exists.
#include "engine/graphics/GraphicsStandIn.h"

#include <algorithm>

#include "engine/app/AppState.h"
#include "platform/window/Display.h"

void grScreenToVirtual(platform::Point& out, platform::Point in, bool clamp)
{
    out = in;
    int width = 0, height = 0, bits = 0;
    bool fullScreen = false;
    grGetVideoMode(width, height, bits, fullScreen);
    // The upper bound is inclusive: with a width of 800, -5 becomes 0 and 900 becomes 800. The
    // inner max keeps the bounds in order, which std::clamp requires.
    if (clamp) {
        out.x = std::clamp(out.x, 0, std::max(width, 0));
        out.y = std::clamp(out.y, 0, std::max(height, 0));
    }
}

bool grGetVideoMode(int& width, int& height, int& bits, bool& fullScreen)
{
    platform::Rect client;
    // Without a client rectangle the size comes out as 0 × 0, and a clamped point then ends up at
    // the origin.
    if (!platform::GetClientRect(gAppState.window, client)) {
        client = {};
    }
    // A client rectangle starts at 0, 0, so its right and bottom edges are its width and height.
    width = client.right;
    height = client.bottom;
    bits = 32;
    fullScreen = gAppState.fullScreen != 0;
    return fullScreen;
}

void grGetAdapterMode(int& width, int& height)
{
    platform::DisplayMode mode = platform::GetDesktopMode();
    width = mode.width;
    height = mode.height;
}

bool grIsInitialised()
{
    return false;
}

void grPresent(CBaseSprite*, CBaseSprite*) {}

void grDBGOut() {}

void grUnloadAll() {}

void grReloadAllSprites() {}

void grFillRect(int, int, int, int, uint32_t) {}

CGraphFont* BuiltInFontStandIn()
{
    return nullptr;
}

int grGetTextWidth(CGraphFont*, const char16_t*, int)
{
    return 0;
}

int grGetFontHeight(CGraphFont*)
{
    return 0;
}

void grDrawText(void*, CGraphFont*, int, int, float, float, const char16_t*, uint32_t, uint32_t,
                int, int)
{
}

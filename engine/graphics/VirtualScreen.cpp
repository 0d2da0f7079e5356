/*
 * Fits a virtual screen into the back buffer and maps screen points back to it. grSetVirtualSize
 * stores one scale for both axes and the offsets that centre the picture; grScreenToVirtual undoes
 * them.
 */
#include "engine/graphics/Graphics.h"

#include "engine/app/AppState.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/Rounding.h"

#include <algorithm>

void grSetVirtualSize(int width, int height)
{
    if (!gGraphics.adapter || width <= 0 || height <= 0) {
        return;
    }
    const auto backWidth = float(gGraphics.BackBufferWidth());
    const auto backHeight = float(gGraphics.BackBufferHeight());
    // Fits the height first, then falls back to the width if the result is too wide. For 800 x 600
    // on 1280 x 1024, 1024 / 600 would need about 1365 columns, so the scale becomes 1280 / 800 =
    // 1.6, with offsetX 0 and offsetY (1024 - 960) / 2 = 32.
    float scale = backHeight / float(height);
    if (float(width) * scale > backWidth) {
        scale = backWidth / float(width);
    }
    gGraphics.virtualWidth = width;
    gGraphics.virtualHeight = height;
    gGraphics.scaleX = gGraphics.scaleY = scale;
    gGraphics.offsetX = grRound(backWidth - float(width) * scale) / 2;
    gGraphics.offsetY = grRound(backHeight - float(height) * scale) / 2;
}

void grScreenToVirtual(platform::Point& out, platform::Point in, bool clamp)
{
    out.x = grRound(float(in.x - gGraphics.offsetX) / gGraphics.scaleX);
    out.y = grRound(float(in.y - gGraphics.offsetY) / gGraphics.scaleY);
    // Before the graphics start there is no virtual screen to hold points in.
    if (clamp && gGraphics.virtualWidth > 0 && gGraphics.virtualHeight > 0) {
        // The upper bounds are inclusive, so a clamped point can equal the virtual width or
        // height.
        out.x = std::clamp(out.x, 0, gGraphics.virtualWidth);
        out.y = std::clamp(out.y, 0, gGraphics.virtualHeight);
    }
}

bool grGetVideoMode(int& width, int& height, int& bits, bool& fullScreen)
{
    if (!grIsInitialised()) {
        width = height = bits = 0;
        fullScreen = false;
        return false;
    }
    width = gGraphics.virtualWidth;
    height = gGraphics.virtualHeight;
    bits = gGraphics.bits;
    fullScreen = gAppState.fullScreen != 0;
    return fullScreen;
}

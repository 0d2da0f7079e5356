/*
 * Fits the engine window around a wanted client area and measures the display's pixel density,
 * which grInit needs for the back-buffer size.
 */
#include "engine/graphics/Graphics.h"

#include "engine/app/AppState.h"
#include "engine/graphics/GraphicsGlobals.h"

#include <SDL.h>

using namespace platform;

void grPlaceWindow(int width, int height)
{
    const WindowHandle window = gGraphics.deviceWindow;
    if (window == WindowHandle::None || window != gAppState.window) {
        return;
    }
    // The frame is added outwards, so left and top may turn negative; used as a position, they put
    // the client area's corner at the origin.
    Rect outer{0, 0, width, height};
    AdjustWindowRect(outer, GetWindowStyle(window));
    int x = outer.left;
    int y = outer.top;
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    if (gAppState.fullScreen == 0 && gGraphics.adapter) {
        const DisplayMode screen = gGraphics.adapter->GetAdapterDisplayMode();
        // An outer width of 816 on a screen of 1920 gives x = 552.
        x = (int(screen.width) - outerWidth) / 2;
        y = (int(screen.height) - outerHeight) / 2;
        SetWindowTopmost(window, false);
    }
    MoveWindow(window, x, y, outerWidth, outerHeight);
}

// Device pixels per window unit, as a high-density display reports them.
float grGetDpiScale(WindowHandle window)
{
    SDL_Window* sdl = GetSdlWindow(window);
    if (sdl == nullptr) {
        return 1.0f;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(sdl, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(sdl, &pixelWidth, &pixelHeight);
    // Guards the division below; 1 means that window units and pixels are the same.
    if (windowWidth <= 0 || pixelWidth <= 0) {
        return 1.0f;
    }
    // 1600 pixels across 800 units give 2. The horizontal ratio stands for both directions.
    return float(pixelWidth) / float(windowWidth);
}

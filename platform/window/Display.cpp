#include "platform/window/Display.h"

#include "platform/window/DisplayLoss.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool DisplayServerNamed()
{
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

} // namespace

bool EnsureVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    // The screen saver stays allowed until the program asks otherwise; the
    // program decides itself when to quit after its window closes.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that activates the window reaches it, as the system delivers
    // it: otherwise a player's first click on a window that lost the focus
    // (after a new start, or back from another program) is lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "video start failed: %s\n", SDL_GetError());
        return false;
    }
    EndProcessWhenDisplayLost();
    // Kept for the whole run, so the OpenGL driver is not loaded and dropped
    // with every window; without one, windows are made without OpenGL.
    SDL_GL_LoadLibrary(nullptr);
    // The device draws into a back buffer of its own, no draw tests depth,
    // and only colour is copied to the window: a depth or stencil buffer
    // behind the window would be memory the size of the screen that nothing
    // touches.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    return true;
}

bool HasDisplay()
{
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver()
                                                          : std::getenv("SDL_VIDEODRIVER");
    std::string_view name = driver != nullptr ? driver : "";
    if (name == "offscreen" || name == "dummy") {
        return false;
    }
    return DisplayServerNamed();
}

bool HasVideoTarget()
{
    return Named("SDL_VIDEODRIVER") || DisplayServerNamed();
}

ScreenMode GetScreenSize()
{
    SDL_Rect bounds{};
    if (!EnsureVideo() || SDL_GetDisplayBounds(0, &bounds) != 0) {
        return {};
    }
    return {bounds.w, bounds.h, 0};
}

ScreenMode GetDesktopMode()
{
    SDL_DisplayMode mode{};
    if (!EnsureVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return {};
    }
    return {mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format))};
}

bool IsScreenSaverEnabled()
{
    return EnsureVideo() && SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

void SetScreenSaverEnabled(bool enabled)
{
    if (!EnsureVideo()) {
        return;
    }
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

} // namespace platform

#pragma once

namespace platform {

// Starts SDL's video side once, with the settings the window layer relies on.
// False (with a line on standard error) when no video driver can start.
bool EnsureVideo();

// A real screen to show dialogs on: not the offscreen or dummy driver and a
// display server to talk to.
bool HasDisplay();

// Somewhere for a window to go: a display server named in the environment,
// or a video driver asked for by name (SDL_VIDEODRIVER). Without either the
// video start falls back to a driver that shows nothing.
bool HasVideoTarget();

struct ScreenMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// The primary display's size (zeros without video).
ScreenMode GetScreenSize();
// The desktop's current mode on the primary display, with its colour depth.
ScreenMode GetDesktopMode();

// The screen saver and display power saving: allowed unless switched off.
bool IsScreenSaverEnabled();
void SetScreenSaverEnabled(bool enabled);

} // namespace platform

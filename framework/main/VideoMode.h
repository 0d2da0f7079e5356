#pragma once

#include "framework/main/VideoModeListener.h"
#include "framework/render/Widescreen.h"

// The virtual screen is 1024 x 768 points; a wide full-screen desktop widens
// it up to 1366 points, half the extra width on each side.
constexpr int kVirtualWidth = 1024;
constexpr int kVirtualHeight = 768;
constexpr int kWidestVirtualWidth = 1366;

struct VideoModeState {
    // The requested full-screen state.
    bool fullScreen = false;
    // Set by the first video-mode choice, which starts the graphics.
    bool chosen = false;
    // A change waits for the start of the next frame.
    bool pending = false;
    // Told after a pending change has been applied.
    VideoModeListener listener;
};

extern VideoModeState gVideoMode;

// How the video-mode choice reaches the graphics device, which comes into
// being with the first choice. The start-up points init at the device's
// start (grInit with the engine's own window); until then it does nothing.
struct VideoDeviceCalls {
    void (*getDesktopSize)(int& width, int& height);
    int (*init)(int width, int height, int bits, bool fullScreen, int sync);
};

extern VideoDeviceCalls gVideoDevice;

// Starts the graphics in the mode for the desktop's shape: 1024 x 768 in a
// window or on a desktop no wider than 3:2, else as wide as the desktop.
void ChooseVideoMode(bool fullScreen);
// Stores the flag and clears the key states; the first call chooses the mode
// at once, later ones leave the change to the next frame.
void SetFullscreen(bool on);

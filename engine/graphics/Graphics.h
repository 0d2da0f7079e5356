#pragma once

#include "engine/graphics/TextureFormat.h"
#include "platform/window/Window.h"

class CBaseSprite;

namespace platform {
class GraphicsDevice;
} // namespace platform

// The engine's graphics device: start and end, the frame, device loss, and
// the mapping between the virtual screen and the back buffer.

// Creates the device on `window` (None: the engine's window) for a virtual
// screen of width × height: 0 success or nothing to change, 1 no graphics
// system, 2 or 3 the card lacks what drawing needs (3: the engine window had
// the focus and was told). Full screen is a borderless desktop-sized window.
int grInit(int width, int height, int bits, bool fullScreen, int sync,
           platform::WindowHandle window = platform::WindowHandle::None);
// Ends the scene and unloads everything device-bound, then releases the
// device; without keepObjects also deletes sprites, textures and the
// back-buffer target and forgets the window.
void grDone(bool keepObjects);
// The device's window is being destroyed: the device goes first, keeping the
// objects (grDone(true)), since its drawing context cannot outlive the window.
void grOnWindowDestroy(platform::WindowHandle window);
// Begins a frame: false when nothing may be drawn (no device, or lost). A
// device that can be reset is reset, everything device-bound is restored
// and the game is notified.
bool grRestoreDevice();
void grEndScene();
// Side bars (either sprite may be null), scene end and present.
void grPresent(CBaseSprite* leftBar, CBaseSprite* rightBar);

void grUnloadAll();
void grReloadAll(bool reloadSprites);
void grReloadAllSprites();

bool grIsInitialised();
platform::GraphicsDevice* grGetDevice();
// Virtual size, depth and mode; zeros when graphics are not initialised.
bool grGetVideoMode(int& width, int& height, int& bits, bool& fullScreen);
// The desktop display mode; zeros without a graphics system.
void grGetAdapterMode(int& width, int& height);
void grGetDesktopSize(int& width, int& height);

// The letterbox: uniform scale, centred, bars on two opposite sides.
void grSetVirtualSize(int width, int height);
// Window point to virtual point; with clamp limited to the virtual screen.
void grScreenToVirtual(platform::Point& out, platform::Point in, bool clamp);

// Moves the engine window to hold a client area of w × h: centred on the
// screen when windowed, at the origin in full screen.
void grPlaceWindow(int width, int height);
// Device pixels per window unit.
float grGetDpiScale(platform::WindowHandle window);

// The full-alpha record with fullAlpha, else the one-bit-alpha record with
// keyAlpha, else the opaque one.
const TextureFormatInfo* grGetTextureFormat(int bitsPerPixel, bool fullAlpha, bool keyAlpha);

// Sprites and textures, then the statistics, to the log.
void grDBGOut();

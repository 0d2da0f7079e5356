#pragma once

// What the device's start, reset and end and the clip rectangle need of the
// textures, render targets and sprites.

// After the managed resources have unloaded: the back-buffer render target
// unloads, every registered sprite unloads (dropping its texture
// references), and every texture left in the texture map is deleted.
void grUnloadDeviceObjects();
// Graphics end without keeping objects: the back-buffer render target, every
// registered sprite and every texture of the texture map are deleted.
void grDeleteDeviceObjects();
// The back-buffer render target is created when missing (the back-buffer
// size), loaded when not loaded and made the current target.
void grRestoreBackBuffer();
// Every registered sprite runs EnsureLoaded.
void grEnsureSpritesLoaded();
// The debug dump's sprite lines, texture lines and texture files.
void grDBGOutDeviceObjects();
// The current render target's size in pixels; false while it is the back
// buffer (whose clip rectangle is in virtual units).
bool grGetCurrentTargetSize(int& width, int& height);

// The back-buffer target's part of the calls above.
void grUnloadBackBuffer();
void grDeleteBackBuffer();

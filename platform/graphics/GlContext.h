#pragma once

#include <SDL.h>

namespace platform {

// An OpenGL 3.3 core context on a window made with SDL_WINDOW_OPENGL, made
// current; null when the system cannot give one. A kept context is taken
// before a new one is made: its objects are gone, its state is the last
// user's.
SDL_GLContext CreateCoreContext(SDL_Window* window);
// Ends a context of CreateCoreContext, or keeps it for the next while
// contexts are kept and none is kept yet.
void ReleaseCoreContext(SDL_GLContext context);
// Keeps a context for the next CreateCoreContext whether or not contexts are
// kept (one at most): the adapter's probe hands its context on to the device
// that follows, which would otherwise make a second one at start-up.
void HandOnCoreContext(SDL_GLContext context);
// For a program that starts the graphics again and again (the tests, the
// level tools): making a context costs more than the rest of a device's
// start. Off unless asked for.
void KeepGlContexts(bool keep);

// Keeps the loaded Mesa driver in memory until the process ends. SDL unloads
// it with the last GL window; kept, a new device after a mode change does not
// start the driver again, and leak checkers still see the memory the driver
// keeps for good (otherwise reported as lost once its module is gone).
void KeepGlDriverLoaded();

} // namespace platform

#pragma once

#include <SDL.h>

namespace platform {

// An OpenGL 3.3 core context on a window made with SDL_WINDOW_OPENGL, made
// current; null when the system cannot give one.
SDL_GLContext CreateCoreContext(SDL_Window* window);

// Keeps the loaded Mesa driver in memory until the process ends. SDL unloads
// it with the last GL window; kept, a new device after a mode change does not
// start the driver again, and leak checkers still see the memory the driver
// keeps for good (otherwise reported as lost once its module is gone).
void KeepGlDriverLoaded();

} // namespace platform

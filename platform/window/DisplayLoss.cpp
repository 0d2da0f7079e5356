#include "platform/window/DisplayLoss.h"

#include <SDL2/SDL.h>

#include <dlfcn.h>
#include <unistd.h>

#include <string_view>

namespace platform {
namespace {

// The library's handler type; its display argument is not looked at.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

int OnDisplayLost(void*)
{
    // Only what is safe with the connection gone and the heap in any state.
    constexpr std::string_view kLine = "kelvors: the display connection was lost; ending\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kLine.data(), kLine.size());
    _exit(1);
}

} // namespace

void EndProcessWhenDisplayLost()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") {
        return;
    }
    // The video driver has loaded the library already; we only look it up.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return;
    }
    if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(library, "XSetIOErrorHandler"))) {
        set(&OnDisplayLost);
    }
    dlclose(library);
}

} // namespace platform

/*
 * Makes and ends GL contexts, with one slot, g_keptContext, for a context that waits to be used
 * again. Releasing either deletes a context or offers it to the slot, and creating empties the
 * slot before it asks SDL for a new one.
 */
#include "platform/graphics/GlContext.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>

#include <utility>

namespace platform {
namespace {

// RTLD_NOLOAD finds only a module that is already loaded, and RTLD_NODELETE then marks it to stay.
// Returning 0 lets the walk go on to the next module.
int PinDriver(dl_phdr_info* info, size_t, void*)
{
    if (std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

bool g_keepContexts = false;
SDL_GLContext g_keptContext = nullptr;

} // namespace

SDL_GLContext CreateCoreContext(SDL_Window* window)
{
    // The slot is emptied before the attempt, so a context returned or deleted here cannot be
    // handed out twice.
    if (SDL_GLContext kept = std::exchange(g_keptContext, nullptr)) {
        if (SDL_GL_MakeCurrent(window, kept) == 0) {
            return kept;
        }
        SDL_GL_DeleteContext(kept);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return SDL_GL_CreateContext(window);
}

void ReleaseCoreContext(SDL_GLContext context)
{
    if (g_keepContexts) {
        HandOnCoreContext(context);
    } else {
        SDL_GL_DeleteContext(context);
    }
}

void HandOnCoreContext(SDL_GLContext context)
{
    if (g_keptContext == nullptr) {
        g_keptContext = context;
    } else {
        SDL_GL_DeleteContext(context);
    }
}

void KeepGlContexts(bool keep)
{
    g_keepContexts = keep;
}

void KeepGlDriverLoaded()
{
    dl_iterate_phdr(PinDriver, nullptr);
}

} // namespace platform

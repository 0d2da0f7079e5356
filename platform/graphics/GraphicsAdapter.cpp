/*
 * Answers questions about the display and about what a device could create, before a device
 * exists. Create starts SDL video, takes the capabilities from a probe context and keeps them for
 * later adapters; the queries then work from those stored values, the pixel format tables or SDL's
 * desktop mode. Each successful SDL start is matched by one quit, in Create on failure or else in
 * the destructor.
 */
#include "platform/graphics/GraphicsAdapter.h"

#include "platform/graphics/GlContext.h"
#include "platform/graphics/PixelFormats.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <optional>

namespace platform {
namespace {

// Asks a context on a hidden window, leaving whatever context was current as
// it was; the context is handed on to the device that is made next.
std::optional<DeviceCaps> ProbeCaps()
{
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        return std::nullopt;
    }
    std::optional<DeviceCaps> caps;
    if (SDL_GLContext context = CreateCoreContext(window)) {
        KeepGlDriverLoaded();
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        caps = DeviceCaps{
            static_cast<uint32_t>(maxSize), static_cast<uint32_t>(maxSize), TextureCaps::Alpha,
            TextureOpCaps::Disable | TextureOpCaps::SelectArg1 | TextureOpCaps::SelectArg2 |
                TextureOpCaps::Modulate | TextureOpCaps::Add};
        HandOnCoreContext(context);
    }
    SDL_DestroyWindow(window);
    // Making the probe context can change the current one, so the caller's is put back here; with
    // none before, there is nothing to restore.
    if (previousContext != nullptr) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
    return caps;
}

Format DesktopFormat(uint32_t sdlFormat)
{
    // SDL counts just the bits in use, so an XRGB desktop gives 24 and an ARGB one 32; both reach
    // the default.
    switch (SDL_BITSPERPIXEL(sdlFormat)) {
    case 15:
        return Format::X1R5G5B5;
    case 16:
        return Format::R5G6B5;
    default:
        return Format::X8R8G8B8;
    }
}

} // namespace

std::unique_ptr<GraphicsAdapter> GraphicsAdapter::Create()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return nullptr;
    }
    // The driver stays the same for the life of the process: one throw-away
    // context answers every later start, which would otherwise make one for
    // each desktop-size question as well.
    static std::optional<DeviceCaps> known;
    // A failed probe leaves this empty, so the next Create tries again rather than remembering the
    // failure.
    if (!known) {
        known = ProbeCaps();
    }
    const std::optional<DeviceCaps> caps = known;
    if (!caps) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<GraphicsAdapter>(new GraphicsAdapter(*caps));
}

GraphicsAdapter::~GraphicsAdapter()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DisplayMode GraphicsAdapter::GetAdapterDisplayMode() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return DisplayMode{};
    }
    return DisplayMode{static_cast<uint32_t>(mode.w), static_cast<uint32_t>(mode.h),
                       static_cast<uint32_t>(mode.refresh_rate), DesktopFormat(mode.format)};
}

bool GraphicsAdapter::CheckDeviceFormat(Format adapterFormat, uint32_t usage, ResourceType type,
                                        Format format) const
{
    // Depth is tested first, so it decides when both usage bits are set.
    if (usage & Usage::DepthStencil) {
        return type == ResourceType::Surface && format == Format::D16;
    }
    const PixelFormat* pixelFormat = FindTextureFormat(format);
    if (usage & Usage::RenderTarget) {
        // A surface target is held to the back buffer formats, a texture target to the table's
        // renderTarget flag.
        return type == ResourceType::Surface ? IsBackBufferFormat(format)
                                             : pixelFormat != nullptr && pixelFormat->renderTarget;
    }
    return type == ResourceType::Texture && pixelFormat != nullptr;
}

} // namespace platform

/*
 * Keeps icon pictures behind handles and puts them on windows. Icons come from file bytes or from
 * raw pixels and are owned by the table in Icons; a window stores just the handles of its big and
 * small icon. SetWindowIcon changes one of these and has ApplyIcon look both up again and pass one
 * picture to SDL.
 */
#include "platform/window/Icon.h"

#include "platform/window/FileBytes.h"
#include "platform/window/HandleTable.h"
#include "platform/window/IconFile.h"
#include "platform/window/NativeWindow.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

constexpr size_t kMaxIconFileBytes = 16u << 20;

HandleTable<IconHandle, IconImage>& Icons()
{
    static HandleTable<IconHandle, IconImage> icons;
    return icons;
}

void ApplyIcon(const NativeWindow& window)
{
    // The big icon wins and the small one is the fallback. With neither found, the window keeps
    // the icon SDL already has.
    IconImage* image = Icons().Find(window.bigIcon);
    if (image == nullptr) {
        image = Icons().Find(window.smallIcon);
    }
    if (image == nullptr) {
        return;
    }
    // The surface borrows the image's pixels, so freeing it leaves the image intact.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window.Sdl(), surface);
        SDL_FreeSurface(surface);
    }
}

} // namespace

IconHandle LoadIconFromFile(const std::string& path, int preferredSide)
{
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxIconFileBytes, error);
    IconHandle icon =
        bytes ? CreateIconFromFileData(*bytes, preferredSide, error) : IconHandle::None;
    if (icon == IconHandle::None) {
        std::fprintf(stderr, "icon %s not loaded: %s\n", path.c_str(), error.c_str());
    }
    return icon;
}

IconHandle CreateIconFromFileData(std::span<const uint8_t> data, int preferredSide,
                                  std::string& error)
{
    std::optional<IconImage> image = ReadIconFile(data, preferredSide, error);
    return image ? Icons().Add(std::make_unique<IconImage>(std::move(*image))) : IconHandle::None;
}

IconHandle CreateIconFromPixels(int width, int height, std::span<const uint8_t> rgba)
{
    // The sides are checked before the product is formed, as a negative one would turn huge in the
    // cast. A 32 x 32 picture needs exactly 4096 bytes.
    bool sizeOk = width >= 1 && height >= 1 && width <= kMaxIconSide && height <= kMaxIconSide &&
                  rgba.size() == static_cast<size_t>(width) * height * 4;
    if (!sizeOk) {
        return IconHandle::None;
    }
    auto image = std::make_unique<IconImage>();
    image->width = width;
    image->height = height;
    image->rgba.assign(rgba.begin(), rgba.end());
    return Icons().Add(std::move(image));
}

bool DestroyIcon(IconHandle icon)
{
    // Windows may still hold the handle; since handles are not reused, their next lookup finds
    // nothing.
    return Icons().Remove(icon) != nullptr;
}

IconHandle SetWindowIcon(WindowHandle window, IconHandle icon, int kind)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return IconHandle::None;
    }
    // Any kind other than ICON_BIG sets the small icon.
    IconHandle& slot = kind == ICON_BIG ? native->bigIcon : native->smallIcon;
    IconHandle previous = slot;
    slot = icon;
    ApplyIcon(*native);
    return previous;
}

} // namespace platform

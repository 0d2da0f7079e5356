#pragma once

#include "platform/window/Messages.h"

#include <cstdint>
#include <span>
#include <string>

// Window icons, from an .ico (or .cur) file or from plain RGBA pixels.
namespace platform {

enum class IconHandle : uint32_t { None = 0 };

// Window icon kinds.
constexpr int ICON_SMALL = 0;
constexpr int ICON_BIG = 1;

// Takes the picture nearest `preferredSide` pixels. None (with a line on
// standard error) when the file cannot be read.
IconHandle LoadIconFromFile(const std::string& path, int preferredSide);
IconHandle CreateIconFromFileData(std::span<const uint8_t> data, int preferredSide,
                                  std::string& error);
// RGBA bytes, top row first; None for a wrong size.
IconHandle CreateIconFromPixels(int width, int height, std::span<const uint8_t> rgba);
bool DestroyIcon(IconHandle icon);

// The window shows its big icon, or its small one while it has no big one.
// Returns the icon of that kind it had before.
IconHandle SetWindowIcon(WindowHandle window, IconHandle icon, int kind);

} // namespace platform

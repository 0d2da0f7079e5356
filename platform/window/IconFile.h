#pragma once

#include "platform/window/IconImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Cursors are made at this size whatever their files hold.
constexpr int kCursorSide = 32;

// Reads an icon (.ico) or cursor (.cur) file: a directory of pictures, each a
// PNG or a bitmap with its mask. Takes the picture nearest `preferredSide`
// (the next larger one first, deeper colour on a tie). A cursor's hot spot
// comes from its directory entry; an icon's is its centre.
std::optional<IconImage> ReadIconFile(std::span<const uint8_t> data, int preferredSide,
                                      std::string& error);

} // namespace platform

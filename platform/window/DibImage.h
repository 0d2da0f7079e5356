#pragma once

#include "platform/window/IconImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// A device-independent bitmap as stored inside icon and cursor files: the
// header's height counts the colour rows and the 1-bit transparency mask
// rows below them. 1, 4 and 8 bits with a palette, 24 and 32 bits; a 32-bit
// picture whose alpha is all zero takes its transparency from the mask.
std::optional<IconImage> DecodeDib(std::span<const uint8_t> data, std::string& error);

} // namespace platform

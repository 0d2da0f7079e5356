#pragma once

#include "platform/window/IconImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

bool IsPng(std::span<const uint8_t> data);
// Any PNG colour type, as RGBA.
std::optional<IconImage> DecodePng(std::span<const uint8_t> data, std::string& error);

} // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The whole of a small file (cursors, icons); none when it cannot be read or
// is larger than `maxBytes`, with the reason in `error`.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, size_t maxBytes,
                                                  std::string& error);

} // namespace platform

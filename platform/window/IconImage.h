#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A decoded icon or cursor picture: RGBA bytes, top row first, with the hot
// spot (the pixel that points, for cursors).
struct IconImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint8_t> rgba;
};

// Larger pictures are refused: no icon or cursor is anywhere near this.
constexpr int kMaxIconSide = 1024;

} // namespace platform

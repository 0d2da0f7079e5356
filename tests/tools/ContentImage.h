#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace contenttest {

// A picture of the built content as the game's own decoders read it.
struct DecodedImage {
    int width = 0;
    int height = 0;
    // The file's own depth: 24 for opaque pictures, 32 with alpha.
    int bitsPerPixel = 0;
    // Red, green, blue, alpha per pixel, rows top first.
    std::vector<uint8_t> rgba;

    bool HasAlpha() const { return bitsPerPixel == 32; }
    const uint8_t* At(int x, int y) const { return rgba.data() + (size_t(y) * width + x) * 4; }
};

// Adds a test failure and returns an empty image when the engine cannot decode it.
DecodedImage DecodeWithEngine(const std::filesystem::path& path);

} // namespace contenttest

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PyroParticles {

// A particle picture: uncompressed true-colour TGA (24 or 32 bits), decoded
// to rows from the top of four bytes red, green, blue, alpha.
struct TgaImage {
    static constexpr int kMaxSide = 256;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // LoadError when the file is missing, damaged, of another kind or larger
    // than kMaxSide on a side.
    static TgaImage Read(const std::string& path);
};

} // namespace PyroParticles

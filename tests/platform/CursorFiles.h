#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writers of small icon, cursor and animated-cursor files for the tests.
namespace cursorfiles {

using Bytes = std::vector<uint8_t>;

// Pixel (x, y), top row first: a palette index for 1 to 8 bits, else 0xAARRGGBB.
using PixelAt = std::function<uint32_t(int x, int y)>;
using MaskedAt = std::function<bool(int x, int y)>;

void Put16(Bytes& out, uint16_t value);
void Put32(Bytes& out, uint32_t value);

// A bitmap as stored in icon files: header, palette, colour rows and mask
// rows, both bottom-up.
Bytes Dib(int width, int height, int bits, const std::vector<uint32_t>& palette, PixelAt pixel,
          MaskedAt masked);
Bytes Png(int width, int height, const std::vector<uint8_t>& rgba);

struct Entry {
    int side;
    uint16_t hotX;
    uint16_t hotY;
    Bytes picture;
};
// type 1 icon, 2 cursor.
Bytes IconFile(uint16_t type, const std::vector<Entry>& entries);

Bytes Chunk(const std::string& id, const Bytes& body);
Bytes List(const std::string& type, const std::vector<Bytes>& chunks);
Bytes Riff(const std::string& form, const std::vector<Bytes>& chunks);
Bytes AniHeader(uint32_t frames, uint32_t steps, uint32_t rate, uint32_t flags);
Bytes Words(const std::vector<uint32_t>& values);

} // namespace cursorfiles

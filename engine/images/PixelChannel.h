#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// One channel of a little-endian pixel word: its bit count (0 when absent)
// and the position of its lowest bit.
struct PixelChannel {
    int bits = 0;
    int shift = 0;
};

inline uint32_t ChannelMask(PixelChannel channel)
{
    return channel.bits <= 0 ? 0u : ((uint32_t{1} << channel.bits) - 1) << channel.shift;
}

// Moves a channel into another width and place, aligned at the most
// significant bit: a narrower destination keeps the top bits, a wider one
// gets the source bits on top and zeros below (bits are not replicated).
inline uint32_t ConvertChannel(uint32_t word, PixelChannel from, PixelChannel to)
{
    if (from.bits <= 0 || to.bits <= 0) {
        return 0;
    }
    const uint32_t value = (word >> from.shift) & ((uint32_t{1} << from.bits) - 1);
    if (from.bits >= to.bits) {
        return (value >> (from.bits - to.bits)) << to.shift;
    }
    return value << (to.shift + to.bits - from.bits);
}

// Pixels are little-endian words of 1 to 4 bytes.
// A 4-byte pixel moves as one word where the machine's order is the pixels':
// one checked access in the sanitizer build instead of four.
inline uint32_t ReadPixel(const uint8_t* pixel, int bytes)
{
    uint32_t word = 0;
    if (std::endian::native == std::endian::little && bytes == 4) {
        std::memcpy(&word, pixel, sizeof word);
        return word;
    }
    for (int i = bytes - 1; i >= 0; --i) {
        word = (word << 8) | pixel[i];
    }
    return word;
}

inline void WritePixel(uint8_t* pixel, int bytes, uint32_t word)
{
    if (std::endian::native == std::endian::little && bytes == 4) {
        std::memcpy(pixel, &word, sizeof word);
        return;
    }
    for (int i = 0; i < bytes; ++i) {
        pixel[i] = static_cast<uint8_t>(word >> (8 * i));
    }
}

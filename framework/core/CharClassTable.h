#pragma once

#include <cstdint>

// One entry per UTF-16 code unit.
struct CharClassEntry {
    uint16_t otherCase; // the unit itself when it has no other case
    uint8_t classBits;
    uint8_t spare;
};

// The character table behind every case and class test of the game's text
// (Unicode 5.1 letters, upper case, decimal digits and simple case pairs, plus
// the engine's own white-space list).
class CharClassTable {
public:
    enum : uint8_t { Letter = 1, Upper = 2, Digit = 4, Space = 8 };

    static const CharClassEntry& Lookup(char16_t unit);
    // 8-bit text widens with sign extension, so bytes 0x80-0xFF look up
    // U+FF80-U+FFFF, none of which is upper case, a digit or white space.
    static const CharClassEntry& Lookup8(char byte);
};

#pragma once

#include <array>
#include <cstdint>

// The built-in font's description and the place of each printable ASCII glyph
// in its compiled-in picture. The font and the tool that draws the picture
// both read this one table.
namespace BuiltInFontMetrics {

inline constexpr const char* kName = "tavoengine";
inline constexpr const char* kTextureName = "tavoengine0.xpm";
inline constexpr int kTextureWidth = 512;
inline constexpr int kTextureHeight = 64;

inline constexpr int kFirstCode = 32;
inline constexpr int kBiggest = 126;
inline constexpr int kNumber = kBiggest - kFirstCode + 1;
inline constexpr int kLineSpacing = 20;
inline constexpr int kSpacing = 1;
inline constexpr int kGlyphHeight = 25;
// Codes from here on lie in the picture's second row.
inline constexpr int kSecondRowCode = 83;

struct Glyph {
    int x;
    int y;
    int width;
    int height;
    int left;
    int right;
};

inline constexpr std::array<uint8_t, kNumber> kWidths = {
    5,  6,  7,  11, 11, 11, 12, 4,  6,  6,  8,  13, 6,  10, 6, 9, // space to '/'
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11,                       // '0' to '9'
    6,  6,  13, 13, 13, 7,  14,                                   // ':' to '@'
    12, 10, 12, 12, 9,  9,  12, 12, 5,  10, 11, 9,  14,           // 'A' to 'M'
    12, 13, 9,  13, 11, 9,  11, 12, 11, 14, 11, 11, 10,           // 'N' to 'Z'
    6,  9,  6,  11, 9,  10,                                       // '[' to '`'
    9,  11, 9,  11, 9,  7,  11, 10, 5,  10, 10, 5,  15,           // 'a' to 'm'
    10, 10, 11, 11, 7,  9,  7,  10, 9,  13, 10, 9,  10,           // 'n' to 'z'
    6,  7,  6,  11,                                               // '{' to '~'
};

constexpr std::array<Glyph, kNumber> MakeGlyphs()
{
    std::array<Glyph, kNumber> glyphs{};
    int x = 0;
    for (int code = kFirstCode; code <= kBiggest; ++code) {
        if (code == kSecondRowCode) {
            x = 0;
        }
        int width = kWidths[code - kFirstCode];
        int bearing = (code == 'J' || code == 'j') ? -2 : 0;
        int y = code < kSecondRowCode ? 0 : kGlyphHeight;
        glyphs[code - kFirstCode] = {x, y, width, kGlyphHeight, bearing, bearing};
        x += width;
    }
    return glyphs;
}

inline constexpr std::array<Glyph, kNumber> kGlyphs = MakeGlyphs();

// The glyph of a printable ASCII code (kFirstCode to kBiggest).
constexpr const Glyph& GlyphOf(int code)
{
    return kGlyphs[code - kFirstCode];
}

static_assert(GlyphOf(kSecondRowCode - 1).x + GlyphOf(kSecondRowCode - 1).width == 508);
static_assert(GlyphOf(kBiggest).x + GlyphOf(kBiggest).width == 418);

} // namespace BuiltInFontMetrics

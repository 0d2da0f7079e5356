#pragma once

#include <array>
#include <cstdint>
#include <functional>

// Texture format codes of the graphics device, with the numeric values that
// the device's format enumeration uses.
enum D3DFORMAT : uint32_t {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
};

// The pixel layout of one texture kind, shared by every texture of that kind
// and by the image conversions that fill them: a channel with 0 bits is
// absent; a shift is the bit position of the channel's lowest bit in the
// little-endian pixel word.
struct TextureFormatInfo {
    uint32_t format = D3DFMT_UNKNOWN;
    uint8_t redBits = 0;
    uint8_t greenBits = 0;
    uint8_t blueBits = 0;
    uint8_t alphaBits = 0;
    uint8_t redShift = 0;
    uint8_t greenShift = 0;
    uint8_t blueShift = 0;
    uint8_t alphaShift = 0;
    // Set only for an image that carries its own texture format.
    uint32_t sourceFormat = 0;
    uint32_t bytesPerPixel = 0;
};

inline constexpr TextureFormatInfo kFormatA8R8G8B8{D3DFMT_A8R8G8B8, 8, 8, 8, 8, 16, 8, 0, 24, 0, 4};
inline constexpr TextureFormatInfo kFormatX8R8G8B8{D3DFMT_X8R8G8B8, 8, 8, 8, 0, 16, 8, 0, 0, 0, 4};
inline constexpr TextureFormatInfo kFormatR8G8B8{D3DFMT_R8G8B8, 8, 8, 8, 0, 16, 8, 0, 0, 0, 3};
inline constexpr TextureFormatInfo kFormatA4R4G4B4{D3DFMT_A4R4G4B4, 4, 4, 4, 4, 8, 4, 0, 12, 0, 2};
inline constexpr TextureFormatInfo kFormatA1R5G5B5{D3DFMT_A1R5G5B5, 5, 5, 5, 1, 10, 5, 0, 15, 0, 2};
inline constexpr TextureFormatInfo kFormatX1R5G5B5{D3DFMT_X1R5G5B5, 5, 5, 5, 0, 10, 5, 0, 0, 0, 2};
inline constexpr TextureFormatInfo kFormatR5G6B5{D3DFMT_R5G6B5, 5, 6, 5, 0, 11, 5, 0, 0, 0, 2};

// The three texture kinds chosen when the device is created.
struct TextureFormats {
    TextureFormatInfo opaque;
    TextureFormatInfo oneBitAlpha;
    TextureFormatInfo fullAlpha;
};

// Which of the three records a supported candidate overwrites.
enum TextureFormatRecord : uint8_t {
    kOpaqueRecord = 1,
    kOneBitAlphaRecord = 2,
    kFullAlphaRecord = 4,
};

struct TextureFormatCandidate {
    // For a true-colour desktop (X8R8G8B8 or R8G8B8), else for any other.
    bool trueColourDesktop;
    TextureFormatInfo info;
    uint8_t records;
};

// Tested in this order; the last supported candidate for a record wins.
inline constexpr std::array<TextureFormatCandidate, 7> kTextureFormatCandidates = {{
    {true, kFormatA8R8G8B8, kOpaqueRecord | kOneBitAlphaRecord | kFullAlphaRecord},
    {true, kFormatX8R8G8B8, kOpaqueRecord},
    {true, kFormatR8G8B8, kOpaqueRecord},
    {false, kFormatA4R4G4B4, kOpaqueRecord | kOneBitAlphaRecord | kFullAlphaRecord},
    {false, kFormatA1R5G5B5, kOneBitAlphaRecord},
    {false, kFormatX1R5G5B5, kOpaqueRecord},
    {false, kFormatR5G6B5, kOpaqueRecord},
}};

// The records for a desktop format, given which texture formats the device
// supports; a record no supported candidate names stays empty.
TextureFormats ChooseTextureFormats(uint32_t desktopFormat,
                                    const std::function<bool(uint32_t format)>& supported);

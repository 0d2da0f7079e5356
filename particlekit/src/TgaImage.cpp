/*
 * Decodes a TGA file held wholly in memory. The header is checked first, then the dimensions, then
 * that the bytes reach the end of the pixel data, so the copying loop needs no bounds checks of
 * its own.
 */
#include "TgaImage.h"

#include "FileBytes.h"
#include "LoadError.h"

#include <cstddef>

namespace PyroParticles {

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr uint8_t kUncompressedTrueColour = 2;
constexpr uint8_t kTopOrigin = 0x20;

// Little-endian: bytes 0x00, 0x01 give 256. The casts stop a signed char from sign-extending over
// the high bits.
int Word(const std::string& bytes, std::size_t at)
{
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

} // namespace

TgaImage TgaImage::Read(const std::string& path)
{
    // Room for the header, the longest ID field a one-byte length allows, and the largest 32-bit
    // picture: 18 + 255 + 262144 = 262417 bytes.
    const std::string bytes =
        ReadFileBytes(path, kHeaderSize + 255 + std::size_t{kMaxSide} * kMaxSide * 4);
    if (bytes.size() < kHeaderSize) {
        throw LoadError(path + ": not a TGA image");
    }
    const std::size_t idLength = static_cast<uint8_t>(bytes[0]);
    const uint8_t colourMapType = static_cast<uint8_t>(bytes[1]);
    const uint8_t imageType = static_cast<uint8_t>(bytes[2]);
    const int depth = static_cast<uint8_t>(bytes[16]);
    const uint8_t descriptor = static_cast<uint8_t>(bytes[17]);
    if (colourMapType != 0 || imageType != kUncompressedTrueColour ||
        (depth != 24 && depth != 32)) {
        throw LoadError(path + ": only uncompressed 24- or 32-bit TGA images are read");
    }
    TgaImage image;
    image.width = Word(bytes, 12);
    image.height = Word(bytes, 14);
    if (image.width < 1 || image.height < 1 || image.width > kMaxSide || image.height > kMaxSide) {
        throw LoadError(path + ": image size must be 1 to " + std::to_string(kMaxSide));
    }
    const std::size_t stride = static_cast<std::size_t>(depth / 8);
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    const std::size_t start = kHeaderSize + idLength;
    // Only a shortfall is refused; bytes after the pixels are ignored.
    if (bytes.size() < start + count * stride) {
        throw LoadError(path + ": image data cut short");
    }
    image.pixels.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / image.width;
        const std::size_t column = i % image.width;
        // Without the top-origin bit the file stores its bottom row first: in a picture 4 high,
        // output row 0 comes from source row 3.
        const std::size_t sourceRow = (descriptor & kTopOrigin) ? row : image.height - 1 - row;
        const char* in = bytes.data() + start + (sourceRow * image.width + column) * stride;
        uint8_t* out = image.pixels.data() + i * 4;
        // The file stores blue, green, red, so the first and third bytes trade places. 24-bit
        // pixels carry no alpha and become opaque.
        out[0] = static_cast<uint8_t>(in[2]);
        out[1] = static_cast<uint8_t>(in[1]);
        out[2] = static_cast<uint8_t>(in[0]);
        out[3] = stride == 4 ? static_cast<uint8_t>(in[3]) : 0xFF;
    }
    return image;
}

} // namespace PyroParticles

/*
 * Recognises PNG data by its signature and decodes it to RGBA with a private, PNG-only build of
 * stb_image. DecodePng checks the signature and the size in the header before it lets the library
 * touch the data, and reports failure through the error text and an empty result.
 */
#include "platform/window/PngImage.h"

#include <algorithm>
#include <climits>
#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace platform {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads four bytes with no bounds check, so the caller must know that at + 3 lies inside the data.
uint32_t BigEndian32(std::span<const uint8_t> data, size_t at)
{
    return (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) |
           (uint32_t{data[at + 2]} << 8) | data[at + 3];
}

} // namespace

bool IsPng(std::span<const uint8_t> data)
{
    return data.size() >= sizeof(kSignature) &&
           std::equal(std::begin(kSignature), std::end(kSignature), data.begin());
}

std::optional<IconImage> DecodePng(std::span<const uint8_t> data, std::string& error)
{
    // The size sits in the header chunk right after the signature; checking it
    // first keeps a damaged file from asking for a huge picture.
    constexpr size_t kHeaderEnd = 24;
    if (!IsPng(data) || data.size() < kHeaderEnd || data.size() > INT_MAX) {
        error = "not a PNG picture";
        return std::nullopt;
    }
    // The 8 signature bytes, the chunk's 4-byte length and its 4-byte type put the width at 16 and
    // the height at 20.
    uint32_t width = BigEndian32(data, 16);
    uint32_t height = BigEndian32(data, 20);
    if (width < 1 || height < 1 || width > kMaxIconSide || height > kMaxIconSide) {
        error = "bad PNG size";
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb_image expand any colour type to RGBA; the deleter frees the
    // buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!pixels || w != static_cast<int>(width) || h != static_cast<int>(height)) {
        const char* reason = stbi_failure_reason();
        error = std::string("PNG decoding failed: ") + (reason != nullptr ? reason : "size");
        return std::nullopt;
    }
    IconImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(w) * h * 4);
    return image;
}

} // namespace platform

/*
 * Decodes the bitmap inside an icon or cursor file into top-down RGBA pixels. DecodeDib reads the
 * header, checks it, and has ReadLayout cut the data after it into palette, colour rows and mask
 * rows; Convert then walks the pixels. The later steps index without further checks of the sizes,
 * because CheckHeader limits the dimensions and depth and ReadLayout takes whole rows. The spans
 * in DibLayout point into the caller's data, while the returned image has its own copy.
 */
#include "platform/window/DibImage.h"

#include "platform/window/ByteReader.h"

namespace platform {
namespace {

struct DibHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bits = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
};

// The 12 skipped bytes are the image size and the two resolution fields, the last 4 the count of
// important colours; the decoder needs none of them.
bool ReadHeader(ByteReader& reader, DibHeader& h)
{
    return reader.U32(h.size) && reader.I32(h.width) && reader.I32(h.height) &&
           reader.U16(h.planes) && reader.U16(h.bits) && reader.U32(h.compression) &&
           reader.Skip(12) && reader.U32(h.colorsUsed) && reader.Skip(4);
}

// Where the colour, palette and mask bytes of the bitmap lie.
struct DibLayout {
    int width = 0;
    int height = 0;
    int bits = 0;
    size_t xorStride = 0;
    size_t andStride = 0;
    std::span<const uint8_t> palette;
    std::span<const uint8_t> colors;
    std::span<const uint8_t> mask;
};

bool CheckHeader(const DibHeader& h, size_t dataSize, std::string& error)
{
    // Headers longer than 40 bytes are accepted; DecodeDib seeks to h.size to pass their extra
    // fields.
    if (h.size < 40 || h.size > dataSize) {
        error = "bad bitmap header size";
    } else if (h.width < 1 || h.width > kMaxIconSide || h.height < 2 ||
               h.height / 2 > kMaxIconSide) {
        error = "bad bitmap size";
    } else if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24 && h.bits != 32) {
        error = "unsupported bitmap depth";
    } else if (h.compression != 0) {
        error = "compressed bitmaps are not supported";
    } else {
        return true;
    }
    return false;
}

bool ReadLayout(ByteReader& reader, const DibHeader& h, DibLayout& layout, std::string& error)
{
    layout.width = h.width;
    layout.height = h.height / 2;
    layout.bits = h.bits;
    // Rows are padded to 4 bytes: 17 pixels of 24 bits are 408 bits, (408 + 31) / 32 = 13 words,
    // so 52 bytes.
    layout.xorStride = (static_cast<size_t>(h.width) * h.bits + 31) / 32 * 4;
    layout.andStride = (static_cast<size_t>(h.width) + 31) / 32 * 4;
    if (h.bits <= 8) {
        uint32_t maxColors = 1u << h.bits;
        // Zero colours used means a full palette, for example 16 entries at 4 bits.
        uint32_t count = h.colorsUsed != 0 ? h.colorsUsed : maxColors;
        if (count > maxColors) {
            error = "bad palette size";
            return false;
        }
        if (!reader.Bytes(count * 4, layout.palette)) {
            error = "palette truncated";
            return false;
        }
    }
    size_t rows = static_cast<size_t>(layout.height);
    if (!reader.Bytes(layout.xorStride * rows, layout.colors)) {
        error = "bitmap data truncated";
        return false;
    }
    // A 32-bit picture may come without a mask. The failed read leaves the span empty, and
    // MaskAlpha then answers opaque.
    if (!reader.Bytes(layout.andStride * rows, layout.mask) && h.bits != 32) {
        error = "bitmap mask truncated";
        return false;
    }
    return true;
}

// Blue, green, red of pixel x in a colour row.
const uint8_t* PixelColor(const DibLayout& layout, std::span<const uint8_t> row, int x)
{
    static constexpr uint8_t kBlack[3] = {0, 0, 0};
    if (layout.bits >= 24) {
        return &row[static_cast<size_t>(x) * (layout.bits / 8)];
    }
    size_t bit = static_cast<size_t>(x) * layout.bits;
    // The leftmost pixel sits in the high bits. At 4 bits, x = 3 starts at bit 12: byte 1, shift 8
    // - 4 - 4 = 0, the low half.
    int shift = 8 - layout.bits - static_cast<int>(bit % 8);
    size_t index = (row[bit / 8] >> shift) & ((1u << layout.bits) - 1);
    // A palette may be shorter than the depth allows, so an index past its end gives black.
    return (index + 1) * 4 <= layout.palette.size() ? &layout.palette[index * 4] : kBlack;
}

bool HasAlpha(const DibLayout& layout)
{
    if (layout.bits != 32) {
        return false;
    }
    // Rows of 32-bit pixels need no padding, so each fourth byte of the whole block is an alpha
    // value.
    for (size_t i = 3; i < layout.colors.size(); i += 4) {
        if (layout.colors[i] != 0) {
            return true;
        }
    }
    return false;
}

uint8_t MaskAlpha(const DibLayout& layout, size_t sourceRow, int x)
{
    if (layout.mask.empty()) {
        return 255;
    }
    uint8_t byte = layout.mask[sourceRow * layout.andStride + static_cast<size_t>(x) / 8];
    // A set mask bit means transparent. For x = 10 the bit is in byte 1 of the row, shifted down
    // by 7 - 2 = 5.
    return ((byte >> (7 - x % 8)) & 1) != 0 ? 0 : 255;
}

IconImage Convert(const DibLayout& layout)
{
    IconImage image;
    image.width = layout.width;
    image.height = layout.height;
    image.rgba.resize(static_cast<size_t>(layout.width) * layout.height * 4);
    bool alpha = HasAlpha(layout);
    uint8_t* out = image.rgba.data();
    for (int y = 0; y < layout.height; ++y) {
        size_t sourceRow = static_cast<size_t>(layout.height - 1 - y); // stored bottom-up
        auto row = layout.colors.subspan(sourceRow * layout.xorStride, layout.xorStride);
        for (int x = 0; x < layout.width; ++x, out += 4) {
            const uint8_t* bgr = PixelColor(layout, row, x);
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
            // The fourth byte is read only when HasAlpha found 32-bit pixels; palette black has
            // just three bytes.
            out[3] = alpha ? bgr[3] : MaskAlpha(layout, sourceRow, x);
        }
    }
    return image;
}

} // namespace

std::optional<IconImage> DecodeDib(std::span<const uint8_t> data, std::string& error)
{
    ByteReader reader(data);
    DibHeader header;
    if (!ReadHeader(reader, header)) {
        error = "bitmap header truncated";
        return std::nullopt;
    }
    DibLayout layout;
    // The order matters: ReadLayout shifts and multiplies by header values that CheckHeader must
    // have limited first.
    if (!CheckHeader(header, data.size(), error) || !reader.Seek(header.size) ||
        !ReadLayout(reader, header, layout, error)) {
        return std::nullopt;
    }
    return Convert(layout);
}

} // namespace platform

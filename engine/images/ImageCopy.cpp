#include "engine/images/ImageCopy.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/images/PixelChannel.h"

namespace {

struct PixelLayout {
    PixelChannel red;
    PixelChannel green;
    PixelChannel blue;
    PixelChannel alpha;
};

// An 8-bit pixel reads as its palette entry, a blue-first 24-bit word.
constexpr PixelLayout kBlueFirst{{8, 16}, {8, 8}, {8, 0}, {}};
constexpr PixelLayout kRedFirst{{8, 0}, {8, 8}, {8, 16}, {}};
constexpr PixelLayout kFiveFiveFive{{5, 10}, {5, 5}, {5, 0}, {}};

PixelLayout SourceLayout(const ImageView& view)
{
    if (view.bytesPerPixel == 1) {
        return kBlueFirst;
    }
    if (view.bytesPerPixel == 2) {
        return kFiveFiveFive;
    }
    PixelLayout layout = view.blueFirst ? kBlueFirst : kRedFirst;
    if (view.bytesPerPixel == 4) {
        layout.alpha = {8, 24};
    }
    return layout;
}

// Where CopyAlpha takes alpha from: palette entry byte 0, a 24-bit pixel's
// first byte, a 32-bit pixel's alpha; 16-bit pixels give 0.
PixelChannel AlphaSource(const ImageView& view)
{
    switch (view.bytesPerPixel) {
    case 1:
    case 3:
        return {8, 0};
    case 4:
        return {8, 24};
    default:
        return {};
    }
}

PixelLayout TargetLayout(const TextureFormatInfo& format)
{
    return {{format.redBits, format.redShift},
            {format.greenBits, format.greenShift},
            {format.blueBits, format.blueShift},
            {format.alphaBits, format.alphaShift}};
}

int Walk(int start, int count, int step)
{
    return count >= 0 ? start + step : start - count - 1 - step;
}

const uint8_t* SourcePixel(const ImageView& view, const ImageRect& rect, int column, int row)
{
    int y = Walk(rect.y, rect.height, row);
    if (view.bottomUp) {
        y = view.height - 1 - y;
    }
    return view.pixels + y * view.pitch +
           static_cast<ptrdiff_t>(Walk(rect.x, rect.width, column)) * view.bytesPerPixel;
}

// The bytes of a pixel's word: its palette entry for an 8-bit store.
const uint8_t* WordBytes(const ImageView& view, const uint8_t* pixel)
{
    return view.bytesPerPixel == 1 ? view.palette + *pixel * 3 : pixel;
}

uint32_t SourceWord(const ImageView& view, const ImageRect& rect, int column, int row)
{
    const uint8_t* pixel = SourcePixel(view, rect, column, row);
    return ReadPixel(WordBytes(view, pixel), view.bytesPerPixel == 1 ? 3 : view.bytesPerPixel);
}

uint8_t* TargetPixel(const ImageTarget& target, int column, int row)
{
    return static_cast<uint8_t*>(target.base) +
           static_cast<ptrdiff_t>(target.y + row) * target.pitch +
           static_cast<ptrdiff_t>(target.x + column) * target.format.bytesPerPixel;
}

// Replaces the bits under mask in the destination pixel.
void MergePixel(uint8_t* pixel, int bytes, uint32_t mask, uint32_t bits)
{
    WritePixel(pixel, bytes, (ReadPixel(pixel, bytes) & ~mask) | (bits & mask));
}

uint32_t ColourBits(uint32_t word, const PixelLayout& from, const PixelLayout& to)
{
    return ConvertChannel(word, from.red, to.red) | ConvertChannel(word, from.green, to.green) |
           ConvertChannel(word, from.blue, to.blue);
}

template <class PixelOp>
void ForEachPixel(const ImageView& view, const ImageRect& rect, const ImageTarget& target,
                  PixelOp op)
{
    const int width = std::abs(rect.width);
    const int height = std::abs(rect.height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            op(SourceWord(view, rect, column, row), TargetPixel(target, column, row));
        }
    }
}

// With whole-byte 8-bit channels each destination byte is one byte of the
// source word (or none) with constant bits over it: the channel arithmetic
// of a picture's every pixel, done once.
// Plain arrays: the debug build's copy calls no accessor per byte.
struct ByteMap {
    int source[4] = {-1, -1, -1, -1};
    uint8_t constant[4] = {};
};

bool PlaceChannel(ByteMap& map, PixelChannel from, PixelChannel to)
{
    if (to.bits == 0) {
        return true;
    }
    if (to.bits != 8 || to.shift % 8 != 0 || (from.bits != 0 && from.bits != 8) ||
        from.shift % 8 != 0) {
        return false;
    }
    int& source = map.source[to.shift / 8];
    if (source >= 0) {
        return false;
    }
    if (from.bits == 8) {
        source = from.shift / 8;
    }
    return true;
}

std::optional<ByteMap> MapBytes(const PixelLayout& from, const PixelLayout& to, int bytes,
                                uint32_t opaque)
{
    ByteMap map;
    if (bytes < 3 || !PlaceChannel(map, from.red, to.red) ||
        !PlaceChannel(map, from.green, to.green) || !PlaceChannel(map, from.blue, to.blue) ||
        !PlaceChannel(map, from.alpha, to.alpha)) {
        return std::nullopt;
    }
    for (int i = 0; i < 4; ++i) {
        map.constant[i] = static_cast<uint8_t>(opaque >> (8 * i));
    }
    return map;
}

// Whether the map copies each byte of the pixel to its own place and adds
// nothing: a row of the picture is then a row of the target as it stands.
bool IsSameBytes(const ImageView& view, const ImageRect& rect, int bytes, const ByteMap& map)
{
    if (view.bytesPerPixel != bytes || rect.width < 0) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (i < bytes ? map.source[i] != i || map.constant[i] != 0 : map.source[i] >= 0) {
            return false;
        }
    }
    return true;
}

void CopyRows(const ImageView& view, const ImageRect& rect, const ImageTarget& target)
{
    const size_t rowBytes = size_t(rect.width) * size_t(view.bytesPerPixel);
    for (int row = 0; row < std::abs(rect.height); ++row) {
        std::memcpy(TargetPixel(target, 0, row), SourcePixel(view, rect, 0, row), rowBytes);
    }
}

// The byte map as a shift and a mask of the source word for each destination
// byte, held in locals so that they stay in registers: the copy reads and
// writes whole pixels, where the checked accesses of every byte through the
// map were most of a game start's picture copies in the sanitizer build.
struct WordMap {
    uint32_t shift[4] = {};
    uint32_t mask[4] = {};
    uint32_t constant = 0;

    explicit WordMap(const ByteMap& map)
    {
        for (int i = 0; i < 4; ++i) {
            shift[i] = map.source[i] < 0 ? 0 : 8 * static_cast<uint32_t>(map.source[i]);
            mask[i] = map.source[i] < 0 ? 0 : 0xFFu;
            constant |= uint32_t{map.constant[i]} << (8 * i);
        }
    }

    uint32_t operator()(uint32_t word) const
    {
        return ((word >> shift[0]) & mask[0]) | (((word >> shift[1]) & mask[1]) << 8) |
               (((word >> shift[2]) & mask[2]) << 16) | (((word >> shift[3]) & mask[3]) << 24) |
               constant;
    }
};

// One row of pixels of pixelBytes (a palette index reads its 3-byte entry)
// into pixels of bytes. The sizes of the usual pictures are the template's
// constants (0: the arguments), so that the byte loops of the reads and
// writes unroll.
template <int kPixelBytes, int kBytes>
void MapRow(const ImageView& view, const uint8_t* pixel, ptrdiff_t step, uint8_t* out, int width,
            const WordMap& map, int anyPixelBytes, int anyBytes)
{
    const int pixelBytes = kPixelBytes != 0 ? kPixelBytes : anyPixelBytes;
    const int bytes = kBytes != 0 ? kBytes : anyBytes;
    const int wordBytes = pixelBytes == 1 ? 3 : pixelBytes;
    for (int column = 0; column < width; ++column, pixel += step, out += bytes) {
        const uint8_t* word = pixelBytes == 1 ? view.palette + *pixel * 3 : pixel;
        WritePixel(out, bytes, map(ReadPixel(word, wordBytes)));
    }
}

using RowCopy = void (*)(const ImageView&, const uint8_t*, ptrdiff_t, uint8_t*, int, const WordMap&,
                         int, int);

RowCopy RowCopyFor(int pixelBytes, int bytes)
{
    if (bytes == 4) {
        switch (pixelBytes) {
        case 1:
            return MapRow<1, 4>;
        case 3:
            return MapRow<3, 4>;
        case 4:
            return MapRow<4, 4>;
        default:
            break;
        }
    }
    return MapRow<0, 0>;
}

void CopyMappedBytes(const ImageView& view, const ImageRect& rect, const ImageTarget& target,
                     const ByteMap& map)
{
    const int width = std::abs(rect.width);
    const int height = std::abs(rect.height);
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    if (IsSameBytes(view, rect, bytes, map)) {
        CopyRows(view, rect, target);
        return;
    }
    const ptrdiff_t step = rect.width >= 0 ? view.bytesPerPixel : -view.bytesPerPixel;
    const WordMap words(map);
    const RowCopy copyRow = RowCopyFor(view.bytesPerPixel, bytes);
    for (int row = 0; row < height; ++row) {
        copyRow(view, SourcePixel(view, rect, 0, row), step, TargetPixel(target, 0, row), width,
                words, view.bytesPerPixel, bytes);
    }
}

// The source pixels that one destination pixel of a scaled copy averages.
struct Box {
    const ImageView& view;
    const ImageRect& rect;
    int column;
    int row;
    int width;
    int height;

    template <class WordOp> void ForEach(WordOp op) const
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                op(SourceWord(view, rect, column + x, row + y));
            }
        }
    }
    int Count() const { return width * height; }
};

// Steps in 16.16 fixed point; enlarging repeats pixels, reducing averages
// whole boxes.
template <class BoxOp>
void ForEachBox(const ImageView& view, const ImageRect& rect, const ImageTarget& target, BoxOp op)
{
    const int64_t sourceWidth = std::abs(rect.width);
    const int64_t sourceHeight = std::abs(rect.height);
    const int width = target.width < 0 ? static_cast<int>(sourceWidth) : target.width;
    const int height = target.height < 0 ? static_cast<int>(sourceHeight) : target.height;
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) {
        return;
    }
    const int64_t stepX = sourceWidth * 65536 / width;
    const int64_t stepY = sourceHeight * 65536 / height;
    const int boxWidth = stepX >= 65536 ? static_cast<int>(stepX >> 16) : 1;
    const int boxHeight = stepY >= 65536 ? static_cast<int>(stepY >> 16) : 1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Box box{view,
                          rect,
                          static_cast<int>((column * stepX) >> 16),
                          static_cast<int>((row * stepY) >> 16),
                          boxWidth,
                          boxHeight};
            op(box, TargetPixel(target, column, row));
        }
    }
}

int64_t Widened(uint32_t word, PixelChannel from)
{
    return from.bits <= 0 ? 0
                          : int64_t{ConvertChannel(word, from, {from.bits, 0})} << (8 - from.bits);
}

// The box's channel sum in the destination channel: each source value
// widened to 8 bits, weighted by 65536 / count.
uint32_t Average(int64_t sum, int count, PixelChannel to)
{
    if (to.bits <= 0) {
        return 0;
    }
    return static_cast<uint32_t>((sum * (65536 / count)) >> (24 - to.bits)) << to.shift;
}

bool IsBlack(uint32_t entry)
{
    return (entry & 0xFFFFFF) == 0;
}

} // namespace

bool IsInside(const ImageView& view, const ImageRect& rect)
{
    const int64_t width = std::abs(int64_t{rect.width});
    const int64_t height = std::abs(int64_t{rect.height});
    return view.pixels && rect.x >= 0 && rect.y >= 0 && rect.x + width <= view.width &&
           rect.y + height <= view.height && (view.bytesPerPixel != 1 || view.palette);
}

bool IsValidTarget(const ImageTarget& target)
{
    const TextureFormatInfo& f = target.format;
    const int bits = static_cast<int>(f.bytesPerPixel) * 8;
    auto fits = [bits](int channelBits, int shift) {
        return channelBits <= 8 && channelBits + shift <= bits;
    };
    return target.base && f.bytesPerPixel >= 1 && f.bytesPerPixel <= 4 &&
           fits(f.redBits, f.redShift) && fits(f.greenBits, f.greenShift) &&
           fits(f.blueBits, f.blueShift) && fits(f.alphaBits, f.alphaShift);
}

void CopyColorPixels(const ImageView& view, const ImageRect& rect, const ImageTarget& target)
{
    const PixelLayout from = SourceLayout(view);
    const PixelLayout to = TargetLayout(target.format);
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    // A source without alpha marks 3 and 4-byte pixels opaque at the top
    // byte, and a 4-4-4-4 layout with alpha lowest at its low nibble.
    uint32_t opaque = 0;
    if (view.bytesPerPixel == 1 || (view.bytesPerPixel == 3 && bytes >= 3)) {
        opaque = 0xFF000000u;
    } else if (view.bytesPerPixel == 3 && bytes == 2 && to.blue.shift > 0) {
        opaque = 15;
    }
    if (const std::optional<ByteMap> map = MapBytes(from, to, bytes, opaque)) {
        CopyMappedBytes(view, rect, target, *map);
        return;
    }
    ForEachPixel(view, rect, target, [&](uint32_t word, uint8_t* pixel) {
        WritePixel(pixel, bytes,
                   ColourBits(word, from, to) | ConvertChannel(word, from.alpha, to.alpha) |
                       opaque);
    });
}

void CopyColorPixelsScaled(const ImageView& view, const ImageRect& rect, const ImageTarget& target)
{
    if (view.bytesPerPixel == 1) {
        CopyColorPixels(view, rect, target);
        return;
    }
    const PixelLayout from = SourceLayout(view);
    const PixelLayout to = TargetLayout(target.format);
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    const uint32_t mask = ChannelMask(to.red) | ChannelMask(to.green) | ChannelMask(to.blue);
    ForEachBox(view, rect, target, [&](const Box& box, uint8_t* pixel) {
        int64_t red = 0, green = 0, blue = 0;
        box.ForEach([&](uint32_t word) {
            red += Widened(word, from.red);
            green += Widened(word, from.green);
            blue += Widened(word, from.blue);
        });
        const int count = box.Count();
        MergePixel(pixel, bytes, mask,
                   Average(red, count, to.red) | Average(green, count, to.green) |
                       Average(blue, count, to.blue));
    });
}

void CopyAlphaPixels(const ImageView& view, const ImageRect& rect, const ImageTarget& target)
{
    const PixelChannel from = AlphaSource(view);
    const PixelChannel to = TargetLayout(target.format).alpha;
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    ForEachPixel(view, rect, target, [&](uint32_t word, uint8_t* pixel) {
        MergePixel(pixel, bytes, ChannelMask(to), ConvertChannel(word, from, to));
    });
}

void CopyAlphaPixelsScaled(const ImageView& view, const ImageRect& rect, const ImageTarget& target)
{
    if (view.bytesPerPixel == 1) {
        CopyAlphaPixels(view, rect, target);
        return;
    }
    const PixelChannel from = AlphaSource(view);
    const PixelChannel to = TargetLayout(target.format).alpha;
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    ForEachBox(view, rect, target, [&](const Box& box, uint8_t* pixel) {
        int64_t alpha = 0;
        box.ForEach([&](uint32_t word) { alpha += Widened(word, from); });
        MergePixel(pixel, bytes, ChannelMask(to), Average(alpha, box.Count(), to));
    });
}

void CopyKeyAlphaPixels(const ImageView& view, const ImageRect& rect, const ImageTarget& target)
{
    const uint32_t mask = ChannelMask(TargetLayout(target.format).alpha);
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    ForEachPixel(view, rect, target, [&](uint32_t entry, uint8_t* pixel) {
        MergePixel(pixel, bytes, mask, IsBlack(entry) ? 0 : mask);
    });
}

void CopyKeyAlphaPixelsScaled(const ImageView& view, const ImageRect& rect,
                              const ImageTarget& target)
{
    const uint32_t mask = ChannelMask(TargetLayout(target.format).alpha);
    const int bytes = static_cast<int>(target.format.bytesPerPixel);
    ForEachBox(view, rect, target, [&](const Box& box, uint8_t* pixel) {
        bool visible = false;
        box.ForEach([&](uint32_t entry) { visible = visible || !IsBlack(entry); });
        MergePixel(pixel, bytes, mask, visible ? mask : 0);
    });
}

/*
 * Reads the directory of an icon or cursor file, chooses one picture from it and decodes that one
 * alone. ReadIconFile runs three steps in order: ReadDirectory checks the header and fills the
 * entry list, PickEntry chooses by size and colour depth, and DecodeEntry cuts out the bytes and
 * hands them to the PNG or DIB decoder. The type from the header travels along, since it decides
 * what two fields of an entry mean. A failed step ends in nullopt with the reason in the error
 * string.
 */
#include "platform/window/IconFile.h"

#include "platform/window/ByteReader.h"
#include "platform/window/DibImage.h"
#include "platform/window/PngImage.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr uint16_t kTypeIcon = 1;
constexpr uint16_t kTypeCursor = 2;
constexpr size_t kEntrySize = 16;

struct IconEntry {
    int side = 0; // width; a stored 0 means 256
    uint16_t hotX = 0;
    uint16_t hotY = 0;
    uint16_t bits = 0; // colour depth of an icon entry (a cursor's holds the hot spot)
    uint32_t size = 0;
    uint32_t offset = 0;
};

bool ReadEntry(ByteReader& reader, uint16_t type, IconEntry& entry)
{
    uint8_t width = 0;
    uint16_t first = 0;
    uint16_t second = 0;
    // The three skipped bytes are height, colour count and a reserved byte. The next two words are
    // the hot spot in a cursor, but planes and bit depth in an icon.
    if (!reader.U8(width) || !reader.Skip(3) || !reader.U16(first) || !reader.U16(second) ||
        !reader.U32(entry.size) || !reader.U32(entry.offset)) {
        return false;
    }
    entry.side = width == 0 ? 256 : width;
    if (type == kTypeCursor) {
        entry.hotX = first;
        entry.hotY = second;
    } else {
        entry.bits = second;
    }
    return true;
}

bool ReadDirectory(ByteReader& reader, uint16_t& type, std::vector<IconEntry>& entries,
                   std::string& error)
{
    uint16_t reserved = 0;
    uint16_t count = 0;
    if (!reader.U16(reserved) || !reader.U16(type) || !reader.U16(count)) {
        error = "icon header truncated";
        return false;
    }
    if (reserved != 0 || (type != kTypeIcon && type != kTypeCursor) || count == 0) {
        error = "not an icon or cursor file";
        return false;
    }
    // With this check passed, each ReadEntry below has its 16 bytes, so its result needs no test.
    if (count * kEntrySize > reader.Remaining()) {
        error = "icon directory truncated";
        return false;
    }
    entries.resize(count);
    for (IconEntry& entry : entries) {
        ReadEntry(reader, type, entry);
    }
    return true;
}

// Closeness to the wanted side: a larger picture scales down better than a
// smaller one scales up.
int Distance(int side, int preferred)
{
    // For a preferred side of 32, a 48 picture scores 16 and a 24 picture scores (32 - 24) * 2 =
    // 16 as well, so colour depth then decides between them.
    return side >= preferred ? side - preferred : (preferred - side) * 2;
}

// The list must not be empty, which ReadDirectory ensures by refusing a count of 0. The reference
// points into that list. Cursor entries keep bits at 0, so among equally near ones the first wins.
const IconEntry& PickEntry(const std::vector<IconEntry>& entries, int preferredSide)
{
    return *std::min_element(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        int da = Distance(a.side, preferredSide);
        int db = Distance(b.side, preferredSide);
        return da != db ? da < db : a.bits > b.bits;
    });
}

std::optional<IconImage> DecodeEntry(std::span<const uint8_t> data, const IconEntry& entry,
                                     uint16_t type, std::string& error)
{
    // Testing the offset first keeps the subtraction from wrapping below zero.
    if (entry.offset > data.size() || entry.size > data.size() - entry.offset) {
        error = "icon picture lies outside the file";
        return std::nullopt;
    }
    auto bytes = data.subspan(entry.offset, entry.size);
    std::optional<IconImage> image =
        IsPng(bytes) ? DecodePng(bytes, error) : DecodeDib(bytes, error);
    if (!image) {
        return std::nullopt;
    }
    bool cursor = type == kTypeCursor;
    // Limits come from the decoded picture, not the directory, so a hot spot stored beyond the
    // edge moves to the last column or row.
    image->hotX = std::min<int>(cursor ? entry.hotX : image->width / 2, image->width - 1);
    image->hotY = std::min<int>(cursor ? entry.hotY : image->height / 2, image->height - 1);
    return image;
}

} // namespace

std::optional<IconImage> ReadIconFile(std::span<const uint8_t> data, int preferredSide,
                                      std::string& error)
{
    ByteReader reader(data);
    uint16_t type = 0;
    std::vector<IconEntry> entries;
    if (!ReadDirectory(reader, type, entries, error)) {
        return std::nullopt;
    }
    return DecodeEntry(data, PickEntry(entries, preferredSide), type, error);
}

} // namespace platform

// The navigation map file: "MAP", a version and the source grid's size, then
// a byte per source cell; or the older form without the magic, a 24-byte
// record per source cell of which bit 0 of the first byte marks a wall. Either
// grid is resampled onto the 102 x 76 cells by integer division.
#include "units/navigation/PathMap.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/main/TerrainKinds.h"

#include <cstring>
#include <memory>

namespace {

// Three bytes of magic, then four each for version, width and height.
constexpr size_t kMapHeaderSize = 15;
constexpr size_t kOldMapHeaderSize = 8;
constexpr size_t kOldMapRecordSize = 24;

int32_t ReadMapInt(const uint8_t* at)
{
    // Lowest byte first, whatever the machine's own order. Each byte is widened to unsigned before
    // shifting, so a high top byte never shifts into a sign bit.
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                                static_cast<uint32_t>(at[2]) << 16 |
                                static_cast<uint32_t>(at[3]) << 24);
}

// Version 1 stores walking costs by range.
uint8_t KindOfVersionOneByte(uint8_t stored)
{
    if (stored == 0) {
        return 0;
    }
    // Higher stored costs give lower kinds: 1 to 30 become 3, 31 to 60 become 2, and 61 up become
    // 1.
    if (stored <= 30) {
        return 3;
    }
    return stored <= 60 ? 2 : 1;
}

uint8_t KindOfByte(uint8_t stored)
{
    return stored;
}

uint8_t KindOfOldRecord(uint8_t firstByte)
{
    return (firstByte & 1) != 0 ? 0 : 1;
}

MapFileInfo Damaged(const char* reason)
{
    // Starts from a fresh record, so a refused file reports size and version 0 even when its
    // header was read.
    MapFileInfo info;
    info.form = MapFileInfo::Damaged;
    info.reason = reason;
    return info;
}

bool SideInRange(int32_t side)
{
    return side >= 1 && side <= PathMap::kMaxSourceSide;
}

} // namespace

PathMap* PathMap::Load(const String& path, float width, float height)
{
    // The pointer frees the map if something other than a ProgramError escapes; release hands
    // ownership to the caller.
    auto map = std::make_unique<PathMap>(width, height);
    if (!FileExists(path.Chars())) {
        return map.release();
    }
    MapFileInfo info;
    try {
        FileStream stream;
        stream.Open(path, false);
        std::vector<uint8_t> bytes(static_cast<size_t>(stream.Size()));
        stream.Read(bytes.data(), stream.Size());
        info = map->Read(bytes.data(), bytes.size());
    } catch (const ProgramError& error) {
        info = Damaged(error.what());
    }
    if (info.form == MapFileInfo::Damaged) {
        LogPrintf("Navigation map \"%s\" is damaged (%s): nothing can be walked on it",
                  path.Chars(), info.reason);
    } else if (info.unknownKinds > 0) {
        LogPrintf("Navigation map \"%s\": %d cells of an unknown terrain kind are impassable",
                  path.Chars(), info.unknownKinds);
    }
    return map.release();
}

MapFileInfo PathMap::Read(const uint8_t* data, size_t size)
{
    // Clearing before any check means that each refusal below leaves an impassable grid, not the
    // previous contents.
    for (NavCell& cell : cells) {
        cell.value = 0;
    }
    const bool current = size >= 3 && std::memcmp(data, "MAP", 3) == 0;
    const size_t header = current ? kMapHeaderSize : kOldMapHeaderSize;
    if (size < header) {
        return Damaged("shorter than its header");
    }
    MapFileInfo info;
    info.form = current ? MapFileInfo::Current : MapFileInfo::Old;
    info.version = current ? ReadMapInt(data + 3) : 0;
    // Both forms end their header with width and height, so counting back from its end serves
    // both: offset 7 with the magic, 0 without.
    info.width = ReadMapInt(data + header - 8);
    info.height = ReadMapInt(data + header - 4);
    // Must come before the size sum: a negative side would turn into a huge unsigned number there.
    if (!SideInRange(info.width) || !SideInRange(info.height)) {
        return Damaged("width or height outside 1..4096");
    }
    const size_t stride = current ? 1 : kOldMapRecordSize;
    const uint64_t needed =
        header + static_cast<uint64_t>(info.width) * static_cast<uint64_t>(info.height) * stride;
    // Only too few bytes are refused; extra ones after the last cell are ignored.
    if (needed > size) {
        return Damaged("shorter than its cells");
    }
    uint8_t (*kindOf)(uint8_t) = !current            ? KindOfOldRecord
                                 : info.version == 1 ? KindOfVersionOneByte
                                                     : KindOfByte;
    FillFromSource(data + header, info.width, info.height, static_cast<int32_t>(stride), kindOf,
                   info);
    return info;
}

void PathMap::FillFromSource(const uint8_t* cellBytes, int32_t width, int32_t height,
                             int32_t stride, uint8_t (*kindOf)(uint8_t), MapFileInfo& info)
{
    for (NavCell& cell : cells) {
        // Multiplying before dividing keeps the fraction: with width 51, columns 0 and 1 both read
        // source column 0, and column 101 reads 50. The result stays below width because column is
        // below kColumns.
        const int32_t x = cell.column * width / kColumns;
        const int32_t y = cell.row * height / kRows;
        const uint8_t kind =
            kindOf(cellBytes[static_cast<size_t>(x + y * width) * static_cast<size_t>(stride)]);
        if (kind >= kTerrainKindCount) {
            // Counts grid cells, not source cells: one bad byte in a 51 x 38 source is counted
            // four times.
            ++info.unknownKinds;
        }
        // PassThrough indexes TerrainKinds by this value without a check, so an unknown kind must
        // not be stored.
        cell.value = kind < kTerrainKindCount ? kind : 0;
    }
}

#pragma once

// Navigation map files and grids for the tests: map files in both forms, an
// open grid with cells set from a picture of digits, and cell centres.

#include "units/navigation/PathMap.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace navtest {

inline void PutInt(std::string& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
    }
}

// The current form: "MAP", version, width, height, then the cell bytes.
inline std::string MapFile(int32_t version, int32_t width, int32_t height,
                           const std::vector<uint8_t>& cells)
{
    std::string bytes = "MAP";
    PutInt(bytes, version);
    PutInt(bytes, width);
    PutInt(bytes, height);
    bytes.append(cells.begin(), cells.end());
    return bytes;
}

// The older form: width, height, then a 24-byte record per cell whose first
// byte is given.
inline std::string OldMapFile(int32_t width, int32_t height, const std::vector<uint8_t>& firsts)
{
    std::string bytes;
    PutInt(bytes, width);
    PutInt(bytes, height);
    for (uint8_t first : firsts) {
        bytes += static_cast<char>(first);
        bytes.append(23, '\x7f');
    }
    return bytes;
}

inline MapFileInfo ReadInto(PathMap& map, const std::string& bytes)
{
    return map.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

inline void FillAll(PathMap& map, uint8_t value)
{
    for (NavCell& cell : map.cells) {
        cell.value = value;
    }
}

// The picture's digits as cell values, its top left at (column, row).
inline void Paint(PathMap& map, int32_t column, int32_t row,
                  std::initializer_list<const char*> picture)
{
    int32_t r = row;
    for (const char* line : picture) {
        for (int32_t c = 0; line[c] != '\0'; ++c) {
            map.CellAt(column + c, r).value = static_cast<uint8_t>(line[c] - '0');
        }
        ++r;
    }
}

} // namespace navtest

// The navigation map commands, each over one map file read as the game reads
// it:
//   map-dump FILE: the file's form ("current VERSION W H", "old W H",
//     "missing" or "damaged REASON"), then the 76 rows of 102 cell values.
//   map-route FILE FX FY TX TY [block=C,R]... [link=FC,FR,LC,LR,LENGTH[,d]]...:
//     the search from (FX, FY) to (TX, TY): "cost N", "cells N" and one
//     "COL ROW VALUE REF" per cell in walking order, then "route M" and one
//     "X Y KIND REF" per point of the route a unit standing at (FX, FY) gets;
//     "no route" with status 1 when there is none.
//   map-reach FILE X Y [block=...] [link=...]: "reached N", then 76 rows of
//     '#' (the cell reaches (X, Y)) and '.'.
// block= marks a cell as blocked by an object; link= adds a path between two
// cells (numbered from 0 in the order given), d making it one-way.
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Array.h"
#include "tools/datatool/DataTool.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"

namespace datatool {
namespace {

// The map of a file and the cell flags and path links the options give.
struct MapSetup {
    PathMap map;
    MapFileInfo info;
    Array<uint8_t> flags;
    std::vector<SplineLinkData> paths;
};

std::optional<int32_t> MapNumber(std::string_view text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The comma-separated numbers of an option's value; a final "d" is noted.
bool MapNumbers(std::string_view text, std::vector<int32_t>& numbers, bool& directed)
{
    directed = false;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (part == "d" && text.empty()) {
            directed = true;
        } else if (const std::optional<int32_t> number = MapNumber(part)) {
            numbers.push_back(*number);
        } else {
            return false;
        }
    }
    return true;
}

bool InGrid(int32_t column, int32_t row)
{
    return column >= 0 && column < PathMap::kColumns && row >= 0 && row < PathMap::kRows;
}

void LoadMapFile(const std::string& path, MapSetup& setup)
{
    const std::optional<std::vector<char>> bytes = ReadFileBytes(path);
    if (!bytes) {
        setup.info = MapFileInfo();
        return;
    }
    setup.info = setup.map.Read(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
}

// The block= and link= options from the given argument on.
bool ReadMapOptions(const CommandContext& context, size_t first, MapSetup& setup)
{
    setup.flags.Resize(PathMap::kCellCount);
    std::vector<SplineLinkSpec> specs;
    setup.paths.reserve(context.args.size());
    for (size_t i = first; i < context.args.size(); ++i) {
        const std::string_view arg = context.args[i];
        std::vector<int32_t> numbers;
        bool directed = false;
        const bool block = arg.starts_with("block=");
        const bool link = arg.starts_with("link=");
        if ((!block && !link) || !MapNumbers(arg.substr(arg.find('=') + 1), numbers, directed) ||
            numbers.size() != (block ? 2u : 5u) || (block && directed) ||
            !InGrid(numbers[0], numbers[1]) || (link && !InGrid(numbers[2], numbers[3]))) {
            context.err << "bad option " << arg << " (block=C,R or link=FC,FR,LC,LR,LENGTH[,d])\n";
            return false;
        }
        if (block) {
            setup.flags.At(numbers[1] * PathMap::kColumns + numbers[0]) |= PathMap::kBlocked;
            continue;
        }
        setup.paths.push_back({static_cast<float>(numbers[4]), 1, -1});
        specs.push_back({static_cast<int32_t>(specs.size()), numbers[0], numbers[1], numbers[2],
                         numbers[3], &setup.paths.back(), static_cast<uint8_t>(directed)});
    }
    setup.map.SetSplineLinks(specs);
    return true;
}

// The map file and the options; false after an error message.
bool SetUpMap(const CommandContext& context, size_t points, MapSetup& setup,
              std::vector<int32_t>& numbers)
{
    LoadMapFile(context.args[0], setup);
    for (size_t i = 1; i <= points; ++i) {
        const std::optional<int32_t> number = MapNumber(context.args[i]);
        if (!number) {
            context.err << "not a number: " << context.args[i] << '\n';
            return false;
        }
        numbers.push_back(*number);
    }
    return ReadMapOptions(context, points + 1, setup);
}

// The 76 rows of the grid, one character per cell.
template <class CellChar> void PrintGridRows(std::ostream& out, CellChar cellChar)
{
    for (int32_t row = 0; row < PathMap::kRows; ++row) {
        std::string line;
        for (int32_t column = 0; column < PathMap::kColumns; ++column) {
            line += cellChar(column, row);
        }
        out << line << '\n';
    }
}

} // namespace

int RunMapDump(const CommandContext& context)
{
    MapSetup setup;
    LoadMapFile(context.args[0], setup);
    const MapFileInfo& info = setup.info;
    switch (info.form) {
    case MapFileInfo::Current:
        context.out << "current " << info.version << ' ' << info.width << ' ' << info.height
                    << '\n';
        break;
    case MapFileInfo::Old:
        context.out << "old " << info.width << ' ' << info.height << '\n';
        break;
    case MapFileInfo::Missing:
        context.out << "missing\n";
        break;
    case MapFileInfo::Damaged:
        context.out << "damaged " << info.reason << '\n';
        break;
    }
    PrintGridRows(context.out, [&](int32_t column, int32_t row) {
        return static_cast<char>('0' + setup.map.CellAt(column, row).value);
    });
    return 0;
}

int RunMapRoute(const CommandContext& context)
{
    MapSetup setup;
    std::vector<int32_t> at;
    if (!SetUpMap(context, 4, setup, at)) {
        return 2;
    }
    const IntPoint from = {at[0], at[1]};
    const IntPoint to = {at[2], at[3]};
    Array<RoutePoint> cells;
    if (!setup.map.FindPath(from, to, setup.flags.begin(), &cells, -1)) {
        context.out << "no route\n";
        return 1;
    }
    const NavCell& goal = setup.map.CellAt(setup.map.PointToCell(from));
    const bool oneCell =
        goal.column == setup.map.PointToCell(to).x && goal.row == setup.map.PointToCell(to).y;
    context.out << "cost " << (oneCell ? 0 : goal.cost) << "\ncells " << cells.Count() << '\n';
    for (const RoutePoint& cell : cells) {
        context.out << cell.x << ' ' << cell.y << ' ' << cell.kind << ' ' << cell.splineRef << '\n';
    }
    Array<RoutePoint> route;
    Game::LevelMap::RouteFrom(setup.map, setup.flags, from, to, route, -1);
    context.out << "route " << route.Count() << '\n';
    for (const RoutePoint& point : route) {
        context.out << point.x << ' ' << point.y << ' ' << point.kind << ' ' << point.splineRef
                    << '\n';
    }
    return 0;
}

int RunMapReach(const CommandContext& context)
{
    MapSetup setup;
    std::vector<int32_t> at;
    if (!SetUpMap(context, 2, setup, at)) {
        return 2;
    }
    constexpr uint8_t kReached = 2;
    const int32_t reached =
        Game::LevelMap::Fill(setup.map, setup.flags, {at[0], at[1]}, kReached, nullptr);
    context.out << "reached " << reached << '\n';
    PrintGridRows(context.out, [&](int32_t column, int32_t row) {
        return (setup.flags.At(row * PathMap::kColumns + column) & kReached) != 0 ? '#' : '.';
    });
    return 0;
}

} // namespace datatool

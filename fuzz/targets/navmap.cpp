#include "fuzz/support/FuzzTarget.h"

#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"

#include <memory>

// A navigation map file, loaded as a level's map is; then a route search
// across the grid and a flood fill from its middle, which read every cell.
KELVORS_FUZZ_TARGET(navmap)
{
    fuzz::EnterWorkspace();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile("data/images/levels/level_01.map", bytes);
    const std::unique_ptr<PathMap> map(
        PathMap::Load(String("Data\\images\\levels\\level_01.map"), 1024.0f, 768.0f));
    Array<RoutePoint> route;
    if (map->FindPath({5, 5}, {1018, 762}, nullptr, &route, -1)) {
        map->CellsToPoints(route, {1018, 762});
        map->SmoothRoute(nullptr, route);
    }
    Array<uint8_t> flags;
    flags.Resize(PathMap::kCellCount);
    Game::LevelMap::Fill(*map, flags, {512, 384}, 2, nullptr);
}

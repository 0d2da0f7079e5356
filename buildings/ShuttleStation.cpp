// STAND-IN until the ferry stations are built.
#include "buildings/ShuttleStation.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"

namespace Game {

bool ShuttleStation::TryBoard(const Handle& unit)
{
    if (passenger) {
        return false;
    }
    passenger = unit;
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    auto* map = level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
    if (map == nullptr) {
        return true;
    }
    for (const String* name : {&forwardPathName, &backPathName}) {
        if (const HandleOf<Spline> path = map->FindPathObject(*name)) {
            path->owner = unit.Index();
        }
        map->SetPathEnabled(*name, true);
    }
    map->Refresh(true, false);
    return true;
}

} // namespace Game

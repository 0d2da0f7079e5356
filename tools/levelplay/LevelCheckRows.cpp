#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "objects/MapObject.h"
#include "objects/ObjectsInfo.h"
#include "tools/levelplay/LevelChecks.h"

#include <set>
#include <string>

namespace levelplay {

namespace {

// The row's name in the cost table; empty for a copy an object keeps.
std::string RowName(const Game::ObjectInfo* row)
{
    for (const Game::ObjectsInfo::Kind& kind : Game::ObjectsInfo::Kinds()) {
        if (&(gGame->objectsInfo.*kind.row) == row) {
            return kind.name;
        }
    }
    return {};
}

} // namespace

void CheckCostRows(const Game::Level& level, LevelProblems& problems)
{
    std::set<const Game::ObjectInfo*> reported;
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::MapObject>(handle);
        if (object == nullptr) {
            continue;
        }
        const Game::ObjectInfo* rows[] = {object->actionInfo, object->upgradeInfo,
                                          object->canBurn ? object->burningInfo : nullptr};
        for (const Game::ObjectInfo* row : rows) {
            if (row != nullptr && row->PeopelsCost > 0 && row->TimeCost <= 0.0f &&
                reported.insert(row).second) {
                problems.Report("cost row \"" + RowName(row) + "\" of " + KindName(*object) +
                                " sends units to work with time_cost 0");
            }
        }
    }
}

} // namespace levelplay

/*
 * Walks a level's objects and reports the action, upgrade and burning cost rows that need units
 * but take no time.
 */
#include "flow/Level.h"
#include "objects/MapObject.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/LevelChecks.h"

#include <set>
#include <string>

namespace levelplay {

void CheckCostRows(const Game::Level& level, LevelProblems& problems)
{
    // Keyed by row address, so a row that several objects share is reported once, under the first
    // object's kind.
    std::set<const Game::ObjectInfo*> reported;
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::MapObject>(handle);
        if (object == nullptr) {
            continue;
        }
        const Game::ObjectInfo* rows[] = {object->actionInfo, object->upgradeInfo,
                                          object->canBurn ? object->burningInfo : nullptr};
        for (const Game::ObjectInfo* row : rows) {
            // The insert comes last, so only faulty rows enter the set; a row with PeopelsCost 0
            // and TimeCost 0 passes.
            if (row != nullptr && row->PeopelsCost > 0 && row->TimeCost <= 0.0f &&
                reported.insert(row).second) {
                problems.Report("cost row \"" + CostRowName(row) + "\" of " + KindName(*object) +
                                " sends units to work with time_cost 0");
            }
        }
    }
}

} // namespace levelplay

/*
 * Compares a level's goals with the objects placed in it and reports goals that cannot advance or
 * whose work would not count. The three checks do not depend on each other: each reads the level
 * and its row and writes only to the problem list. A goal's kind is its index in the row's Goals,
 * and all three treat a goal as used only when its amount is above zero.
 */
#include "flow/Level.h"
#include "gamedata/LevelsInfo.h"
#include "hud/GoalAdvancers.h"
#include "npcs/TreasureChest.h"
#include "npcs/TreasureKey.h"
#include "objects/MapObject.h"
#include "tools/levelplay/LevelChecks.h"

#include <optional>
#include <string>

namespace levelplay {

namespace {

bool HoldsGoal(const Game::LevelInfo& row, int32_t kind)
{
    // The range tests come first, so a kind outside the list, such as -1, answers false before At
    // is reached.
    return kind >= 0 && kind < row.Goals.Count() && row.Goals.At(kind).Amount > 0;
}

} // namespace

void CheckGoals(const Game::Level& level, const Game::LevelInfo& row, LevelProblems& problems)
{
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        if (!HoldsGoal(row, kind)) {
            continue;
        }
        bool served = false;
        for (const Handle& handle : level.objects) {
            const Game::GameObject* object = Game::ObjectOf(handle);
            // Once one object fits, the rest are no longer asked.
            served = served || (object != nullptr && Game::CanAdvanceGoal(kind, *object));
        }
        if (!served) {
            problems.Report("goal " + GoalName(kind) + " has no object that can advance it");
        }
        // Runs for an unserved goal too, so one goal can give several reports.
        for (const int32_t named : row.Goals.At(kind).Prerequisites) {
            if (!HoldsGoal(row, named)) {
                problems.Report("goal " + GoalName(kind) + " waits for goal " + GoalName(named) +
                                ", which the level does not use: it asks nothing");
            }
        }
    }
}

void CheckWaitingGoals(const Game::Level& level, const Game::LevelInfo& row, JobsKept kept,
                       LevelProblems& problems)
{
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        // kept is asked last, only about used goals that have prerequisites.
        if (!HoldsGoal(row, kind) || row.Goals.At(kind).Prerequisites.Count() == 0 || kept(kind)) {
            continue;
        }
        for (const Handle& handle : level.objects) {
            const auto* object = Game::ObjectAs<Game::MapObject>(handle);
            if (object != nullptr && object->selectable && Game::CanAdvanceGoal(kind, *object)) {
                problems.Report("goal " + GoalName(kind) + " waits for its group while " +
                                KindName(*object) +
                                " takes orders: a job done there first would be lost");
                // One report per goal: of three such objects, only the first in the level's order
                // is named.
                break;
            }
        }
    }
}

void CheckChestKeys(const Game::Level& level, const Game::LevelInfo& row, LevelProblems& problems)
{
    for (const Handle& handle : level.objects) {
        const auto* chest = Game::ObjectAs<Game::TreasureChest>(handle);
        if (chest == nullptr || chest->instanceDescriptor == nullptr) {
            continue;
        }
        for (const int32_t treasure : chest->instanceDescriptor->Treasures) {
            const std::optional<int32_t> key = Game::TreasureChest::KeyVariantOf(treasure);
            const int32_t goal = key ? Game::TreasureKey::GoalOf(*key) : -1;
            // Testing key first keeps the -1 of a keyless treasure from being reported.
            if (key && !HoldsGoal(row, goal)) {
                problems.Report(KindName(*chest) + ": its key counts towards goal " +
                                GoalName(goal) + ", which the level does not hold");
            }
        }
    }
}

} // namespace levelplay

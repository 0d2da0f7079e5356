#include "buildings/Tree.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "hud/GoalItem.h"
#include "npcs/ForestRestorator.h"
#include "objects/MapObject.h"
#include "obstacles/ForestFirePatch.h"
#include "scenarios/ForestFireManager.h"
#include "tools/levelplay/LevelChecks.h"

#include <set>
#include <string>

namespace levelplay {

namespace {

int32_t PlacedGroup(const Game::GameObject& object)
{
    return object.instanceDescriptor != nullptr ? object.instanceDescriptor->Order : -1;
}

// An object that lights the ground patches of its group as the level loads:
// one that burns from the start, or a tree placed burning.
bool LightsPatches(const Game::GameObject& object)
{
    const auto* burnable = dynamic_cast<const Game::MapObject*>(&object);
    const bool placedBurning =
        object.instanceDescriptor != nullptr && object.instanceDescriptor->Burning;
    return burnable != nullptr &&
           (burnable->burning || (placedBurning && dynamic_cast<const Game::Tree*>(&object)));
}

void CheckPlacedFires(const Game::Level& level, LevelProblems& problems)
{
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::MapObject>(handle);
        if (object != nullptr && object->instanceDescriptor != nullptr &&
            object->instanceDescriptor->Burning && !object->canBurn) {
            problems.Report(KindName(*object) + " is placed burning, but its kind cannot burn");
        }
    }
}

// The fire manager gathers the patches listed so far when the first fire
// lights one: a patch listed after that is never counted, and a patch listed
// after a fire of its group lit while none was gathered misses that fire.
void CheckPatches(const Game::Level& level, LevelProblems& problems)
{
    if (Game::ObjectAs<Game::ForestFireManager>(level.forestFire) == nullptr) {
        return;
    }
    bool anyPatch = false;
    bool gathered = false;
    std::set<int32_t> litGroups;
    for (const Handle& handle : level.objects) {
        const Game::GameObject* object = Game::ObjectOf(handle);
        if (object == nullptr) {
            continue;
        }
        const int32_t group = PlacedGroup(*object);
        if (Game::ObjectAs<Game::ForestFirePatch>(handle) != nullptr) {
            if (gathered || litGroups.count(group) > 0) {
                problems.Report(
                    "ground fire patch " + KindName(*object) + " (group " + std::to_string(group) +
                    ") comes after what burns in its group: the fire does not count it");
            }
            anyPatch = true;
        } else if (LightsPatches(*object)) {
            gathered = gathered || anyPatch;
            litGroups.insert(group);
        }
    }
}

// The groups a restorator heals: those of its trees, once the level's goals
// let a druid wake it. A restorator gathers its trees on its first update,
// which a loaded level has not run yet.
std::set<int32_t> HealedGroups(const Game::Level& level)
{
    std::set<int32_t> healed;
    for (const Handle& handle : level.objects) {
        auto* restorator = Game::ObjectAs<Game::ForestRestorator>(handle);
        const auto* goal =
            restorator != nullptr ? Game::ObjectAs<Game::GoalItem>(restorator->goalLink) : nullptr;
        if (goal == nullptr || goal->GetTarget() <= 0) {
            continue;
        }
        restorator->CollectTrees();
        for (const Handle& tree : restorator->treesInRange) {
            if (const Game::GameObject* object = Game::ObjectOf(tree)) {
                healed.insert(PlacedGroup(*object));
            }
        }
    }
    return healed;
}

// A patch glows while its group burns and only a restorator's healing dims
// it again: a group that can catch fire and that no restorator heals keeps
// its glow to the level's end.
void CheckUnhealedPatches(const Game::Level& level, LevelProblems& problems)
{
    if (Game::ObjectAs<Game::ForestFireManager>(level.forestFire) == nullptr) {
        return;
    }
    std::set<int32_t> burnable;
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::MapObject>(handle);
        if (object != nullptr && (object->canBurn || object->burning)) {
            burnable.insert(PlacedGroup(*object));
        }
    }
    const std::set<int32_t> healed = HealedGroups(level);
    for (const Handle& handle : level.objects) {
        const auto* patch = Game::ObjectAs<Game::ForestFirePatch>(handle);
        const int32_t group = patch != nullptr ? PlacedGroup(*patch) : -1;
        if (patch != nullptr && burnable.count(group) > 0 && healed.count(group) == 0) {
            problems.Report("ground fire patch " + KindName(*patch) + " (group " +
                            std::to_string(group) +
                            ") glows to the end: no forest restorator heals its group");
        }
    }
}

} // namespace

void CheckFire(const Game::Level& level, LevelProblems& problems)
{
    CheckPlacedFires(level, problems);
    CheckPatches(level, problems);
    CheckUnhealedPatches(level, problems);
}

} // namespace levelplay

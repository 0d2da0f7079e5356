// The link passes: which build places, road pits and quest flowers are free
// of what lies on them, by rectangle overlap; and goal 37, every build place used.
#include "buildings/BuildPlace.h"
#include "buildings/Tree.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "flow/LevelOverlap.h"
#include "gamedata/LevelInfo.h"
#include "gui/GUI.h"
#include "hud/GoalsPanel.h"
#include "npcs/QuestFlowers.h"
#include "obstacles/RoadObstacle.h"
#include "obstacles/SuperSpiderNest.h"

#include <initializer_list>

namespace Game {

namespace {

enum : int32_t {
    kRoadWoods = 8,
    kTree = 9,
    kBuildPlace = 14,
    kRoadPit = 20,
    kRoadPuddle = 21,
    kRoadThorns = 30,
    kQuestFlowers = 34,
    kBear = 52,
    kRoadSnow = 53,
    kRoadStone = 86,
    kSpider = 104,
    kSuperSpiderNest = 140,
};

int32_t TypeOf(const GameObject& object)
{
    return object.typeDescriptor != nullptr ? object.typeDescriptor->GetType() : 0;
}

bool IsOneOf(int32_t type, std::initializer_list<int32_t> types)
{
    for (int32_t t : types) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

// A tree that is still there (standing, falling or growing back) and a nest
// that is still there block; all else always.
bool MeetsBlockerConditions(const Handle& object)
{
    if (const auto* tree = ObjectAs<Tree>(object)) {
        return tree->present;
    }
    if (const auto* nest = ObjectAs<SuperSpiderNest>(object)) {
        return nest->alpha != 0.0f;
    }
    return true;
}

// Whether any other object of the kinds lies on the target; a blocker counts
// when its overlap has a width and a height (both), or a width or a height.
bool IsCovered(const Array<Handle>& objects, const Handle& target,
               std::initializer_list<int32_t> kinds, bool withConditions, bool needsBoth)
{
    const FloatRect place = TargetRect(*ObjectOf(target));
    bool covered = false;
    for (const Handle& other : objects) {
        const GameObject& blocker = *ObjectOf(other);
        if (other == target || !IsOneOf(TypeOf(blocker), kinds) ||
            (withConditions && !MeetsBlockerConditions(other))) {
            continue;
        }
        const FloatRect overlap = Overlap(BlockerRect(blocker), place);
        const bool touches = needsBoth ? overlap.width != 0.0f && overlap.height != 0.0f
                                       : overlap.width != 0.0f || overlap.height != 0.0f;
        // Every build place blocker is tested; the other passes stop at the first.
        covered = covered || touches;
        if (touches && !needsBoth) {
            break;
        }
    }
    return covered;
}

// Covered: hidden and at half fade at once; uncovered again: it blinks.
void SetShown(MapObject& target, bool& shown, float& fade, bool free)
{
    const bool was = shown;
    shown = free;
    if (!free) {
        fade = 0.5f;
    } else if (!was) {
        target.SetHighlighted(false);
    }
}

GoalsPanel* PanelOf(const Handle& hud)
{
    auto* gui = ObjectAs<GUI>(hud);
    return gui != nullptr ? gui->goalsPanel.Get() : nullptr;
}

} // namespace

void Level::LinkBuildPlaces()
{
    for (int32_t i = 0; i < objects.Count(); ++i) {
        const Handle& place = objects.At(i);
        if (TypeOf(*ObjectOf(place)) != kBuildPlace) {
            continue;
        }
        auto* buildPlace = ObjectAs<BuildPlace>(place);
        if (buildPlace != nullptr && !buildPlace->empty && !buildPlace->placedBroken) {
            continue;
        }
        const bool free = !IsCovered(objects, place,
                                     {kTree, kRoadPit, kRoadPuddle, kRoadSnow, kBear, kRoadStone,
                                      kSpider, kSuperSpiderNest, kRoadWoods},
                                     true, true);
        if (buildPlace != nullptr) {
            buildPlace->SetAvailable(free);
        }
    }
}

void Level::LinkRoadPits()
{
    // Only the road obstacles are cast; marking a pit leaves the list as it is.
    for (const int32_t at : roadObstacles.PlacesIn(objects)) {
        const Handle& pit = objects.At(at);
        auto* obstacle = ObjectAs<RoadObstacle>(pit);
        if (TypeOf(*obstacle) == kRoadPit) {
            SetShown(*obstacle, obstacle->shown, obstacle->fade,
                     !IsCovered(objects, pit, {kRoadWoods, kRoadSnow}, false, false));
        }
    }
}

void Level::LinkQuestFlowers()
{
    for (int32_t i = 0; i < objects.Count(); ++i) {
        const Handle& flowers = objects.At(i);
        auto* item = ObjectAs<QuestFlowers>(flowers);
        if (item != nullptr && TypeOf(*item) == kQuestFlowers) {
            SetShown(*item, item->uncovered, item->visibility,
                     !IsCovered(objects, flowers, {kTree, kRoadWoods, kRoadSnow, kRoadThorns}, true,
                                false));
        }
    }
}

void Level::RecountGoals()
{
    GoalsPanel* panel = PanelOf(hud);
    if (panel == nullptr) {
        return;
    }
    GoalItem& goal = *panel->GetGoal(GoalItem::kRestoreSettlementGoal);
    for (const Handle& object : objects) {
        const auto* place = ObjectAs<BuildPlace>(object);
        if (place != nullptr && (place->empty || place->placedBroken)) {
            goal.Reset();
            return;
        }
    }
    goal.AddProgress(goal.GetTarget(), Handle(ownIndex));
}

} // namespace Game

/*
 * Spreads fire among the trees and other burnable objects and keeps the fire goal in step. Objects
 * are registered through AddObject, each tree with its own timer. Update counts down the timers of
 * burning trees; at zero Spread picks neighbours that CanSpread allows and ignites them.
 * UpdateGoal then judges the goal by what still burns. StopFire ends all this for good, while the
 * patch references only shift the stages of the forest patches.
 */
#include "scenarios/ForestFireManager.h"

#include "buildings/BoatStation.h"
#include "buildings/Bridge.h"
#include "buildings/Tree.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "framework/render/Random.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "hud/ShopStepParts.h"
#include "objects/MapObject.h"
#include "obstacles/ForestFirePatch.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/RouteCheck.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Game {

namespace {

FloatPoint FireHotSpotOf(const GameObject& object)
{
    const FloatPoint offset = object.GetHotSpot();
    return {object.x + offset.x, object.y + offset.y};
}

bool InFireRange(const GameObject& source, const GameObject& target)
{
    const float range =
        source.instanceDescriptor != nullptr ? source.instanceDescriptor->Range : 0.0f;
    const FloatPoint from = FireHotSpotOf(source);
    const FloatPoint to = FireHotSpotOf(target);
    // Range acts as a diameter: with 200 a target up to and including 100 away is reached,
    // measured between hot spots. Without a descriptor the reach is 0.
    return std::hypot(to.x - from.x, to.y - from.y) <= range / 2.0f;
}

RouteSelection FireRouteSelection(const Level& level)
{
    RouteSelection who;
    for (const Handle& object : level.objects) {
        if (ObjectAs<Worker>(object) != nullptr) {
            who.workers.push_back(object);
        }
        if (ObjectAs<Druid>(object) != nullptr) {
            who.druids.push_back(object);
        }
        // Minus one is the resting value of the work timer, so anything else counts as busy.
        if (const auto* busy = ObjectAs<MapObject>(object); busy && busy->workProgress != -1.0f) {
            who.busy.push_back(object);
        }
    }
    return who;
}

} // namespace

ForestFireManager::ForestFireManager(float fireTransition) : spreadDelay(fireTransition) {}

float ForestFireManager::NextSpreadTime() const
{
    return (1.0f + Random::Float(0.2f, 0.2f)) * spreadDelay;
}

void ForestFireManager::AddObject(const Handle& object)
{
    if (const auto* tree = ObjectAs<Tree>(object);
        tree && tree->canBurn && trees.IndexOf(object) < 0) {
        trees.Add(object);
        // The timer for trees[i] is spreadTimers[i], so both lists must grow and shrink together.
        // The IndexOf test keeps a tree added twice from getting a second timer.
        spreadTimers.Add(NextSpreadTime());
    }
    if (const auto* burnable = ObjectAs<MapObject>(object);
        burnable && burnable->canBurn && burnables.IndexOf(object) < 0) {
        burnables.Add(object);
    }
}

void ForestFireManager::RemoveObject(const Handle& object)
{
    if (const int32_t at = trees.IndexOf(object); at >= 0) {
        trees.RemoveAt(at);
        spreadTimers.RemoveAt(at);
    }
    if (const int32_t at = burnables.IndexOf(object); at >= 0) {
        burnables.RemoveAt(at);
    }
}

void ForestFireManager::AddPatchRef(int32_t order)
{
    const Level* level = Level::Current();
    // The patches are gathered on the first reference, not at creation, and kept until Unlink. A
    // release before that finds an empty list and changes nothing.
    if (patches.Count() == 0 && level != nullptr) {
        for (const Handle& object : level->objects) {
            if (ObjectAs<ForestFirePatch>(object) != nullptr) {
                patches.Add(object);
            }
        }
    }
    StepPatches(order, 1);
}

void ForestFireManager::ReleasePatchRef(int32_t order)
{
    StepPatches(order, -1);
}

void ForestFireManager::StepPatches(int32_t order, int32_t step)
{
    for (const Handle& handle : patches) {
        auto* patch = ObjectAs<ForestFirePatch>(handle);
        if (patch->instanceDescriptor != nullptr && patch->instanceDescriptor->Order == order) {
            patch->stage += step;
        }
    }
}

void ForestFireManager::Unlink()
{
    trees.Clear();
    spreadTimers.Clear();
    burnables.Clear();
    patches.Clear();
}

void ForestFireManager::StopFire()
{
    // Update returns early from now on, so the goal has to be advanced here as well.
    stopped = true;
    // Only what is on fire: the others keep their own actions (a bridge to
    // mend, a tree to chop), which the goals may still need.
    for (const Array<Handle>* list : {&trees, &burnables}) {
        for (const Handle& object : *list) {
            if (auto* burnable = ObjectAs<MapObject>(object); burnable && burnable->IsOnFire()) {
                burnable->burning = false;
                burnable->extinguishing = true;
                burnable->selectable = false;
            }
        }
    }
    if (const Level* level = Level::Current()) {
        GoalsPanel::OfCurrentLevel().GetGoal(kFireOutGoal)->AddProgress(1, level->mainBuilding);
    }
}

bool ForestFireManager::KeepsRoutesOpen(Level& level, MapObject& target)
{
    const RouteSelection who = FireRouteSelection(level);
    const int32_t footprint = target.outlineIndex;
    // Tries out the level as if the target were gone: its footprint is taken away, the routes are
    // tested, and the footprint is put back whatever the answer.
    target.outlineIndex = 0;
    static bool homeLogged = false;
    const bool open = RoutesStayOpen(level, who, homeLogged);
    target.outlineIndex = footprint;
    // The test left the walk grid without the target, so it is rebuilt from the restored
    // footprint.
    ObjectAs<LevelMap>(level.levelMap)->Refresh(true, true);
    return open;
}

bool ForestFireManager::CanSpread(Handle source, Handle target)
{
    Level* level = Level::Current();
    const GameObject* from = ObjectOf(source);
    auto* to = ObjectAs<MapObject>(target);
    if (level == nullptr || from == nullptr || to == nullptr) {
        return false;
    }
    // Spares what is being worked on, already burning or burnt, and the main building in every
    // case.
    if (to->workProgress >= 0.0f || to->IsOnFire() || to->burnt || target == level->mainBuilding) {
        return false;
    }
    if (level->completed || LevelShopShown()) {
        return false;
    }
    // The cheap range test first: the route test refreshes the walk grid twice.
    if (!InFireRange(*from, *to)) {
        return false;
    }
    // Bridges and boat stations carry routes, so they may burn only if the level stays passable
    // without them. Other targets skip the costly test.
    const bool cutsOff =
        ObjectAs<Bridge>(target) != nullptr || ObjectAs<BoatStation>(target) != nullptr;
    return !cutsOff || KeepsRoutesOpen(*level, *to);
}

void ForestFireManager::Spread(int32_t tree)
{
    // Restarted first, since the leftover candidates are taken off this new value below.
    spreadTimers.At(tree) = NextSpreadTime();
    const Handle source = trees.At(tree);
    std::vector<Handle> candidates;
    for (const Handle& other : trees) {
        if (other != source && ObjectAs<Tree>(other)->present && CanSpread(source, other)) {
            candidates.push_back(other);
        }
    }
    // Lights at most two trees, drawn at random; erasing the picked one keeps it from being drawn
    // twice.
    for (int32_t picked = 0; picked < 2 && !candidates.empty(); ++picked) {
        const int32_t at = Random::Int(0, static_cast<int32_t>(candidates.size()) - 1);
        ObjectAs<MapObject>(candidates[at])->Ignite();
        candidates.erase(candidates.begin() + at);
    }
    // Each candidate left over shortens the next wait by one second, so fire moves faster through
    // dense forest. Five candidates leave three, turning a wait of 12 into 9. A result of zero or
    // less makes the tree spread again on the next Update.
    spreadTimers.At(tree) -= static_cast<float>(candidates.size());
    for (const Handle& object : burnables) {
        // There is no limit of two here: every burnable that passes is lit, each tested just
        // before its own turn.
        if (CanSpread(source, object)) {
            ObjectAs<MapObject>(object)->Ignite();
        }
    }
}

bool ForestFireManager::AnythingBurns() const
{
    const auto onFire = [](const Handle& object) {
        return ObjectAs<MapObject>(object)->IsOnFire();
    };
    return std::any_of(trees.begin(), trees.end(), onFire) ||
           std::any_of(burnables.begin(), burnables.end(), onFire);
}

void ForestFireManager::UpdateGoal()
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    GoalItem& goal = *GoalsPanel::OfCurrentLevel().GetGoal(kFireOutGoal);
    // Progress is taken back as long as something burns, so the goal is met only in a frame
    // without fire. The completed test keeps later frames from adding more.
    if (AnythingBurns()) {
        goal.Reset();
    } else if (!goal.completed) {
        goal.AddProgress(1, level->mainBuilding);
    }
}

void ForestFireManager::Update(float dt)
{
    if (stopped) {
        return;
    }
    for (int32_t i = 0; i < trees.Count(); ++i) {
        // A tree that is not on fire keeps its remaining time untouched.
        if (!ObjectAs<MapObject>(trees.At(i))->IsOnFire()) {
            continue;
        }
        spreadTimers.At(i) -= dt;
        if (spreadTimers.At(i) <= 0.0f) {
            Spread(i);
        }
    }
    // Comes after the loop so that fires lit in this frame count too.
    UpdateGoal();
}

} // namespace Game

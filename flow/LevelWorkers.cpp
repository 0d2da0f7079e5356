// The choice of the units a queued job gets: nearest first, one pass per
// unit wanted.
#include "buildings/DruidHut.h"
#include "buildings/MainBuilding.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "hud/LevelCompletedManager.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Worker.h"

namespace Game {

namespace {

// The search accepts only shorter routes, so one of this length or more is never chosen.
constexpr float kFarthestChoice = 999999.0f;

bool IsFreeUnit(const Handle& unit)
{
    const auto* human = ObjectAs<Human>(unit);
    return human != nullptr && !human->busy;
}

// The candidate with the shortest route to any work point; -1 for none.
int32_t NearestCandidate(const Array<Handle>& candidates, const GameObject& target)
{
    const ObjectEditor* type = target.typeDescriptor;
    if (type == nullptr) {
        return -1;
    }
    // The position is cut to whole units before the work points' offsets are added.
    const auto left = static_cast<int32_t>(target.x);
    const auto top = static_cast<int32_t>(target.y);
    float best = kFarthestChoice;
    int32_t chosen = -1;
    for (int32_t i = 0; i < candidates.Count(); ++i) {
        for (const DescriptorPoint& work : type->WorkerPoints) {
            float length = 0.0f;
            // Each candidate is measured to each work point, so six candidates and four points
            // cost 24 route searches in one pass. On equal lengths the earlier candidate stays
            // chosen.
            if (Level::MeasureRoute(candidates.At(i), {left + work.X, top + work.Y}, length) &&
                length < best) {
                best = length;
                chosen = i;
            }
        }
    }
    return chosen;
}

// Every pass moves the nearest candidate over to chosen, so later passes choose among the rest.
// The results are appended to what chosen already holds, and there may be fewer than count when
// candidates run out or none has a route.
void ChooseNearest(Array<Handle>& candidates, int32_t count, Array<Handle>& chosen,
                   const Handle& target)
{
    const GameObject* object = ObjectOf(target);
    if (object == nullptr) {
        return;
    }
    for (int32_t pass = 0; pass < count; ++pass) {
        const int32_t nearest = NearestCandidate(candidates, *object);
        if (nearest >= 0) {
            chosen.Add(candidates.At(nearest));
            candidates.RemoveAt(nearest);
        }
    }
}

} // namespace

// Measures on the current level's map. The length is 0 after a failure, so callers must go by the
// returned flag or an unreachable unit would look like the nearest.
bool Level::MeasureRoute(const Handle& unit, IntPoint target, float& length)
{
    length = 0.0f;
    const Level* level = Current();
    auto* map = level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
    const auto* walker = ObjectAs<ActiveObject>(unit);
    Array<RoutePoint> route;
    if (map == nullptr || walker == nullptr || !map->FindRoute(unit, target, route, false)) {
        return false;
    }
    length = walker->GetRouteLength(route);
    return true;
}

bool Level::EndSequenceStarted() const
{
    const auto* end = ObjectAs<LevelCompletedManager>(completedManager);
    return end != nullptr && end->started;
}

void Level::ChooseWorkersForTask(int32_t count, Array<Handle>& chosen, Handle target)
{
    const auto* building = ObjectAs<MainBuilding>(mainBuilding);
    if (building == nullptr) {
        return;
    }
    Array<Handle> candidates;
    // Once the end sequence has started, free workers are sought among all the level's objects
    // instead of in the main building's list. The building must still exist in either case.
    if (EndSequenceStarted()) {
        for (const Handle& object : objects) {
            if (ObjectAs<Worker>(object) != nullptr && IsFreeUnit(object)) {
                candidates.Add(object);
            }
        }
    } else {
        for (const Handle& worker : building->workers) {
            if (IsFreeUnit(worker)) {
                candidates.Add(worker);
            }
        }
    }
    ChooseNearest(candidates, count, chosen, target);
}

// Each hut offers its one druid, so the entries of druidHuts must resolve to a DruidHut.
void Level::ChooseDruidsForTask(int32_t count, Array<Handle>& chosen, Handle target)
{
    Array<Handle> candidates;
    for (const Handle& hut : druidHuts) {
        const Handle druid = ObjectAs<DruidHut>(hut)->druid;
        if (IsFreeUnit(druid)) {
            candidates.Add(druid);
        }
    }
    ChooseNearest(candidates, count, chosen, target);
}

} // namespace Game

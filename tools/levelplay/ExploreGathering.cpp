// The free units gather, clear the way and tend the fields, from each source
// in turn, first from those of what a goal asks to be held.

#include "buildings/BuildingObject.h"
#include "flow/Level.h"
#include "objects/MapObject.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/TraceObserver.h"

namespace levelplay {

// A click of the player's own on a building the replay's next job clicks (a
// mill's wood collected), or a gathering from the source it works (a net
// emptied), is that job: the replay's click would only repeat it, or wait for
// the player's own to end.
void OrderPlayer::GatherClick(const std::string& name, Game::Level& level, uint32_t timeMs,
                              bool anyObject)
{
    const Job job = ClickJob(name);
    const int32_t like = anyObject ? FirstPendingAs(job) : PendingLike(job);
    const bool next = !m_pending.empty() && like == m_pending.front().job;
    StartJob(job, Source::Gather, next ? like : -1, level, timeMs);
}

// Whether a click of the player's own refused waits before it is tried again.
bool OrderPlayer::Waits(const std::string& name, uint32_t timeMs)
{
    return m_gatherRetry[name].atMs > timeMs;
}

// Any object on the level that yields a resource, stands in the way or is a
// field a goal waits on and takes a click: first those that yield what the
// replay's next job was refused for, then those that yield what a goal asks
// to be held.
bool OrderPlayer::Gather(Game::Level& level, uint32_t timeMs)
{
    if (!QueuedJobs(level).empty()) {
        return false;
    }
    const StockBits lacked =
        !m_pending.empty() && m_pending.front().refusals > 0 ? m_pending.front().lacks : 0;
    const StockBits wanted = GoalStock(OpenGoals(level));
    return (lacked != 0 && GatherFrom(level, timeMs, lacked)) ||
           (wanted != 0 && GatherFrom(level, timeMs, wanted)) || GatherFrom(level, timeMs, 0);
}

// From the sources of the wanted resources; for none wanted, from any: the
// one gathered least lately, so that every source has its turn (a boulder
// not only the bushes that keep growing back).
bool OrderPlayer::GatherFrom(Game::Level& level, uint32_t timeMs, StockBits wanted)
{
    std::string chosen;
    uint32_t chosenMs = 0;
    for (const Handle& entry : level.objects) {
        auto* object = Game::ObjectAs<Game::MapObject>(entry);
        // A building's click upgrades it unless it has goods to collect.
        if (object == nullptr || !object->selectable || !object->reachable ||
            object->workProgress >= 0.0f || IsMainBuilding(*object) ||
            !(YieldsResources(*object) || IsObstacle(*object) || FieldToTend(*object)) ||
            (dynamic_cast<Game::BuildingObject*>(object) != nullptr && !object->InCollectMode()) ||
            (wanted != 0 &&
             !(YieldsResources(*object) && (YieldsOf(object->actionInfo) & wanted) != 0))) {
            continue;
        }
        const std::string name = m_observer.NameOf(*object);
        if (name.empty() || Waits(name, timeMs) || !PicksItself(level, *object)) {
            continue;
        }
        const auto last = m_lastGathered.find(name);
        const uint32_t lastMs = last != m_lastGathered.end() ? last->second : 0;
        if (chosen.empty() || lastMs < chosenMs) {
            chosen = name;
            chosenMs = lastMs;
        }
    }
    if (chosen.empty()) {
        return false;
    }
    m_lastGathered[chosen] = timeMs;
    GatherClick(chosen, level, timeMs, true);
    return true;
}

} // namespace levelplay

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
// mill's wood collected) is that job: the replay's click would only repeat it.
void OrderPlayer::GatherClick(const std::string& name, Game::Level& level, uint32_t timeMs)
{
    const Job job = ClickJob(name);
    const int32_t like = PendingLike(job);
    const bool next = !m_pending.empty() && like == m_pending.front().job;
    StartJob(job, Source::Gather, next ? like : -1, level, timeMs);
}

// Whether a click of the player's own refused waits before it is tried again.
bool OrderPlayer::Waits(const std::string& name, uint32_t timeMs)
{
    return m_gatherRetry[name].atMs > timeMs;
}

// Any object on the level that yields a resource, stands in the way or is a
// field a goal waits on and takes a click, first those that yield what a goal
// asks to be held.
bool OrderPlayer::Gather(Game::Level& level, uint32_t timeMs)
{
    if (!QueuedJobs(level).empty()) {
        return false;
    }
    const std::vector<OpenGoal> open = OpenGoals(level);
    return GatherFrom(level, timeMs, &open) || GatherFrom(level, timeMs, nullptr);
}

// From the sources of what the goals ask for, when given; else from any: the
// one gathered least lately, so that every source has its turn (a boulder
// not only the bushes that keep growing back).
bool OrderPlayer::GatherFrom(Game::Level& level, uint32_t timeMs,
                             const std::vector<OpenGoal>* wanted)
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
            (wanted != nullptr && !(YieldsResources(*object) && YieldsWanted(*object, *wanted)))) {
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
    GatherClick(chosen, level, timeMs);
    return true;
}

} // namespace levelplay

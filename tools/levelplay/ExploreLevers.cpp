// Levers as a player handles them: one let go when every settler holds one
// and work waits, pulled again in the replay's turn, and one at rest pulled
// when the settlers are shut out.

#include "flow/Level.h"
#include "npcs/DoorLever.h"
#include "objects/MapObject.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>

namespace levelplay {

// A player whose every settler holds a lever lets one go for the work that
// waits.
bool OrderPlayer::LetGoOfLever(Game::Level& level, uint32_t timeMs)
{
    if (level.CountWorkersOffLevers() > 0) {
        return false;
    }
    // Not the one pulled last, when another is held: that one was pulled for
    // the work that waits.
    std::string chosen;
    int32_t held = 0;
    for (const Handle& entry : level.objects) {
        auto* lever = Game::ObjectAs<Game::DoorLever>(entry);
        const std::string name = lever != nullptr ? m_observer.NameOf(*lever) : std::string();
        if (lever == nullptr || Game::ObjectOf(lever->holder) == nullptr || name.empty()) {
            continue;
        }
        ++held;
        if (chosen.empty() || chosen == m_pulledLast) {
            chosen = name;
        }
    }
    // Held at once as the levers' goal asks: it counts them on its next look.
    const std::vector<OpenGoal> open = OpenGoals(level);
    if (chosen.empty() || std::ranges::any_of(open, [&](const OpenGoal& goal) {
            return goal.kind == Game::DoorLever::kUseLeverGoal && goal.target <= held;
        })) {
        return false;
    }
    GatherClick(chosen, level, timeMs);
    PullAgainLater(chosen, timeMs);
    // The settler let go for the job that waits: it is given next.
    m_pending.front().retryAtMs = 0;
    return true;
}

// Whether the lever of that name is at rest: nobody holds it or walks to.
bool OrderPlayer::LetGo(const Game::Level& level, const std::string& name) const
{
    const auto* lever = dynamic_cast<const Game::DoorLever*>(m_observer.Find(name));
    return lever != nullptr && Game::ObjectOf(lever->holder) == nullptr &&
           JobsFor(QueuedJobs(level), lever->ownIndex) == 0;
}

// Whether the replay's job is for an object the settlers cannot reach.
bool OrderPlayer::OutOfReach(int32_t job) const
{
    const auto* object = MapObjectOf(m_observer.Find(m_plan.jobs[static_cast<size_t>(job)].target));
    return object != nullptr && !object->reachable;
}

// A player whose settlers are shut out (a gate closed behind them) pulls a
// lever again.
bool OrderPlayer::PullLeverAtRest(Game::Level& level, uint32_t timeMs)
{
    for (const Handle& entry : level.objects) {
        const auto* lever = Game::ObjectAs<Game::DoorLever>(entry);
        const std::string name = lever != nullptr ? m_observer.NameOf(*lever) : std::string();
        if (name.empty() || !LetGo(level, name) || !lever->selectable || Waits(name, timeMs)) {
            continue;
        }
        GatherClick(name, level, timeMs);
        return true;
    }
    return false;
}

// The replay's pull of a lever let go is given again in its turn, unless that
// turn is past, and not at once: the settler let go for other work.
void OrderPlayer::PullAgainLater(const std::string& lever, uint32_t timeMs)
{
    const auto pull = std::find_if(m_plan.jobs.begin() + std::max(m_headJob, 0), m_plan.jobs.end(),
                                   [&](const Job& job) { return job.target == lever; });
    if (pull == m_plan.jobs.end()) {
        return;
    }
    GiveInTurn(static_cast<int32_t>(pull - m_plan.jobs.begin()), timeMs + kStuckMs);
}

} // namespace levelplay

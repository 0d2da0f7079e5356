// The order's prefix, then the replay's jobs in their turn: each waits for
// the replay's pause before it, is tried again while refused, and once it has
// been refused long the later ones are tried too.

#include "buildings/BuildingObject.h"
#include "buildings/StagedCrossing.h"
#include "flow/Level.h"
#include "npcs/DoorLever.h"
#include "npcs/NPC.h"
#include "npcs/Trader.h"
#include "objects/MapObject.h"
#include "scenarios/TicTacToeCell.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/people/Worker.h"

#include <algorithm>

namespace levelplay {

namespace {

// A replay's gathering refused this often is dropped.
constexpr uint32_t kGatheringRefusals = 3;

} // namespace

bool OrderPlayer::NextPrefix(Game::Level& level, uint32_t timeMs)
{
    if (m_prefixNext >= m_prefix.size()) {
        FinishPrefix(timeMs);
        return false;
    }
    const PrefixEntry& entry = m_prefix[m_prefixNext++];
    StartJob(entry.job, Source::Prefix,
             entry.replayJob >= 0 ? entry.replayJob : PendingLike(entry.job), level, timeMs);
    m_nextDecisionMs = m_inFlight->judgeAtMs + entry.waitMs;
    return true;
}

// A click of the explorer's own on a building, a talker or a purchase, that
// the replay gives too stands for the replay's first such job still to come
// (the hall upgraded at once, the priest talked to): it spends as it is
// taken, and a talk is had once. Another object's job may still be dropped
// once queued, so the replay's own stays.
int32_t OrderPlayer::PendingLike(const Job& job) const
{
    const Game::GameObject* target = m_observer.Find(job.target);
    if (dynamic_cast<const Game::BuildingObject*>(target) == nullptr &&
        dynamic_cast<const Game::NPC*>(target) == nullptr && ShopItemOf(job).empty()) {
        return -1;
    }
    const std::string label = job.Label();
    const auto like = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& pending) {
        return m_plan.jobs[static_cast<size_t>(pending.job)].Label() == label;
    });
    return like != m_pending.end() ? like->job : -1;
}

// A click on an object at work ends that work (a lever let go): it waits
// until the jobs given before it have begun, as they had in the replay.
bool OrderPlayer::Ready(const Game::Level& level, const Job& job) const
{
    const auto* object = MapObjectOf(m_observer.Find(job.target));
    if (object == nullptr || object->workProgress < 0.0f) {
        return true;
    }
    for (const QueuedJob& queued : QueuedJobs(level)) {
        const auto* target = Game::ObjectAs<Game::MapObject>(Handle(queued.target, true));
        if (target != nullptr && target->workProgress == 0.0f) {
            return false;
        }
    }
    // Nor while a lever is still being pulled: both held at once may be
    // what the level asks.
    for (const Handle& entry : level.objects) {
        const auto* lever = Game::ObjectAs<Game::DoorLever>(entry);
        const auto* holder =
            lever != nullptr ? Game::ObjectAs<Game::Worker>(lever->holder) : nullptr;
        if (holder != nullptr && !holder->held) {
            return false;
        }
    }
    return true;
}

// Once the replay's jobs are given and the level still runs, or while the
// player is stuck, a click that went to another stage of its object (a field
// watered, not yet harvested) or whose work came undone (an alchemy that
// failed) is given again: the replay's clicks done on objects that still take
// one, other than buildings, levers and traders, whose clicks spend or undo.
// Whether any was.
bool OrderPlayer::RequeueUnfinished()
{
    std::set<std::string> given;
    for (const Pending& pending : m_pending) {
        given.insert(m_plan.jobs[static_cast<size_t>(pending.job)].target);
    }
    const size_t before = m_pending.size();
    for (size_t i = 0; i < m_plan.jobs.size(); ++i) {
        const Job& job = m_plan.jobs[i];
        const auto* object = MapObjectOf(m_observer.Find(job.target));
        if (job.steps.size() != 1 || job.steps.front().kind != JobStepKind::ClickObject ||
            object == nullptr || !object->selectable || object->workProgress >= 0.0f ||
            IsGathering(*object) || dynamic_cast<const Game::BuildingObject*>(object) != nullptr ||
            dynamic_cast<const Game::DoorLever*>(object) != nullptr ||
            dynamic_cast<const Game::Trader*>(object) != nullptr ||
            !given.insert(job.target).second || !m_givenAgain.insert(i).second) {
            continue;
        }
        m_pending.push_back({static_cast<int32_t>(i), 0, 0});
    }
    return m_pending.size() > before;
}

uint32_t OrderPlayer::ReplayGap(int32_t job) const
{
    if (job <= 0) {
        return 0;
    }
    const uint32_t at = m_plan.jobs[static_cast<size_t>(job)].replayMs;
    const uint32_t before = m_plan.jobs[static_cast<size_t>(job - 1)].replayMs;
    return at > before ? at - before : 0;
}

// A job on an object that is gone, or finished out of the replay's turn, has
// nothing left to do. The match's cells are played as the board stands, not
// as the replay found it. A gathering that keeps being refused (a tree felled
// before its turn) is left to the gathering the player does anyway; a
// field's clicks sow and harvest in their turn.
void OrderPlayer::DropDone()
{
    std::erase_if(m_pending, [&](const Pending& pending) {
        const std::string& target = m_plan.jobs[static_cast<size_t>(pending.job)].target;
        Game::GameObject* object = m_observer.Find(target);
        const auto* source = MapObjectOf(object);
        return (!target.empty() && m_observer.Knows(target) && object == nullptr) ||
               dynamic_cast<Game::TicTacToeCell*>(object) != nullptr || Finished(object) ||
               (((source != nullptr && IsGathering(*source) && !IsField(*source)) ||
                 m_givenAgain.count(static_cast<size_t>(pending.job)) != 0) &&
                pending.refusals >= kGatheringRefusals);
    });
}

bool OrderPlayer::NextReplayJob(Game::Level& level, uint32_t timeMs)
{
    DropDone();
    if (m_pending.empty() && !RequeueUnfinished()) {
        return false;
    }
    if (m_pending.front().job != m_headJob) {
        m_headJob = m_pending.front().job;
        m_headSinceMs = std::max(timeMs, m_lastTakenMs + ReplayGap(m_headJob));
    }
    // A job that waits for the jobs before it to begin keeps the replay's
    // time after that.
    if (!Ready(level, m_plan.jobs[static_cast<size_t>(m_headJob)])) {
        m_headSinceMs = std::max(m_headSinceMs, timeMs + ReplayGap(m_headJob));
        return false;
    }
    if (timeMs < m_headSinceMs) {
        return false;
    }
    if (ClearPlaceFor(m_pending.front(), level, timeMs) ||
        (m_pending.front().refusals > 0 && OutOfReach(m_headJob) &&
         PullLeverAtRest(level, timeMs))) {
        return true;
    }
    // The replay's order holds while its next job is refused for a while:
    // later jobs may rely on it (a lever is let go once the other is held).
    const bool stuck = timeMs - m_headSinceMs >= kStuckMs;
    // A player stuck whose every settler holds a lever lets one go first: the
    // jobs he tries again want a settler.
    if (stuck && m_pending.front().refusals > 0 && LetGoOfLever(level, timeMs)) {
        return true;
    }
    if (stuck) {
        RequeueUnfinished();
    }
    // A player stuck pulls down a building that stands where a later
    // purchase goes, for what it gives back.
    for (const Pending& pending : m_pending) {
        if (stuck && ClearPlaceFor(pending, level, timeMs)) {
            return true;
        }
    }
    return GiveFirstDue(level, timeMs, stuck);
}

// The replay's next job when its retry is due; while stuck, the first later
// one whose retry is. A player stuck gathers before he tries again a later
// job refused: later jobs may spend what the next needs. One not tried yet he
// tries.
bool OrderPlayer::GiveFirstDue(Game::Level& level, uint32_t timeMs, bool stuck)
{
    const bool saving = SavingForPutUp(level);
    for (const Pending& pending : m_pending) {
        if ((&pending != &m_pending.front() && SavesUpFor(pending)) ||
            (saving && Spends(m_plan.jobs[static_cast<size_t>(pending.job)]))) {
            continue;
        }
        if (pending.retryAtMs <= timeMs) {
            if (&pending != &m_pending.front() && pending.refusals > 0 && Gather(level, timeMs)) {
                return true;
            }
            if (!ClearPlaceFor(pending, level, timeMs)) {
                StartJob(m_plan.jobs[static_cast<size_t>(pending.job)], Source::Replay, pending.job,
                         level, timeMs);
            }
            return true;
        }
        if (!stuck) {
            return false;
        }
    }
    return false;
}

// A player saving up for a purchase refused before it (the mill his wood is
// for) lays no crossing and buys nothing else meanwhile.
bool OrderPlayer::SavesUpFor(const Pending& later) const
{
    const Job& job = m_plan.jobs[static_cast<size_t>(later.job)];
    if (ShopItemOf(job).empty() &&
        dynamic_cast<const Game::StagedCrossing*>(m_observer.Find(job.target)) == nullptr) {
        return false;
    }
    return std::any_of(m_pending.data(), &later, [&](const Pending& earlier) {
        return earlier.refusals > 0 &&
               !ShopItemOf(m_plan.jobs[static_cast<size_t>(earlier.job)]).empty();
    });
}

} // namespace levelplay

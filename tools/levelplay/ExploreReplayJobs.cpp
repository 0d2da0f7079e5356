// The order's prefix, then the replay's jobs in their turn: each waits for
// the replay's pause before it, is tried again while refused, and once it has
// been refused long the later ones are tried too.

#include "buildings/BuildingEvents.h"
#include "buildings/BuildingObject.h"
#include "buildings/StagedCrossing.h"
#include "flow/Level.h"
#include "hud/ShopDialog.h"
#include "npcs/DoorLever.h"
#include "npcs/NPC.h"
#include "npcs/Trader.h"
#include "objects/CostGroups.h"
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
    StartJob(entry.job, Source::Prefix, StandsFor(entry), level, timeMs);
    m_nextDecisionMs = m_inFlight->judgeAtMs + entry.waitMs;
    return true;
}

// The replay's job that a job out of turn does when the level takes it. One
// of the replay's drawn out of turn does what the first like it still to come
// does: a talker's first talk, not the one the replay has later.
int32_t OrderPlayer::StandsFor(const PrefixEntry& entry) const
{
    if (entry.replayJob < 0) {
        return PendingLike(entry.job);
    }
    const int32_t first = FirstPendingAs(entry.job);
    return first >= 0 ? first : entry.replayJob;
}

// The first of the replay's jobs still to come with the job's label; -1 for none.
int32_t OrderPlayer::FirstPendingAs(const Job& job) const
{
    const std::string label = job.Label();
    const auto like = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& pending) {
        return m_plan.jobs[static_cast<size_t>(pending.job)].Label() == label;
    });
    return like != m_pending.end() ? like->job : -1;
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
    return FirstPendingAs(job);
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
        m_pending.push_back({static_cast<int32_t>(i), 0, 0, 0, false});
    }
    return m_pending.size() > before;
}

// A goal that goes back (a potion spoilt before it was finished) undid work
// the clicks given again may have done: they may be given again once more.
void OrderPlayer::NoteWorkUndone(Game::Level& level)
{
    for (const OpenGoal& goal : GoalsInUse(level)) {
        int32_t& most = m_goalsDone[goal.kind];
        if (goal.done < most) {
            m_givenAgain.clear();
        }
        most = std::max(most, goal.done);
    }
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
        if ((!target.empty() && m_observer.Knows(target) && object == nullptr) ||
            dynamic_cast<Game::TicTacToeCell*>(object) != nullptr || Finished(object)) {
            return true;
        }
        const bool refused = ((source != nullptr && IsGathering(*source) && !IsField(*source)) ||
                              m_givenAgain.count(static_cast<size_t>(pending.job)) != 0) &&
                             pending.refusals >= kGatheringRefusals;
        if (refused && (pending.lacks != 0 || pending.lackedSettlers)) {
            m_dropped.push_back(pending);
        }
        return refused;
    });
}

// A job dropped for want of stock or settlers comes back, in its turn among
// the others, once its object has them.
void OrderPlayer::TakeBackDropped()
{
    std::erase_if(m_dropped, [&](const Pending& dropped) {
        const auto* object =
            MapObjectOf(m_observer.Find(m_plan.jobs[static_cast<size_t>(dropped.job)].target));
        if (object == nullptr || !object->selectable || object->workProgress >= 0.0f ||
            !object->affordable || !object->hasFreeUnits) {
            return false;
        }
        GiveInTurn(dropped.job, 0);
        return true;
    });
}

// A bonus the replay presses, pressed out of turn, that has run out is pressed
// again in the replay's turn while a later job of the replay is still to
// come: that job may want what the bonus gives (a second settler for a gate).
void OrderPlayer::PressRunOutBonusesAgain(const Game::Level& level)
{
    const uint32_t on = BonusesOn(level);
    std::erase_if(m_bonusesOutOfTurn, [&](const BonusPressed& pressed) {
        if ((on & pressed.bonuses) != 0) {
            return false;
        }
        if (std::ranges::any_of(
                m_pending, [&](const Pending& pending) { return pending.job > pressed.job; })) {
            GiveInTurn(pressed.job, 0);
        }
        return true;
    });
}

// The replay's job is given again, among those still to give in its turn,
// unless it is there already.
void OrderPlayer::GiveInTurn(int32_t job, uint32_t retryAtMs)
{
    const auto at =
        std::ranges::find_if(m_pending, [&](const Pending& pending) { return pending.job >= job; });
    if (at == m_pending.end() || at->job != job) {
        m_pending.insert(at, Pending{job, retryAtMs, 0, 0, false});
    }
}

bool OrderPlayer::NextReplayJob(Game::Level& level, uint32_t timeMs)
{
    NoteWorkUndone(level);
    DropDone();
    TakeBackDropped();
    PressRunOutBonusesAgain(level);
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
    if (GiveSourceOfLack(level, timeMs) || OpenSourceOfLack(level, timeMs)) {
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
// tries. A job over a ferry away with a settler waits for the boat, and is
// given as soon as it is back, before a gathering takes it again.
bool OrderPlayer::GiveFirstDue(Game::Level& level, uint32_t timeMs, bool stuck)
{
    const bool saving = SavingForPutUp(level);
    for (const Pending& pending : m_pending) {
        const Job& job = m_plan.jobs[static_cast<size_t>(pending.job)];
        if ((&pending != &m_pending.front() && SavesUpFor(level, pending)) ||
            (saving && Spends(job))) {
            continue;
        }
        const auto* object = MapObjectOf(m_observer.Find(job.target));
        if (pending.retryAtMs <= timeMs && (object == nullptr || !OverAHeldFerry(level, *object))) {
            if (&pending != &m_pending.front() && pending.refusals > 0 && Gather(level, timeMs)) {
                return true;
            }
            if (GiveOnItsPlot(pending, level, timeMs)) {
                return true;
            }
        }
        if (!stuck) {
            return false;
        }
    }
    return false;
}

// A player whose next job was refused for want of stock turns at once to a
// later job that yields it (a stone pit for the hall's stone), clearing its
// plot first.
bool OrderPlayer::GiveSourceOfLack(Game::Level& level, uint32_t timeMs)
{
    const StockBits lacks = m_pending.front().refusals > 0 ? m_pending.front().lacks : 0;
    for (size_t i = 1; i < m_pending.size() && lacks != 0; ++i) {
        const Pending& pending = m_pending[i];
        const Job& job = m_plan.jobs[static_cast<size_t>(pending.job)];
        if (pending.retryAtMs > timeMs || (JobYields(level, job) & lacks) == 0) {
            continue;
        }
        if (GiveOnItsPlot(pending, level, timeMs)) {
            return true;
        }
    }
    return false;
}

// A player saving up for a purchase refused before it (the mill his wood is
// for) lays no crossing and buys nothing else meanwhile; one saving up for a
// job refused for want of stock spends nothing that job costs on a later one,
// unless the later one yields what he lacks.
bool OrderPlayer::SavesUpFor(Game::Level& level, const Pending& later) const
{
    const Job& job = m_plan.jobs[static_cast<size_t>(later.job)];
    const bool buys = !ShopItemOf(job).empty() || dynamic_cast<const Game::StagedCrossing*>(
                                                      m_observer.Find(job.target)) != nullptr;
    const StockBits costs = JobCosts(level, job);
    const StockBits yields = JobYields(level, job);
    return std::any_of(m_pending.data(), &later, [&](const Pending& earlier) {
        const Job& saved = m_plan.jobs[static_cast<size_t>(earlier.job)];
        return earlier.refusals > 0 && ((buys && !ShopItemOf(saved).empty()) ||
                                        (earlier.lacks != 0 && (earlier.lacks & yields) == 0 &&
                                         (JobCosts(level, saved) & costs) != 0));
    });
}

// The cost row of the building a purchase buys; null for another job.
const Game::ObjectInfo* OrderPlayer::PurchaseRow(Game::Level& level, const Job& job) const
{
    const std::string item = ShopItemOf(job);
    Game::ShopDialog* shop = item.empty() ? nullptr : LevelShop(level);
    return shop != nullptr ? ShopItemRow(*shop, item) : nullptr;
}

StockBits OrderPlayer::JobCosts(Game::Level& level, const Job& job) const
{
    if (const Game::ObjectInfo* row = PurchaseRow(level, job)) {
        return CostsOf(row, Game::kBuildCost);
    }
    auto* object = MapObjectOf(m_observer.Find(job.target));
    return object != nullptr ? ClickCosts(*object) : 0;
}

StockBits OrderPlayer::JobLacks(Game::Level& level, const Job& job) const
{
    if (const Game::ObjectInfo* row = PurchaseRow(level, job)) {
        return LackedStock(level, row, Game::kBuildCost);
    }
    auto* object = MapObjectOf(m_observer.Find(job.target));
    return object != nullptr ? LackedStock(level, *object) : 0;
}

StockBits OrderPlayer::JobYields(Game::Level& level, const Job& job) const
{
    if (const Game::ObjectInfo* row = PurchaseRow(level, job)) {
        return YieldsOf(row);
    }
    const auto* object = MapObjectOf(m_observer.Find(job.target));
    return object != nullptr ? YieldsOf(object->actionInfo) : 0;
}

// The stock the replay's next job was refused for and still lacks; none
// while it was not refused.
StockBits OrderPlayer::HeadLacks(Game::Level& level) const
{
    if (m_pending.empty() || m_pending.front().refusals == 0) {
        return 0;
    }
    return m_pending.front().lacks &
           JobLacks(level, m_plan.jobs[static_cast<size_t>(m_pending.front().job)]);
}

// The replay's next job was refused for stock the level still lacks, and no
// job of the units yields it or works for an open goal: the player waits for
// it (a mine's stone), whatever else he gathers meanwhile.
bool OrderPlayer::WaitsForStock(Game::Level& level, const std::set<QueuedJob>& queued) const
{
    const StockBits lacks = HeadLacks(level);
    return lacks != 0 && std::ranges::none_of(queued, [&](const QueuedJob& job) {
               const auto* target = Game::ObjectAs<Game::MapObject>(Handle(job.target, true));
               return target != nullptr && ((YieldsOf(target->actionInfo) & lacks) != 0 ||
                                            Game::GoalOpenForWork(target->goalLink));
           });
}

} // namespace levelplay

#include "tools/levelplay/ExplorePlay.h"

#include "buildings/MainBuilding.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "objects/MapObject.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>
#include <ostream>

namespace levelplay {

namespace {

// An order shows whether it was taken within this time of its last input.
constexpr uint32_t kTookWindowMs = 1000;
// A cost is paid, and a job let go, in the step that takes the order: a
// payment later is another job's.
constexpr uint32_t kPaymentMs = 60;
// The level takes clicks once it runs; a quick player's first comes then.
constexpr uint32_t kFirstInputMs = 500;
// The explorer looks at what to do next this often.
constexpr uint32_t kDecisionMs = 250;
// A refused job is tried again after this, longer each time, up to the most.
constexpr uint32_t kRetryMs = 2000;
constexpr uint32_t kRetryMostMs = 10000;
// A gathering refused waits twice as long each time, this many times at most.
constexpr uint32_t kGatherBackOffs = 4;
// No order plays longer.
constexpr uint32_t kLongestPlayMs = 1500000;

} // namespace

OrderPlayer::OrderPlayer(Game::Level& start, const ReplayPlan& plan,
                         std::vector<PrefixEntry> prefix, TraceObserver& observer,
                         DialogWatch& dialogs, std::ostream* log)
    : m_plan(plan), m_prefix(std::move(prefix)), m_observer(observer), m_dialogs(dialogs),
      m_log(log), m_inputs(plan, observer, dialogs, m_result.actions),
      m_nextDecisionMs(kFirstInputMs), m_deadlineMs(kLongestPlayMs),
      m_putUps(PutUpsOf(start, plan, observer))
{
    for (size_t i = 0; i < plan.jobs.size(); ++i) {
        m_pending.push_back({static_cast<int32_t>(i), 0, 0, 0, false});
    }
    const auto later =
        std::stable_partition(m_prefix.begin(), m_prefix.end(),
                              [](const PrefixEntry& entry) { return entry.afterJob < 0; });
    m_later.assign(later, m_prefix.end());
    m_prefix.erase(later, m_prefix.end());
}

void OrderPlayer::StartJob(const Job& job, Source source, int32_t pending, Game::Level& level,
                           uint32_t timeMs)
{
    if (m_log != nullptr) {
        *m_log << FormatTime(timeMs) << " job " << job.Label() << '\n';
    }
    // A click on a lever at rest pulls it.
    if (LetGo(level, job.target)) {
        m_pulledLast = job.target;
    }
    const uint32_t last = m_inputs.Schedule(job, timeMs);
    m_inFlight = InFlight{source,
                          pending,
                          job.target,
                          timeMs,
                          last + kTookWindowMs,
                          TakenWatch(level, job, m_observer, last + kPaymentMs),
                          ShopItemOf(job)};
}

void OrderPlayer::Judge(Game::Level& level, uint32_t timeMs)
{
    const InFlight flight = std::move(*m_inFlight);
    m_inFlight.reset();
    const bool took = flight.watch.Took();
    if (m_log != nullptr) {
        *m_log << FormatTime(timeMs) << (took ? " taken" : " refused") << '\n';
    }
    // An order taken gives the player something to wait for, unless he
    // still waits for stock it does not yield.
    if (took && !WaitsForStock(level, QueuedJobs(level))) {
        m_idle.Finish(timeMs);
    }
    if (flight.watch.TookOutOfReach()) {
        m_outOfReach.push_back(OutOfReachWork{flight.target, flight.startMs});
    }
    if (took && !flight.shopItem.empty()) {
        m_boughtOn[flight.target] = flight.shopItem;
    }
    // A job of the replay given in the prefix or by a click of the player's
    // own is done if taken; else the rest of the play gives it in its turn.
    auto found = std::find_if(m_pending.begin(), m_pending.end(),
                              [&](const Pending& p) { return p.job == flight.pending; });
    if (flight.source != Source::Replay && took && found != m_pending.end()) {
        if (flight.watch.Started() != 0) {
            m_bonusesOutOfTurn.push_back({flight.pending, flight.watch.Started()});
        }
        m_pending.erase(found);
    }
    // A lever the prefix let go is pulled again in the replay's turn: its
    // doors are what the later jobs need.
    if (flight.source == Source::Prefix && took && LetGo(level, flight.target)) {
        PullAgainLater(flight.target, timeMs);
    }
    if (flight.source == Source::Replay && found != m_pending.end()) {
        if (took) {
            m_pending.erase(found);
            m_lastTakenMs = flight.startMs;
        } else {
            const auto* object = MapObjectOf(m_observer.Find(flight.target));
            ++found->refusals;
            found->retryAtMs = timeMs + std::min(kRetryMostMs, kRetryMs * found->refusals);
            found->lacks = JobLacks(level, m_plan.jobs[static_cast<size_t>(found->job)]);
            found->lackedSettlers = object != nullptr && !object->hasFreeUnits;
        }
    }
    if (flight.source == Source::Gather && !took) {
        Retry& retry = m_gatherRetry[flight.target];
        retry.refusals = std::min(retry.refusals + 1, kGatherBackOffs);
        retry.atMs = timeMs + (kRetryMostMs << (retry.refusals - 1));
    }
    m_inputs.TidyUp(level, timeMs);
}

void OrderPlayer::Decide(Game::Level& level, uint32_t timeMs)
{
    if (m_inFlight || timeMs < m_nextDecisionMs || m_dialogs.Waiting(level) != nullptr) {
        return;
    }
    m_nextDecisionMs = timeMs + kDecisionMs;
    if (!m_prefixDone && NextPrefix(level, timeMs)) {
        return;
    }
    if (PlayMatch(level, timeMs) || TendPlague(level, timeMs) || NextLaterChoice(level, timeMs)) {
        return;
    }
    if (NextReplayJob(level, timeMs)) {
        return;
    }
    // A player whose only open goal is the levers', which counts them only
    // while they are held, pulls those at rest; one short of what the next
    // job needs, or with none of the replay's jobs left (a root out of reach
    // in its turn), gathers and clears the way meanwhile.
    if (OnlyLeversLeft(level)) {
        PullLeverAtRest(level, timeMs);
    } else if ((m_pending.empty() || SavingForPutUp(level) ||
                (m_pending.front().refusals > 0 && !LetGoOfLever(level, timeMs))) &&
               !PutUpAgain(level, timeMs)) {
        Gather(level, timeMs);
    }
}

// A job taken out of reach whose work begins while the way is still closed
// (a settler walked past the obstacle) is the first such finding; one whose
// work waits until the way is open is the game's queue doing its part.
void OrderPlayer::WatchOutOfReach(Game::Level& level, uint32_t timeMs)
{
    std::erase_if(m_outOfReach, [&](const OutOfReachWork& work) {
        const auto* object = MapObjectOf(m_observer.Find(work.target));
        if (object != nullptr && object->workProgress < 0.0f) {
            return false;
        }
        if (object != nullptr && !m_result.outOfReach && OutOfSettlersReach(level, *object)) {
            m_result.outOfReach = OutOfReachWork{work.target, timeMs};
        }
        return true;
    });
}

void OrderPlayer::BeforeStep(Game::Level& level, uint32_t timeMs)
{
    m_inputs.Answer(level, timeMs);
    m_inputs.GatherTokens(level, timeMs);
    SkipMatch(level, timeMs);
    Decide(level, timeMs);
    m_inputs.GiveDue(level, timeMs);
}

void OrderPlayer::AfterStep(Game::Level& level, uint32_t timeMs)
{
    if (m_inFlight) {
        m_inFlight->watch.Look(level, m_observer, timeMs);
    }
    WatchOutOfReach(level, timeMs);
    // A new settler may do what one alone could not (a boulder for two): the
    // player tries again at once what was refused.
    const auto* hall = Game::ObjectAs<Game::MainBuilding>(level.mainBuilding);
    const int32_t settlers = hall != nullptr ? hall->workers.Count() : 0;
    if (settlers > m_settlers) {
        m_gatherRetry.clear();
    }
    m_settlers = settlers;
    if (m_inFlight && timeMs >= m_inFlight->judgeAtMs && !m_inputs.StepsDue()) {
        Judge(level, timeMs);
    }
    // The prefix's waits are the order's own; after it, everything is tried.
    // So is the pause the replay took before its next job, which the explorer
    // copies: a player would have given the job.
    // A wait for stock that no job yields is idle too.
    const bool pausing = m_headJob >= 0 && timeMs < m_headSinceMs;
    const std::set<QueuedJob> queued = QueuedJobs(level);
    const bool wasIdle = m_idle.Idle();
    m_idle.Look(m_prefixDone && !pausing && level.modalStack.Count() == 0 &&
                    (queued.empty() || WaitsForStock(level, queued)),
                timeMs);
    if (m_log != nullptr && m_idle.Idle() != wasIdle) {
        *m_log << FormatTime(timeMs) << (wasIdle ? " busy" : " idle") << '\n';
    }
}

OrderResult& OrderPlayer::Finish(uint32_t timeMs)
{
    m_idle.Finish(timeMs);
    m_result.idle = m_idle.Longest();
    return m_result;
}

void OrderPlayer::FinishPrefix(uint32_t timeMs)
{
    // After the prefix the level has this long, or this many times the
    // replay's win, to be won: a player who pulled down a building he needs
    // works on for long, busy and slower, before he wins.
    constexpr uint32_t kLeastFinishMs = 240000;
    constexpr uint32_t kReplayWins = 3;
    m_prefixDone = true;
    m_lastTakenMs = timeMs;
    m_deadlineMs =
        std::min(kLongestPlayMs, timeMs + std::max(kLeastFinishMs, kReplayWins * m_plan.winMs));
}

OrderResult PlayOrder(const TraceRequest& request, const ReplayPlan& plan,
                      const std::optional<std::vector<PrefixEntry>>& prefix, uint32_t seed,
                      bool laterChoice, std::ostream* log)
{
    Game::Level& start = EnterLevel(request);
    TraceObserver observer;
    observer.Start(start);
    DialogWatch dialogs;
    std::vector<PrefixEntry> order =
        prefix ? *prefix : DrawPrefix(start, plan, observer, seed, laterChoice);
    OrderPlayer player(start, plan, order, observer, dialogs, log);
    std::ostream ignored(nullptr);
    uint32_t time = kStepMs;
    bool won = false;
    for (; time <= player.DeadlineMs(); time += kStepMs) {
        player.BeforeStep(CurrentLevel(), time);
        Step(false);
        if (gGame->currentLevel.IsNull()) {
            break;
        }
        Game::Level& level = CurrentLevel();
        observer.AfterStep(level, time, log ? *log : ignored);
        dialogs.AfterStep(level, time);
        player.AfterStep(level, time);
        if (level.completed) {
            won = true;
            break;
        }
    }
    OrderResult result = std::move(player.Finish(time));
    result.won = won;
    result.endMs = time;
    result.prefix = std::move(order);
    if (!won && !gGame->currentLevel.IsNull()) {
        result.openGoals = OpenGoals(CurrentLevel());
    }
    return result;
}

} // namespace levelplay

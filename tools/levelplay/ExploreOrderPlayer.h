#pragma once

// The player of one order of the level explorer: what he gives next, step by
// step. His rules live by concern: the replay's jobs in their turn
// (ExploreReplayJobs.cpp), gathering and clearing the way
// (ExploreGathering.cpp), buildings pulled down and put up again
// (ExploreBuildings.cpp), levers (ExploreLevers.cpp) and the mini-games
// (ExploreMiniGames.cpp); the inputs are given by OrderInputs and judged by
// TakenWatch and IdleWatch.

#include "tools/levelplay/ExploreInputs.h"
#include "tools/levelplay/ExploreJudge.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExplorePlay.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game {
class BuildingObject;
class Level;
} // namespace Game

namespace levelplay {

class DialogWatch;
class TraceObserver;

// The replay's next job refused this long lets the later ones be tried.
constexpr uint32_t kStuckMs = 30000;

// A building the replay works on, which a player who pulled it down puts up
// again: its build place, its kind as the cost sheet names it, and whether
// it houses the druids.
struct PutUp {
    std::string place;
    std::string kind;
    bool druids = false;
};
// The buildings on build places that the replay clicks or whose druids work
// for it, neither pulling them down nor buying on their places, by name.
std::map<std::string, PutUp> PutUpsOf(Game::Level& level, const ReplayPlan& plan,
                                      const TraceObserver& observer);

class OrderPlayer {
public:
    OrderPlayer(Game::Level& start, const ReplayPlan& plan, std::vector<PrefixEntry> prefix,
                TraceObserver& observer, DialogWatch& dialogs, std::ostream* log);

    // The inputs of this step, given before it runs.
    void BeforeStep(Game::Level& level, uint32_t timeMs);
    // What the step showed: the order's result, the idle stretches.
    void AfterStep(Game::Level& level, uint32_t timeMs);
    // The time by which the level must be won; grows once the prefix is done.
    uint32_t DeadlineMs() const { return m_deadlineMs; }
    // The result so far; its longest idle stretch once the play ends.
    OrderResult& Finish(uint32_t timeMs);

private:
    enum class Source : uint8_t { Prefix, Replay, Gather };
    // A replay's job still to be given.
    struct Pending {
        int32_t job;
        uint32_t retryAtMs;
        uint32_t refusals;
        // What its object lacked at its last refusal: stock, settlers.
        StockBits lacks;
        bool lackedSettlers;
    };
    // The job given and not judged yet.
    struct InFlight {
        Source source;
        // The pending entry (replay) or -1.
        int32_t pending = -1;
        std::string target;
        uint32_t startMs = 0;
        uint32_t judgeAtMs = 0;
        TakenWatch watch;
        // The shop's item the job buys, if any.
        std::string shopItem;
    };
    // A replay's press that started bonuses (BonusesOn's bits).
    struct BonusPressed {
        int32_t job;
        uint32_t bonuses;
    };
    // A click of the player's own refused is tried again later, later each
    // time, so that objects that keep refusing leave the others their turn.
    struct Retry {
        uint32_t atMs = 0;
        uint32_t refusals = 0;
    };

    // ExplorePlay.cpp: the step, the choice of what to give, the judgement.
    void Decide(Game::Level& level, uint32_t timeMs);
    void StartJob(const Job& job, Source source, int32_t pending, Game::Level& level,
                  uint32_t timeMs);
    void Judge(Game::Level& level, uint32_t timeMs);
    void WatchOutOfReach(Game::Level& level, uint32_t timeMs);

    // ExploreReplayJobs.cpp: the prefix, then the replay's jobs in turn.
    bool NextPrefix(Game::Level& level, uint32_t timeMs);
    int32_t StandsFor(const PrefixEntry& entry) const;
    void FinishPrefix(uint32_t timeMs);
    int32_t PendingLike(const Job& job) const;
    int32_t FirstPendingAs(const Job& job) const;
    bool NextReplayJob(Game::Level& level, uint32_t timeMs);
    void DropDone();
    void TakeBackDropped();
    void PressRunOutBonusesAgain(const Game::Level& level);
    void GiveInTurn(int32_t job, uint32_t retryAtMs);
    bool GiveFirstDue(Game::Level& level, uint32_t timeMs, bool stuck);
    bool GiveSourceOfLack(Game::Level& level, uint32_t timeMs);
    bool Ready(const Game::Level& level, const Job& job) const;
    bool RequeueUnfinished();
    void NoteWorkUndone(Game::Level& level);
    uint32_t ReplayGap(int32_t job) const;
    bool SavesUpFor(Game::Level& level, const Pending& later) const;
    const Game::ObjectInfo* PurchaseRow(Game::Level& level, const Job& job) const;
    StockBits JobCosts(Game::Level& level, const Job& job) const;
    StockBits JobLacks(Game::Level& level, const Job& job) const;
    StockBits JobYields(Game::Level& level, const Job& job) const;
    StockBits HeadLacks(Game::Level& level) const;
    bool WaitsForStock(Game::Level& level, const std::set<QueuedJob>& queued) const;

    // ExploreChoices.cpp: the later choices, each once the level lets it be made.
    bool NextLaterChoice(Game::Level& level, uint32_t timeMs);
    bool CanMake(Game::Level& level, const Job& job) const;

    // ExploreGathering.cpp: the free units gather, clear the way, tend fields.
    bool Gather(Game::Level& level, uint32_t timeMs);
    bool GatherFrom(Game::Level& level, uint32_t timeMs, StockBits wanted);
    // A click of the player's own, outside the replay's jobs; on the
    // object of the replay's next job, that job when it is like it.
    void GatherClick(const std::string& name, Game::Level& level, uint32_t timeMs,
                     bool anyObject = false);
    bool Waits(const std::string& name, uint32_t timeMs);

    // ExploreBuildings.cpp: plots cleared for purchases, buildings put up
    // again, a source of what the player lacks opened.
    Game::BuildingObject* BuildingInTheWay(const Pending& pending, Game::Level& level) const;
    bool ClearPlaceFor(const Pending& pending, Game::Level& level, uint32_t timeMs);
    bool GiveOnItsPlot(const Pending& pending, Game::Level& level, uint32_t timeMs);
    bool PutUpAgain(Game::Level& level, uint32_t timeMs);
    bool ClearPlaceOf(const std::string& building, const PutUp& putUp, Game::Level& level,
                      uint32_t timeMs);
    bool PlaceFreed(const std::string& building, const PutUp& putUp,
                    const Game::Level& level) const;
    bool LineStandsOn(const PutUp& putUp, const Game::Level& level) const;
    bool SavingForPutUp(const Game::Level& level) const;
    bool OpenSourceOfLack(Game::Level& level, uint32_t timeMs);
    StockBits Made(Game::Level& level) const;
    bool OpenSourceOn(const std::string& item, Game::Level& level, uint32_t timeMs);
    bool Spends(const Job& job) const;

    // ExploreLevers.cpp: levers let go and pulled again.
    bool LetGoOfLever(Game::Level& level, uint32_t timeMs);
    bool LetGo(const Game::Level& level, const std::string& name) const;
    bool OutOfReach(int32_t job) const;
    bool PullLeverAtRest(Game::Level& level, uint32_t timeMs);
    void PullAgainLater(const std::string& lever, uint32_t timeMs);

    // ExploreMiniGames.cpp: the match and the plague.
    bool PlayMatch(Game::Level& level, uint32_t timeMs);
    void SkipMatch(Game::Level& level, uint32_t timeMs);
    bool TendPlague(Game::Level& level, uint32_t timeMs);

    const ReplayPlan& m_plan;
    std::vector<PrefixEntry> m_prefix;
    TraceObserver& m_observer;
    DialogWatch& m_dialogs;
    // The explorer's choices, when asked for.
    std::ostream* m_log;
    OrderResult m_result;
    OrderInputs m_inputs;
    IdleWatch m_idle;
    std::optional<InFlight> m_inFlight;
    // Jobs taken on objects out of reach, until their work begins.
    std::vector<OutOfReachWork> m_outOfReach;
    uint32_t m_nextDecisionMs;
    uint32_t m_deadlineMs;

    // The prefix, and the later choices still to make.
    size_t m_prefixNext = 0;
    bool m_prefixDone = false;
    std::vector<PrefixEntry> m_later;
    // The replay's jobs still to give, in their order.
    std::vector<Pending> m_pending;
    // The replay's jobs given again, each once while no goal goes back.
    std::set<size_t> m_givenAgain;
    // Each goal's most done.
    std::map<int32_t, int32_t> m_goalsDone;
    // The replay's jobs dropped after refusals for want of stock or
    // settlers, tried again once their objects have what they lacked.
    std::vector<Pending> m_dropped;
    // The replay's bonus presses given out of turn.
    std::vector<BonusPressed> m_bonusesOutOfTurn;
    // The replay's next job, and since when it has been next: it waits for
    // the replay's time between it and the job before it, counted from the
    // last job of the replay taken.
    int32_t m_headJob = -1;
    uint32_t m_headSinceMs = 0;
    uint32_t m_lastTakenMs = 0;

    // Gathering: each of the player's own clicks refused, and when each
    // source was last gathered from.
    std::map<std::string, Retry> m_gatherRetry;
    std::map<std::string, uint32_t> m_lastGathered;
    // The hall's settlers at the last step.
    int32_t m_settlers = 0;

    // Each build place's building, by the shop's item that bought it.
    std::map<std::string, std::string> m_boughtOn;
    std::map<std::string, PutUp> m_putUps;

    // The lever the player pulled last.
    std::string m_pulledLast;

    uint32_t m_skipPressedMs = 0;
};

} // namespace levelplay

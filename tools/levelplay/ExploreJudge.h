#pragma once

// How the level explorer judges what it gives: whether the level took a job,
// and the stretches in which the player had nothing to give.

#include "tools/levelplay/ExploreJobs.h"
#include "tools/levelplay/ExploreView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Game {
class GameObject;
class Level;
} // namespace Game

namespace levelplay {

class TraceObserver;

// An object that a settler walks to (one with enter points) which the walk
// grid's reach does not reach now, whatever the object says of itself. The
// druids' reach is left out: it comes from the idle huts alone, and a job
// for the druids of a busy hut waits for them.
bool OutOfSettlersReach(Game::Level& level, const Game::GameObject& object);
// An object that a settler walks to which the game's own reach misses only
// because a busy settler holds a ferry on the way: the game refuses a job
// on it until he is back.
bool OverAHeldFerry(Game::Level& level, const Game::GameObject& object);

// A job is taken when a job for its object joins the units' queues,
// something is paid as it is given, or its object's job starts or ends at
// once. A talk that opens meanwhile is a settler's arrival, not the job's
// doing.
class TakenWatch {
public:
    // Before the job's inputs are given; a payment until the time is the
    // job's.
    TakenWatch(Game::Level& level, const Job& job, const TraceObserver& observer,
               uint32_t paidByMs);
    // What the step showed.
    void Look(Game::Level& level, const TraceObserver& observer, uint32_t timeMs);
    bool Took() const { return m_took; }
    // Taken on an object out of reach as it was given: one whose work, if
    // it begins before the way is cleared, is a fault of the level.
    bool TookOutOfReach() const { return m_took && m_outOfReach; }
    // A job whose input cannot be refused (a free cell on the player's turn).
    void Take() { m_took = true; }
    // The bonuses the job started (BonusesOn's bits); 0 for another job.
    uint32_t Started() const { return m_started; }

private:
    void LookAtPurchase(const Game::Level& level);
    void LookAtObject(const TraceObserver& observer, bool atOnce);

    std::string m_target;
    uint32_t m_paidByMs = 0;
    bool m_took = false;
    // An object a unit walks to that none could reach as the job was given.
    bool m_outOfReach = false;
    // What the level held before.
    std::set<QueuedJob> m_jobs;
    std::array<int32_t, 4> m_resources{};
    uint32_t m_bonusesOn = 0;
    uint32_t m_started = 0;
    bool m_targetPresent = false;
    float m_targetWork = -1.0f;
    // The target's object-table entry; 0 for a job of several inputs, whose
    // job may be for another object (the building a shop's item puts up).
    int32_t m_targetEntry = 0;
    // For a purchase, the build place and the building on it (0 for none).
    int32_t m_place = 0;
    int32_t m_placed = 0;
};

// A job the level took on an object out of the settlers' reach; when it
// was given, or when its work began.
struct OutOfReachWork {
    std::string target;
    uint32_t atMs = 0;
};

// A stretch with goals open and nothing given to the units.
struct IdleStretch {
    uint32_t fromMs = 0;
    uint32_t lengthMs = 0;
};

// The longest stretch of idle steps, once one passes a minute.
class IdleWatch {
public:
    void Look(bool idle, uint32_t timeMs);
    // The stretch, if one runs, ends.
    void Finish(uint32_t timeMs);
    const std::optional<IdleStretch>& Longest() const { return m_longest; }
    bool Idle() const { return m_from.has_value(); }

private:
    std::optional<uint32_t> m_from;
    std::optional<IdleStretch> m_longest;
};

} // namespace levelplay

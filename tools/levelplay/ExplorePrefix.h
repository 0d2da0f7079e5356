#pragma once

// The jobs out of the replay's turn with which the level explorer plays an
// order, drawn from a seed: a prefix given as the level starts, and choices
// the replay never makes, given later in the play as soon as the level lets
// them be made.

#include "tools/levelplay/ExploreJobs.h"

#include <cstdint>
#include <vector>

namespace Game {
class Level;
} // namespace Game

namespace levelplay {

class TraceObserver;

// A job out of turn: of the prefix, with the wait after it, or a later choice.
struct PrefixEntry {
    Job job;
    // The replay's job it is, or -1.
    int32_t replayJob = -1;
    uint32_t waitMs = 0;
    // A later choice waits until the replay's job of that index is done and
    // the level lets it be made (its plot free, its price there, its
    // building standing); -1 for a job of the prefix.
    int32_t afterJob = -1;
};

// The prefix: the replay's jobs out of turn and the jobs the level offers as
// it starts (every object that takes a click, each build place with each item
// of the shop, the demolition of each building, the bonuses), with waits
// between, mostly short and now and then long. Then, when asked, one later
// choice, after a replay's job drawn too: a purchase on any build place
// (one under ruins or a building at the start too), a building the level
// hands the player pulled down (and now and then bought back on its place), or
// a click that spends on an object the replay never clicks (a repair no goal
// needs, a house raised, a trade).
std::vector<PrefixEntry> DrawPrefix(Game::Level& level, const ReplayPlan& plan,
                                    const TraceObserver& observer, uint32_t seed, bool laterChoice);

} // namespace levelplay

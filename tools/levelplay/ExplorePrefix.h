#pragma once

// How an order of the level explorer starts: a prefix of jobs drawn from a
// seed, out of the replay's turn, among them jobs the replay never gives.

#include "tools/levelplay/ExploreJobs.h"

#include <cstdint>
#include <vector>

namespace Game {
class Level;
} // namespace Game

namespace levelplay {

class TraceObserver;

// A job of the prefix and the wait after it.
struct PrefixEntry {
    Job job;
    // The replay's job it is, or -1.
    int32_t replayJob = -1;
    uint32_t waitMs = 0;
};

// The replay's jobs out of turn and the jobs the level offers as it starts
// (every object that takes a click, each build place with each item of the
// shop, the demolition of each building, the bonuses), with waits between,
// mostly short and now and then long.
std::vector<PrefixEntry> DrawPrefix(Game::Level& level, const ReplayPlan& plan,
                                    const TraceObserver& observer, uint32_t seed);

} // namespace levelplay

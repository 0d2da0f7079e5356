#pragma once

// One order of play of a level, as the level explorer tries it: a prefix of
// jobs in an order of its own (the replay's jobs out of turn, and jobs the
// replay never gives: other clicks, the shop's items, demolitions, bonuses),
// then the rest of the replay's jobs in their order, each tried again while
// the level refuses it, with gathering between, until the level is won or
// its time is up. What was given is kept as a trace's actions.

#include "tools/levelplay/ExploreJobs.h"
#include "tools/levelplay/ExploreView.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace levelplay {

// A job of the prefix and the wait after it.
struct PrefixEntry {
    Job job;
    // The replay's job it is, or -1.
    int32_t replayJob = -1;
    uint32_t waitMs = 0;
};

// A stretch with goals open and nothing given to the units.
struct IdleStretch {
    uint32_t fromMs = 0;
    uint32_t lengthMs = 0;
};

struct OrderResult {
    bool won = false;
    uint32_t endMs = 0;
    // As the level player takes them: the same run again.
    std::vector<TraceAction> actions;
    // The longest stretch, when one passed a minute.
    std::optional<IdleStretch> idle;
    // At the end, when the level was not won.
    std::vector<OpenGoal> openGoals;
    // The prefix played.
    std::vector<PrefixEntry> prefix;
};

// Plays the level of the request (its seed, mode and width; its actions are
// not used) in the running game with the prefix, then the plan's jobs. Without
// a prefix, one is drawn from the seed: the replay's jobs out of turn and the
// jobs the level offers as it starts (every object that takes a click, each
// build place with each item of the shop, the demolition of each building,
// the bonuses), with waits between.
// The explorer's choices go to the log when one is given.
OrderResult PlayOrder(const TraceRequest& request, const ReplayPlan& plan,
                      const std::optional<std::vector<PrefixEntry>>& prefix, uint32_t seed,
                      std::ostream* log = nullptr);

} // namespace levelplay

#pragma once

// One order of play of a level, as the level explorer tries it: a prefix of
// jobs in an order of its own (the replay's jobs out of turn, and jobs the
// replay never gives: other clicks, the shop's items, demolitions, bonuses),
// then the rest of the replay's jobs in their order, each tried again while
// the level refuses it, with gathering between, until the level is won or
// its time is up. What was given is kept as a trace's actions.

#include "tools/levelplay/ExploreJobs.h"
#include "tools/levelplay/ExploreJudge.h"
#include "tools/levelplay/ExplorePrefix.h"
#include "tools/levelplay/ExploreView.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace levelplay {

struct OrderResult {
    bool won = false;
    uint32_t endMs = 0;
    // As the level player takes them: the same run again.
    std::vector<TraceAction> actions;
    // The longest stretch, when one passed a minute.
    std::optional<IdleStretch> idle;
    // The first such job, if any.
    std::optional<OutOfReachWork> outOfReach;
    // At the end, when the level was not won.
    std::vector<OpenGoal> openGoals;
    // The prefix played.
    std::vector<PrefixEntry> prefix;
};

// Plays the level of the request (its seed, mode and width; its actions are
// not used) in the running game with the prefix, then the plan's jobs.
// Without a prefix, one is drawn from the seed (DrawPrefix), with a later
// choice when asked. The explorer's choices go to the log when one is given.
OrderResult PlayOrder(const TraceRequest& request, const ReplayPlan& plan,
                      const std::optional<std::vector<PrefixEntry>>& prefix, uint32_t seed,
                      bool laterChoice, std::ostream* log = nullptr);

} // namespace levelplay

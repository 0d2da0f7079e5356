#pragma once

// The level explorer: a level played from its start in many orders a player
// could take, each judged by whether the level can still be won. A finding
// is a trap (the level is not won, however the rest of its jobs are tried), a
// job taken on an object out of the settlers' reach (one worked before the
// obstacle in front of it is cleared) or an idle wait (more than a minute
// with goals open and nothing to give the units), each with the shortest prefix of the order that
// makes it and the whole run as the level player's actions.

#include "tools/levelplay/ExploreJudge.h"
#include "tools/levelplay/ExploreView.h"
#include "tools/levelplay/TraceScript.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace levelplay {

// One order of the explorer's own: its seed, as `firstSeed` names one, and
// whether it makes a later choice.
struct ExploreOrder {
    uint32_t seed = 1;
    bool laterChoice = false;
};

struct ExploreRequest {
    // The game folder and the folder of the campaign's replays.
    std::string gameFolder;
    std::string replayFolder;
    int32_t level = 1;
    // Orders of the explorer's own, after the replay's own order when asked.
    uint32_t orders = 8;
    bool replayOrder = true;
    // The first order's seed; each level draws its own orders from it.
    uint32_t firstSeed = 1;
    int32_t screenWidth = 1024;
    // Each finding's prefix cut to the jobs it needs.
    bool shorten = true;
    // Each order also makes one choice the replay never makes, later in the
    // play: a purchase, a pull-down (and the building bought back), a repair
    // or an upgrade.
    bool laterChoice = false;
    // Every job the explorer gives and whether it was taken, on the error stream.
    bool log = false;
    // When given, these orders in place of `orders` from `firstSeed`, all on
    // one play of the replay.
    std::vector<ExploreOrder> listed;
};

struct ExploreFinding {
    int32_t level = 0;
    int32_t screenWidth = 1024;
    // 0 for the replay's own order.
    uint32_t seed = 0;
    bool trap = false;
    uint32_t endMs = 0;
    // The idle wait's start and length.
    uint32_t idleFromMs = 0;
    uint32_t idleMs = 0;
    std::vector<OpenGoal> openGoals;
    // The first job taken out of the settlers' reach.
    std::optional<OutOfReachWork> outOfReach;
    // The jobs of the prefix, as the explorer names them.
    std::vector<std::string> prefix;
    std::vector<TraceAction> actions;
};

// 0 when every order can still be won without a long wait, 1 with findings,
// 2 when the level cannot be explored (no replay, no such level, no game).
int ExploreLevel(const ExploreRequest& request, std::vector<ExploreFinding>& findings,
                 std::ostream& err);

// The finding as a line, and the level player's command that shows it.
std::string FindingText(const ExploreFinding& finding, const std::string& gameFolder);

} // namespace levelplay

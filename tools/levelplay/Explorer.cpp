/*
 * Plays one level many times over, each order in a game of its own, and reports the orders that go
 * wrong. ExploreLevel opens the session and turns an exception into status 2; Explore reads the
 * replay, plans it once, then runs the orders that DrawnOrders lists against that plan. KindOf
 * sorts each result, Shorten may cut its prefix by playing it again, and FindingOf copies what is
 * left into a plain record. FindingText later turns such a record into text and needs no running
 * game. StartGame and StopGame must pair up around each play, which InNewGame sees to.
 */
#include "tools/levelplay/Explorer.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "tools/levelplay/ExplorePlay.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/PlaySession.h"
#include "tools/levelplay/Replay.h"

#include <exception>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace levelplay {

namespace {

// Each level draws its orders apart from the others'.
constexpr uint32_t kLevelSeedStride = 1000003;

// What an order found, the worst first.
enum class FindingKind : uint8_t { None, Trap, OutOfReach, Idle };

// The tests run from worst to mildest, so a lost run counts as a trap even when it also idled or
// worked out of reach. Shorten relies on this to tell whether a finding is still the same kind.
FindingKind KindOf(const OrderResult& result)
{
    if (!result.won) {
        return FindingKind::Trap;
    }
    if (result.outOfReach) {
        return FindingKind::OutOfReach;
    }
    return result.idle ? FindingKind::Idle : FindingKind::None;
}

// The call in a game of its own, as a trace starts one: the trace of a
// finding's actions then plays the same.
template <class Call> auto InNewGame(Call call)
{
    // A start that fails leaves nothing to stop, so this throws before the try block is entered.
    if (!StartGame()) {
        throw std::runtime_error("the game could not start");
    }
    try {
        // The result is held by value, since the game it came from ends on the next line.
        auto result = call();
        StopGame();
        return result;
    } catch (...) {
        // The game is stopped on this path too, or the next order would start on top of a running
        // one.
        StopGame();
        throw;
    }
}

// An order given, or drawn from the seed (with a later choice when asked).
OrderResult PlayInNewGame(const TraceRequest& request, const ReplayPlan& plan,
                          const std::optional<std::vector<PrefixEntry>>& prefix, uint32_t seed,
                          bool laterChoice = false, std::ostream* log = nullptr)
{
    return InNewGame([&] { return PlayOrder(request, plan, prefix, seed, laterChoice, log); });
}

// The prefix without each job in turn, kept shorter whenever the finding stays.
OrderResult Shorten(const TraceRequest& request, const ReplayPlan& plan, OrderResult found)
{
    const FindingKind kind = KindOf(found);
    // One pass from the back costs one whole play per entry. Dropping an entry shifts only those
    // behind it, which have had their turn: with four entries, dropping number 2 leaves 0 and 1 in
    // place.
    for (size_t i = found.prefix.size(); i-- > 0;) {
        std::vector<PrefixEntry> shorter = found.prefix;
        shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
        OrderResult result = PlayInNewGame(request, plan, shorter, 0);
        if (KindOf(result) == kind) {
            // The whole result is taken, not just its prefix, because the shorter order has its
            // own end time, open goals and actions. Only the kind has to match.
            found = std::move(result);
        }
    }
    return found;
}

// The job as the finding names it; a later choice with the replay's job it
// waited for.
std::string EntryLabel(const PrefixEntry& entry, const ReplayPlan& plan)
{
    // A negative index, or one past the plan's jobs, gives the job's label alone.
    if (entry.afterJob < 0 || static_cast<size_t>(entry.afterJob) >= plan.jobs.size()) {
        return entry.job.Label();
    }
    return "after " + plan.jobs[static_cast<size_t>(entry.afterJob)].Label() + ": " +
           entry.job.Label();
}

// The trap flag, the idle wait and the work out of reach are copied independently, so a trap may
// carry the others as well; FindingText then names just the worst.
ExploreFinding FindingOf(const ExploreRequest& request, const ReplayPlan& plan, uint32_t seed,
                         const OrderResult& result)
{
    ExploreFinding finding;
    finding.level = request.level;
    finding.screenWidth = request.screenWidth;
    finding.seed = seed;
    finding.trap = !result.won;
    finding.endMs = result.endMs;
    if (result.idle) {
        finding.idleFromMs = result.idle->fromMs;
        finding.idleMs = result.idle->lengthMs;
    }
    finding.openGoals = result.openGoals;
    finding.outOfReach = result.outOfReach;
    for (const PrefixEntry& entry : result.prefix) {
        finding.prefix.push_back(EntryLabel(entry, plan));
    }
    finding.actions = result.actions;
    return finding;
}

// The orders to play, each with the seed it is drawn from: 0 for the
// replay's own order, which comes first when asked.
std::vector<ExploreOrder> DrawnOrders(const ExploreRequest& request)
{
    std::vector<ExploreOrder> drawn = request.listed;
    // A list of orders keeps this loop from running at all, so firstSeed and orders count only
    // without one.
    for (uint32_t order = 0; request.listed.empty() && order < request.orders; ++order) {
        drawn.push_back({request.firstSeed + order, request.laterChoice});
    }
    for (ExploreOrder& order : drawn) {
        // For level 3 and a first seed of 1 the seeds become 3000010, 3000011 and so on.
        order.seed += kLevelSeedStride * static_cast<uint32_t>(request.level);
    }
    if (request.replayOrder) {
        // Added after the stride, so that its seed stays 0, the value Explore takes for the
        // replay's own order.
        drawn.insert(drawn.begin(), ExploreOrder{0, request.laterChoice});
    }
    return drawn;
}

int Explore(const ExploreRequest& request, std::vector<ExploreFinding>& findings, std::ostream& err)
{
    std::string error;
    const std::optional<Replay> replay =
        ReadReplay(ReplayPath(request.replayFolder, request.level), error);
    if (!replay) {
        err << error << '\n';
        return 2;
    }
    TraceRequest trace = ReplayRequest(request.gameFolder, request.level, *replay);
    // The width is set before the planning, so the plan and the orders run on the same screen.
    trace.screenWidth = request.screenWidth;
    const ReplayPlan plan = InNewGame([&] { return PlanReplay(trace); });
    if (plan.winMs == 0) {
        err << "level " << request.level << ": its replay does not win it\n";
        return 2;
    }
    int status = 0;
    for (const ExploreOrder& order : DrawnOrders(request)) {
        const uint32_t seed = order.seed;
        // An empty prefix and no prefix differ: the first is an order given with no jobs put in
        // front, the second asks for one drawn from the seed.
        const std::optional<std::vector<PrefixEntry>> none =
            seed == 0 ? std::optional<std::vector<PrefixEntry>>(std::vector<PrefixEntry>{})
                      : std::nullopt;
        OrderResult result =
            PlayInNewGame(trace, plan, none, seed, order.laterChoice, request.log ? &err : nullptr);
        if (KindOf(result) == FindingKind::None) {
            continue;
        }
        if (request.shorten) {
            result = Shorten(trace, plan, std::move(result));
            // The shortened order's play too, as the finding's line replays it.
            if (request.log) {
                err << "shortened order\n";
                PlayInNewGame(trace, plan, result.prefix, 0, false, &err);
            }
        }
        // The finding keeps the seed the order was drawn from, even when its prefix has been
        // shortened.
        findings.push_back(FindingOf(request, plan, seed, result));
        status = 1;
    }
    return status;
}

std::string GoalsText(const std::vector<OpenGoal>& goals)
{
    std::string text;
    for (const OpenGoal& goal : goals) {
        text += (text.empty() ? "" : ", ") + std::string("goal ") + std::to_string(goal.kind) +
                " \"" + goal.caption + "\" " + std::to_string(goal.done) + "/" +
                std::to_string(goal.target);
    }
    return text;
}

} // namespace

int ExploreLevel(const ExploreRequest& request, std::vector<ExploreFinding>& findings,
                 std::ostream& err)
{
    try {
        // The session spans all the game starts of this level. Findings added before an exception
        // stay in the caller's vector, although the status is then 2.
        PlaySession session(request.gameFolder);
        return Explore(request, findings, err);
    } catch (const std::exception& error) {
        err << "level " << request.level << ": " << error.what() << '\n';
    }
    return 2;
}

std::string FindingText(const ExploreFinding& finding, const std::string& gameFolder)
{
    std::ostringstream text;
    text << "level " << finding.level << " order " << finding.seed << ": ";
    if (finding.trap) {
        text << "trap: not won by " << FormatTime(finding.endMs) << " s";
        if (!finding.openGoals.empty()) {
            text << "; open: " << GoalsText(finding.openGoals);
        }
    } else if (finding.outOfReach) {
        text << "worked out of reach: " << finding.outOfReach->target << " at "
             << FormatTime(finding.outOfReach->atMs) << " s";
    } else {
        text << "idle " << FormatTime(finding.idleMs) << " s from "
             << FormatTime(finding.idleFromMs) << " s";
    }
    text << "; after:";
    for (const std::string& job : finding.prefix) {
        text << ' ' << job << ';';
    }
    // The command names kReplaySeed and not the order's seed, as the actions already spell out
    // what the order did. Single quotes keep an action with spaces one shell argument.
    text << "\n  kelvors-data level-trace " << gameFolder << ' ' << finding.level << ' '
         << kReplaySeed << ' ' << FormatTime(finding.endMs);
    if (finding.screenWidth != kVirtualWidth) {
        text << " width=" << finding.screenWidth;
    }
    for (const TraceAction& action : finding.actions) {
        text << " '" << FormatAction(action) << '\'';
    }
    return text.str();
}

} // namespace levelplay

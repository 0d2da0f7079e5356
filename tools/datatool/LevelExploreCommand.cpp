/*
 * Turns the arguments into one ExploreRequest and a list of levels, then explores the levels one
 * after another and prints a line for each finding. All arguments are parsed before the first
 * level runs, so a bad one ends the command with status 2 and no exploring done. The same request
 * serves every level, with only its level number changed between runs.
 */
#include "framework/main/VideoMode.h"
#include "tools/datatool/DataTool.h"
#include "tools/levelplay/Explorer.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace datatool {

namespace {

// The levels of the campaign: the forty and the four bonus levels.
constexpr int32_t kCampaignLevels = 44;

struct ExploreOptions {
    levelplay::ExploreRequest request;
    std::vector<int32_t> levels;
};

// The whole rest of the argument must be a number, and an unsigned one, so "seed=-1" and "seed=5x"
// are both refused.
bool TakeValue(const std::string& arg, std::string_view option, uint32_t& value)
{
    return arg.starts_with(option) && ParseNumber(arg.substr(option.size()), value);
}

// A level number or an option; false, with the reason written, for neither.
bool TakeArgument(const std::string& arg, ExploreOptions& options, std::ostream& err)
{
    levelplay::ExploreRequest& request = options.request;
    uint32_t value = 0;
    int32_t level = 0;
    if (TakeValue(arg, "orders=", request.orders) || TakeValue(arg, "seed=", request.firstSeed)) {
        return true;
    }
    // A value out of range falls through to the error at the end: "shorten=2" parses, fails the
    // limit, matches no other option and is not a plain number either.
    if (TakeValue(arg, "shorten=", value) && value <= 1) {
        request.shorten = value == 1;
        return true;
    }
    if (TakeValue(arg, "log=", value) && value <= 1) {
        request.log = value == 1;
        return true;
    }
    if (TakeValue(arg, "later=", value) && value <= 1) {
        request.laterChoice = value == 1;
        return true;
    }
    if (TakeValue(arg, "width=", value) && value >= kVirtualWidth && value <= kWidestVirtualWidth) {
        request.screenWidth = static_cast<int32_t>(value);
        return true;
    }
    // There is no upper limit here, and a level given twice is explored twice.
    if (ParseNumber(arg, level) && level >= 1) {
        options.levels.push_back(level);
        return true;
    }
    err << "level-explore: not a level or an option: " << arg << '\n';
    return false;
}

} // namespace

// DIR REPLAYDIR [LEVEL]... [orders=N] [seed=N] [width=N] [shorten=0] [log=1] [later=1]
int RunLevelExplore(const CommandContext& context)
{
    ExploreOptions options;
    options.request.gameFolder = context.args[0];
    // The game runs in its own folder.
    options.request.replayFolder = std::filesystem::absolute(context.args[1]).string();
    for (size_t i = 2; i < context.args.size(); ++i) {
        if (!TakeArgument(context.args[i], options, context.err)) {
            return 2;
        }
    }
    if (options.levels.empty()) {
        for (int32_t level = 1; level <= kCampaignLevels; ++level) {
            options.levels.push_back(level);
        }
    }
    int status = 0;
    for (const int32_t level : options.levels) {
        options.request.level = level;
        std::vector<levelplay::ExploreFinding> findings;
        const int result = levelplay::ExploreLevel(options.request, findings, context.err);
        for (const levelplay::ExploreFinding& finding : findings) {
            context.out << levelplay::FindingText(finding, options.request.gameFolder) << '\n';
        }
        // Shows each level's findings as soon as it is done, before the next one starts.
        context.out.flush();
        // A failing level does not stop the rest; the highest status is the one returned.
        status = std::max(status, result);
    }
    return status;
}

} // namespace datatool

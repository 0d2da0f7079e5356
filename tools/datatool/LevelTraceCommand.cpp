/*
 * Builds a TraceRequest from four fixed arguments and any number of optional ones, then hands it
 * to levelplay::TraceLevel, whose result is the exit status. Bad arguments give status 2 before
 * anything is traced.
 */
#include "framework/main/VideoMode.h"
#include "tools/datatool/DataTool.h"
#include "tools/datatool/ProfilesFile.h"
#include "tools/levelplay/LevelTrace.h"

#include <ostream>

namespace datatool {

namespace {

constexpr std::string_view kWidthOption = "width=";

// An action, the player's mode or the screen's width; false, with the reason
// written, for none of them.
bool TakeArgument(const std::string& arg, levelplay::TraceRequest& request, std::ostream& err)
{
    // The two prefixes are tested first because whatever remains is parsed as an action. A
    // repeated width or mode replaces the earlier one, while actions add up.
    if (arg.starts_with(kWidthOption)) {
        int32_t width = 0;
        if (!ParseNumber(arg.substr(kWidthOption.size()), width) || width < kVirtualWidth ||
            width > kWidestVirtualWidth) {
            err << "level-trace: the width is 1024 to 1366: " << arg << '\n';
            return false;
        }
        request.screenWidth = width;
        return true;
    }
    if (arg.starts_with(kModeOption)) {
        const std::optional<int32_t> mode = ParseModeOption(arg);
        if (!mode) {
            err << "level-trace: unknown mode: " << arg.substr(kModeOption.size()) << '\n';
            return false;
        }
        request.mode = *mode;
        return true;
    }
    std::string error;
    const std::optional<levelplay::TraceAction> action = levelplay::ParseAction(arg, error);
    if (!action) {
        err << "level-trace: " << error << '\n';
        return false;
    }
    // Actions are kept in the order given on the command line; they are not sorted by time here.
    request.actions.push_back(*action);
    return true;
}

} // namespace

// DIR LEVEL SEED SECONDS [mode=relax|normal|hardcore] [width=N] [ACTION@T]...
int RunLevelTrace(const CommandContext& context)
{
    const std::vector<std::string>& args = context.args;
    levelplay::TraceRequest request;
    request.gameFolder = args[0];
    // The first four arguments are read without a check, so the caller must have made sure they
    // exist. The duration is held in milliseconds, which is why three decimals are the limit.
    const std::optional<uint32_t> duration = levelplay::ParseSeconds(args[3]);
    if (!ParseNumber(args[1], request.level) || !ParseNumber(args[2], request.seed) || !duration) {
        context.err << "level-trace: LEVEL and SEED are whole numbers, SECONDS has at most three "
                       "decimals\n";
        return 2;
    }
    request.durationMs = *duration;
    for (size_t i = 4; i < args.size(); ++i) {
        if (!TakeArgument(args[i], request, context.err)) {
            return 2;
        }
    }
    return levelplay::TraceLevel(request, context.out, context.err);
}

} // namespace datatool

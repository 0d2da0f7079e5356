#include "tools/datatool/DataTool.h"
#include "tools/levelplay/LevelTrace.h"

#include <ostream>

namespace datatool {

// DIR LEVEL SEED SECONDS [ACTION@T]...
int RunLevelTrace(const CommandContext& context)
{
    const std::vector<std::string>& args = context.args;
    levelplay::TraceRequest request;
    request.gameFolder = args[0];
    const std::optional<uint32_t> duration = levelplay::ParseSeconds(args[3]);
    if (!ParseNumber(args[1], request.level) || !ParseNumber(args[2], request.seed) || !duration) {
        context.err << "level-trace: LEVEL and SEED are whole numbers, SECONDS has at most three "
                       "decimals\n";
        return 2;
    }
    request.durationMs = *duration;
    for (size_t i = 4; i < args.size(); ++i) {
        std::string error;
        const std::optional<levelplay::TraceAction> action = levelplay::ParseAction(args[i], error);
        if (!action) {
            context.err << "level-trace: " << error << '\n';
            return 2;
        }
        request.actions.push_back(*action);
    }
    return levelplay::TraceLevel(request, context.out, context.err);
}

} // namespace datatool

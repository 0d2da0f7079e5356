/*
 * Runs levelplay::CheckLevels on a folder and returns its status; a replay folder that is not
 * given is passed on as an empty string.
 */
#include "tools/datatool/DataTool.h"
#include "tools/levelplay/LevelCheck.h"

#include <ostream>
#include <string>

namespace datatool {

// DIR [REPLAYDIR]
int RunLevelCheck(const CommandContext& context)
{
    if (context.args.size() > 2) {
        context.err << "usage: kelvors-data level-check DIR [REPLAYDIR]\n";
        return 2;
    }
    return levelplay::CheckLevels(context.args[0],
                                  context.args.size() > 1 ? context.args[1] : std::string(),
                                  context.out, context.err);
}

} // namespace datatool

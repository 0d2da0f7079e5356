/*
 * Passes both arguments and the output streams to levelplay::PrintBalance and returns its status.
 */
#include "tools/datatool/DataTool.h"
#include "tools/levelplay/LevelBalance.h"

namespace datatool {

// DIR REPLAYDIR
int RunLevelBalance(const CommandContext& context)
{
    return levelplay::PrintBalance(context.args[0], context.args[1], context.out, context.err);
}

} // namespace datatool

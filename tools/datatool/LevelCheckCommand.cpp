#include "tools/datatool/DataTool.h"
#include "tools/levelplay/LevelCheck.h"

namespace datatool {

// DIR
int RunLevelCheck(const CommandContext& context)
{
    return levelplay::CheckLevels(context.args[0], context.out, context.err);
}

} // namespace datatool

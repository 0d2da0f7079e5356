// experience FILE: the experience table that the game builds from the
// spreadsheet's sheets, one line per entry in table order: the action key, a
// tab, the points.
#include <filesystem>
#include <ostream>

#include "framework/core/ProgramError.h"
#include "framework/data/OdsReader.h"
#include "hud/ExpirienceManager.h"
#include "tools/datatool/DataTool.h"

namespace datatool {

int RunExperience(const CommandContext& context)
{
    // An absolute path goes to the engine's file search unchanged.
    const std::string path = std::filesystem::absolute(context.args[0]).string();
    Map<String, OdsTable> sheets;
    Game::ExpirienceManager table;
    try {
        if (!OdsLoadFile(sheets, String(path.c_str()))) {
            context.err << "experience: " << context.args[0] << " cannot be read\n";
            return 1;
        }
        table.Load(sheets);
    } catch (const ProgramError& error) {
        context.err << "experience: " << error.what() << '\n';
        return 1;
    }
    for (const auto& entry : table.points) {
        context.out << entry.key.Chars() << '\t' << entry.value << '\n';
    }
    return 0;
}

} // namespace datatool

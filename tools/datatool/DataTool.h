#pragma once

#include "engine/config/Log.h"
#include <charconv>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class WString;

namespace datatool {

// A command's arguments (the words after its name) and where its output goes.
struct CommandContext {
    const std::vector<std::string>& args;
    std::ostream& out;
    std::ostream& err;
    const char* name = ""; // the command's
};

// While alive, the warnings that the game's readers write to its log go to
// the command's standard error, as "COMMAND: FILE: warning: MESSAGE".
class ReaderWarnings {
public:
    ReaderWarnings(const CommandContext& context, const std::string& file);
    ~ReaderWarnings();
    ReaderWarnings(const ReaderWarnings&) = delete;
    ReaderWarnings& operator=(const ReaderWarnings&) = delete;

private:
    LogListener m_previous;
};

// Returns the process exit status.
using CommandFunction = int (*)(const CommandContext& context);

struct Command {
    const char* name;
    const char* usage; // the arguments, as shown in the help
    size_t argumentCount;
    CommandFunction run;
    bool moreArguments = false; // argumentCount is the least number
};

// Command functions, each in its own source file and listed in the command
// table of DataTool.cpp.
int RunIniGet(const CommandContext& context);
int RunPackList(const CommandContext& context);
int RunXmlBinDump(const CommandContext& context);
int RunXmlBinEncode(const CommandContext& context);
int RunOdsDump(const CommandContext& context);
int RunAnm2Dump(const CommandContext& context);
int RunEditorsList(const CommandContext& context);
int RunCatalogueList(const CommandContext& context);
int RunMetadataDump(const CommandContext& context);
int RunSettingsDump(const CommandContext& context);
int RunPlayersDump(const CommandContext& context);
int RunPlayersResave(const CommandContext& context);
int RunScoresDump(const CommandContext& context);
int RunTextLayout(const CommandContext& context);
int RunMapDump(const CommandContext& context);
int RunMapRoute(const CommandContext& context);
int RunMapReach(const CommandContext& context);
int RunSplineDump(const CommandContext& context);
int RunExperience(const CommandContext& context);
int RunLevelTrace(const CommandContext& context);
int RunLevelCheck(const CommandContext& context);
int RunLevelBalance(const CommandContext& context);
int RunLevelExplore(const CommandContext& context);
int RunLevelRecord(const CommandContext& context);
int RunWaterSim(const CommandContext& context);
int RunTicTacToeMove(const CommandContext& context);
int RunDecorationKinds(const CommandContext& context);

// The bytes of a file; nothing when it cannot be read.
std::optional<std::vector<char>> ReadFileBytes(const std::string& path);
// The whole text as one number; false for anything else.
template <class T> bool ParseNumber(const std::string& text, T& value)
{
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return result == std::errc() && end == text.data() + text.size() && !text.empty();
}
// A game text as UTF-8.
std::string Utf8(const WString& text);

// Runs the command line (argv[0] is the program); 2 for a usage error.
int RunDataTool(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err);

} // namespace datatool

/*
 * Picks a data command by name, checks its argument count and runs it. RunDataTool looks the name
 * up in the command table, packs the arguments and both streams into a context, and keeps a log
 * listener in place while the command runs, so that reader warnings reach the error stream with
 * the command and file named. The remaining functions are helpers for reading files and converting
 * text.
 */
#include "tools/datatool/DataTool.h"

#include "engine/text/TextConvert.h"
#include "framework/core/WString.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>
#include <utility>

namespace datatool {
namespace {

// The number is the exact argument count, or the least one when the entry ends in true: ini-get
// takes just 3, map-route 5 or more. The usage text lists the commands in this order.
constexpr Command kCommands[] = {
    {"ini-get", "FILE SECTION KEY", 3, RunIniGet},
    {"pack-list", "PACK", 1, RunPackList},
    {"xmlbin-dump", "FILE", 1, RunXmlBinDump},
    {"xmlbin-encode", "IN OUT", 2, RunXmlBinEncode},
    {"ods-dump", "FILE SHEET", 2, RunOdsDump},
    {"anm2-dump", "FILE", 1, RunAnm2Dump},
    {"editors-list", "FILE...", 1, RunEditorsList, true},
    {"catalogue-list", "DIR", 1, RunCatalogueList},
    {"metadata-dump", "FILE [LEVELFILE...]", 1, RunMetadataDump, true},
    {"settings-dump", "DIR", 1, RunSettingsDump},
    {"players-dump", "FILE", 1, RunPlayersDump},
    {"players-resave", "IN OUT", 2, RunPlayersResave},
    {"scores-dump", "FILE", 1, RunScoresDump},
    {"level-record", "FILE LEVEL STARS POINTS TIME [mode=relax|normal|hardcore]", 5, RunLevelRecord,
     true},
    {"text-layout", "FONT WRAP JUSTIFY TEXT", 4, RunTextLayout},
    {"map-dump", "FILE", 1, RunMapDump},
    {"map-route", "FILE FX FY TX TY [block=C,R]... [link=FC,FR,LC,LR,LENGTH[,d]]...", 5,
     RunMapRoute, true},
    {"map-reach", "FILE X Y [block=C,R]... [link=FC,FR,LC,LR,LENGTH[,d]]...", 3, RunMapReach, true},
    {"spline-dump", "FILE [D]...", 1, RunSplineDump, true},
    {"experience", "FILE", 1, RunExperience},
    {"level-trace", "DIR LEVEL SEED SECONDS [mode=relax|normal|hardcore] [width=N] [ACTION@T]...",
     4, RunLevelTrace, true},
    {"level-check", "DIR [REPLAYDIR]", 1, RunLevelCheck, true},
    {"level-balance", "DIR REPLAYDIR", 2, RunLevelBalance},
    {"level-explore",
     "DIR REPLAYDIR [LEVEL]... [orders=N] [seed=N] [width=N] [shorten=0] [log=1] [later=1]", 2,
     RunLevelExplore, true},
    {"water-sim", "SECONDS [COL,ROW,VALUE]...", 1, RunWaterSim, true},
    {"ttt-move", "MODE SEED BOARD", 3, RunTicTacToeMove},
    {"decoration-kinds", "", 0, RunDecorationKinds},
};

void PrintUsage(std::ostream& err)
{
    err << "usage: kelvors-data COMMAND ARGUMENTS...\ncommands:\n";
    for (const Command& command : kCommands) {
        err << "  " << command.name << ' ' << command.usage << '\n';
    }
}

// The match is exact, including case. The pointer leads into the constant table, so it stays
// valid; null means there is no such command.
const Command* FindCommand(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

std::optional<std::vector<char>> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    try {
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
        // The iterators bypass the stream's state, and a file that did not open simply reads as
        // empty, so opening is tested separately. An existing empty file gives an empty vector,
        // not nullopt.
        if (!file.is_open() || (!file.good() && !file.eof())) {
            return std::nullopt;
        }
        return bytes;
    } catch (const std::ios_base::failure&) {
        // A failed read throws from the buffer: a folder opens as a file.
        return std::nullopt;
    }
}

// Keeps the listener it replaces for the destructor to put back. The error stream is held by
// reference and must outlive this object; nested objects must end in reverse order.
ReaderWarnings::ReaderWarnings(const CommandContext& context, const std::string& file)
    : m_previous(LogSetListener(
          [&err = context.err, prefix = std::string(context.name) + ": " + file + ": warning: "](
              const std::string& message) { err << prefix << message << '\n'; }))
{
}

ReaderWarnings::~ReaderWarnings()
{
    LogSetListener(std::move(m_previous));
}

std::string Utf8(const WString& text)
{
    // The size is passed in bytes: a length of 5 gives 10.
    return WideToNarrowN(text.Chars(), static_cast<size_t>(text.Length()) * sizeof(char16_t));
}

int RunDataTool(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err)
{
    const Command* command = commandLine.size() > 1 ? FindCommand(commandLine[1]) : nullptr;
    if (!command) {
        PrintUsage(err);
        return 2;
    }
    std::vector<std::string> args(commandLine.begin() + 2, commandLine.end());
    // Past this test a command can index its required arguments without checking again.
    if (args.size() < command->argumentCount ||
        (args.size() > command->argumentCount && !command->moreArguments)) {
        err << "usage: kelvors-data " << command->name << ' ' << command->usage << '\n';
        return 2;
    }
    const CommandContext context{args, out, err, command->name};
    // Must stay a named local, so that it lasts until the command returns. A command may have no
    // arguments, hence the test before args[0].
    const ReaderWarnings warnings(context, args.empty() ? std::string() : args[0]);
    return command->run(context);
}

} // namespace datatool

// level-record FILE LEVEL STARS POINTS TIME [mode=relax|normal|hardcore]: a
// won level's result written into the current player's selected mode (or the
// mode given, as if it were selected; the selection stays) of a players.xml as
// the level-completed window writes it; the file is saved and each changed
// level printed as
//   LEVEL RATING POINTS TIME
#include "framework/core/HandleOf.h"
#include "gamedata/LevelRecord.h"
#include "gamedata/LevelStats.h"
#include "gamedata/Player.h"
#include "gamedata/PlayerStats.h"
#include "tools/datatool/DataTool.h"
#include "tools/datatool/ProfilesFile.h"

#include <optional>
#include <ostream>
#include <sstream>

namespace datatool {

namespace {

struct LevelResult {
    int32_t level = 0;
    int32_t stars = 0;
    int32_t points = 0;
    float time = 0.0f;
    // The player's selected mode when none is given.
    std::optional<int32_t> mode;
};

// The arguments after FILE; false, with the reason written, when one is bad.
bool ParseLevelResult(const std::vector<std::string>& args, LevelResult& result, std::ostream& err)
{
    if (!ParseNumber(args[1], result.level) || result.level < 1 ||
        result.level > Game::PlayerStats::kLevelCount) {
        err << "level-record: LEVEL must be 1 to " << Game::PlayerStats::kLevelCount << '\n';
        return false;
    }
    if (!ParseNumber(args[2], result.stars) || result.stars < 0 || result.stars > 3) {
        err << "level-record: STARS must be 0 to 3\n";
        return false;
    }
    if (!ParseNumber(args[3], result.points) || result.points < 0) {
        err << "level-record: POINTS must be a whole number of 0 or more\n";
        return false;
    }
    if (!ParseNumber(args[4], result.time) || !(result.time >= 0.0f)) {
        err << "level-record: TIME must be seconds, 0 or more\n";
        return false;
    }
    if (args.size() == 6) {
        result.mode = ParseModeOption(args[5]);
    }
    if (args.size() > 6 || (args.size() == 6 && !result.mode)) {
        err << "level-record: the one option is mode=relax|normal|hardcore\n";
        return false;
    }
    return true;
}

} // namespace

int RunLevelRecord(const CommandContext& context)
{
    const std::string& path = context.args[0];
    LevelResult result;
    if (!ParseLevelResult(context.args, result, context.err)) {
        return 1;
    }
    Profiles profiles;
    if (!ReadProfiles(path, profiles)) {
        context.err << "level-record: cannot read " << path << '\n';
        return 1;
    }
    if (profiles.current.IsNull()) {
        context.err << "level-record: " << path << " has no current player\n";
        return 1;
    }
    HandleOf<Game::Player> player(profiles.current);
    const int32_t selected = player->SelectedMode;
    player->SelectedMode = result.mode.value_or(selected);
    Array<int32_t> changed;
    Game::RecordLevelResult(*player, result.level, result.stars, result.points, result.time,
                            changed);
    std::ostringstream lines;
    for (const int32_t level : changed) {
        const Game::LevelStats& stats = *player->GetLevelStats(level);
        lines << level << ' ' << stats.Rating << ' ' << stats.Points << ' ' << Shortest(stats.Time)
              << '\n';
    }
    player->SelectedMode = selected;
    if (!WriteProfiles(path, profiles)) {
        context.err << "level-record: cannot write " << path << '\n';
        return 1;
    }
    context.out << lines.str();
    return 0;
}

} // namespace datatool

// players-dump FILE: the profiles as the game reads them from a players.xml:
//   current K                       (1-based, 0 for none)
//   player "NAME" mode M music F effects F tips B fullscreen B
//   relax|normal|hardcore exp N last I
//   rating, points, time            (one value per level)
//   comics, shown                   (one flag per comic)
// Floats in their shortest exact form, flags as 0 or 1.
// players-resave IN OUT: IN read as above and written back as the game saves it.
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "framework/data/XmlBinWriter.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"
#include "tools/datatool/DataTool.h"
#include "tools/datatool/ProfilesFile.h"

namespace datatool {
namespace {

// The text callable turns each element into something the stream can print, so one loop serves
// ints, floats and flags. Every value gets a leading space, which leaves a line with the bare
// label when the list is empty.
template <class Values, class Text>
void PrintValues(std::ostream& out, const char* label, const Values& values, Text text)
{
    out << label;
    for (const auto& value : values) {
        out << ' ' << text(value);
    }
    out << '\n';
}

void PrintStats(std::ostream& out, const char* mode, const Game::PlayerStats& stats)
{
    out << mode << " exp " << stats.Expirience << " last " << stats.LastSelectedLevelIndex << '\n';
    using Level = HandleOf<Game::LevelStats>;
    PrintValues(out, "rating", stats.Levels, [](const Level& l) { return l->Rating; });
    PrintValues(out, "points", stats.Levels, [](const Level& l) { return l->Points; });
    PrintValues(out, "time", stats.Levels, [](const Level& l) { return Shortest(l->Time); });
    // The cast keeps flags as 0 or 1 whatever the stream's boolalpha setting.
    PrintValues(out, "comics", stats.ComicsUnlocked, [](bool flag) { return int(flag); });
    PrintValues(out, "shown", stats.ComicsFirstShown, [](bool flag) { return int(flag); });
}

void PrintPlayer(std::ostream& out, const Game::Player& player)
{
    out << "player \"" << Utf8(player.Name) << "\" mode " << player.SelectedMode << " music "
        << Shortest(player.MusicVolume) << " effects " << Shortest(player.EffectsVolume) << " tips "
        << int(player.ShowTips) << " fullscreen " << int(player.FullScreen) << '\n';
    // The index in Stats is the mode number, so it also picks the name: entry 2 prints as
    // "hardcore".
    for (int32_t mode = 0; mode < player.Stats.Count(); ++mode) {
        PrintStats(out, kModeNames[mode], *player.Stats.At(mode));
    }
}

} // namespace

// The order is the mode numbering that PrintPlayer and ParseModeOption both index by, so
// reordering the names would relabel the stats and change what an option selects.
const char* const kModeNames[Game::Player::ModeCount] = {"relax", "normal", "hardcore"};

// The name must match whole and in the same case: "mode=normal" loses its prefix and gives 1,
// while "mode=norm" gives nothing. An option without the prefix gives nothing too, so callers
// can't tell the two cases apart.
std::optional<int32_t> ParseModeOption(std::string_view option)
{
    if (!option.starts_with(kModeOption)) {
        return std::nullopt;
    }
    option.remove_prefix(kModeOption.size());
    for (int32_t mode = 0; mode < Game::Player::ModeCount; ++mode) {
        if (option == kModeNames[mode]) {
            return mode;
        }
    }
    return std::nullopt;
}

// A false result comes only from the file read, before profiles is touched.
bool ReadProfiles(const std::string& path, Profiles& profiles)
{
    const std::optional<std::vector<char>> bytes = ReadFileBytes(path);
    if (!bytes) {
        return false;
    }
    FileStream stream(bytes->data(), static_cast<int32_t>(bytes->size()));
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    profiles.current = Game::ReadPlayers(reader, profiles.players);
    return true;
}

bool WriteProfiles(const std::string& path, const Profiles& profiles)
{
    // The writer is constructed with the game's own file name, but the output goes to the path
    // given to SaveToPath.
    XmlBinWriter writer{String(Game::kPlayersFile)};
    Game::WritePlayers(writer, profiles.players, profiles.current);
    return writer.SaveToPath(String(path.c_str()));
}

// With no precision given, to_chars writes the fewest digits that read back as the same float,
// independent of locale: 0.1f gives "0.1". It adds no terminating zero, so the string ends at
// result.ptr.
std::string Shortest(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

int RunPlayersDump(const CommandContext& context)
{
    Profiles profiles;
    if (!ReadProfiles(context.args[0], profiles)) {
        context.err << "players-dump: cannot read " << context.args[0] << '\n';
        return 1;
    }
    // IndexOf counts from 0, so the second profile prints as 2 and 0 stays free for no current
    // profile.
    context.out << "current "
                << (profiles.current ? profiles.players.IndexOf(profiles.current) + 1 : 0) << '\n';
    for (const Handle& handle : profiles.players) {
        PrintPlayer(context.out, *HandleOf<Game::Player>(handle));
    }
    return 0;
}

// OUT is built from the loaded profiles rather than copied from IN. Reading finishes before
// writing starts, so a failed read leaves OUT untouched.
int RunPlayersResave(const CommandContext& context)
{
    Profiles profiles;
    if (!ReadProfiles(context.args[0], profiles)) {
        context.err << "players-resave: cannot read " << context.args[0] << '\n';
        return 1;
    }
    if (!WriteProfiles(context.args[1], profiles)) {
        context.err << "players-resave: cannot write " << context.args[1] << '\n';
        return 1;
    }
    return 0;
}

} // namespace datatool

/*
 * Reads the player profiles from an XML document and writes them back, so arranged that a damaged
 * file or a failed save costs as little progress as possible. Loading walks the document node by
 * node, fills one record at a time and appends it at its end tag. A file that did not read whole
 * is put aside before a save can replace it. Saving tries the profile file first and a second file
 * beside it when that fails. PlayersFileState carries what the load found to the later saves, so
 * the load has to come first.
 */
#include "gamedata/PlayersFile.h"

#include "engine/app/AppMessages.h"
#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/files/DiskPath.h"
#include "engine/files/UnreadableFile.h"
#include "flow/Game.h"
#include "framework/core/ObjectTable.h"
#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"
#include "framework/data/XmlBinWriter.h"
#include "gamedata/KeptPlayersFiles.h"
#include "gamedata/Player.h"
#include "platform/system/Folders.h"
#include "platform/system/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace Game {

namespace {

// Indexed by Player::Mode, so the order must follow that enum. The names are written as spelled
// here and compared in lower case when read.
constexpr const char* kStatsElements[Player::ModeCount] = {"RelaxStats", "NormalStats",
                                                           "HardcoreStats"};

// The indexed attributes of a stats element, in the order the name is tested
// for them; the first prefix the name contains decides.
enum class Indexed { Rating, Points, Time, Unlocked, FirstShown };
struct IndexedPrefix {
    const char* text;
    Indexed kind;
};
constexpr IndexedPrefix kPrefixes[] = {
    {"level_rating_", Indexed::Rating},
    {"level_points_", Indexed::Points},
    {"level_time_", Indexed::Time},
    {"comics_unlocked_", Indexed::Unlocked},
    {"comics_first_shown_", Indexed::FirstShown},
};

// dynamic_cast gives null both for a null pointer and for an object of another type, which lets
// WritePlayers skip such handles.
const Player* PlayerOf(const Handle& handle)
{
    return dynamic_cast<const Player*>(static_cast<const __BaseClass__*>(handle.Get()));
}

// The name of a name id; empty for one outside the name table (damage).
String NameOf(const XmlBinReader& reader, int32_t id)
{
    return id >= 0 && id < reader.Names().Count() ? reader.Names().At(id) : String();
}

// The writer spells names in mixed case while the reading side tests them in lower case:
// "SelectedMode" is written and "selectedmode" looked for. A new attribute needs both forms.
bool Is(const String& name, const char* lowerCase)
{
    return name == String(lowerCase);
}

// The attribute's value, or nothing, logged, when it does not convert.
template <class Get>
auto ValueOf(const XmlBinAttribute& attribute, const String& name, Get get)
    -> std::optional<decltype(get(attribute))>
{
    // A value that does not convert costs only itself: callers keep what the record already held,
    // and the reading goes on. Exceptions other than ProgramError pass through.
    try {
        return get(attribute);
    } catch (const ProgramError& error) {
        LogPrintf("Profiles: attribute \"%s\" is passed over: %s (value %s)", name.Chars(),
                  error.what(), attribute.ValueText().c_str());
        return std::nullopt;
    }
}

std::optional<int32_t> IntOf(const XmlBinAttribute& a, const String& name)
{
    return ValueOf(a, name, [](const XmlBinAttribute& v) { return v.GetInt(); });
}

std::optional<float> FloatOf(const XmlBinAttribute& a, const String& name)
{
    return ValueOf(a, name, [](const XmlBinAttribute& v) { return v.GetFloat(); });
}

std::optional<bool> BoolOf(const XmlBinAttribute& a, const String& name)
{
    return ValueOf(a, name, [](const XmlBinAttribute& v) { return v.GetBool(); });
}

// The index after the prefix when it is plain decimal and below count.
std::optional<int32_t> IndexOf(const String& name, int32_t prefixLength, int32_t count)
{
    const String digits = name.SubstringFrom(prefixLength);
    int32_t index = 0;
    for (int32_t i = 0; i < digits.Length(); ++i) {
        // The bound is tested before each further digit, so index is below count when it is
        // multiplied. With 44 levels it can reach at most 43 * 10 + 9 = 439, and a long row of
        // digits cannot overflow it. Setting index to count sends a bad character down the same
        // path as a number that is too large.
        if (digits[i] < '0' || digits[i] > '9' || index >= count) {
            index = count;
            break;
        }
        // For "level_rating_12" the digits are "12": index becomes 1, then 1 * 10 + 2 = 12, which
        // is level number 13.
        index = index * 10 + (digits[i] - '0');
    }
    if (index >= count) {
        LogPrintf("Profiles: attribute \"%s\" names no level or comic: passed over", name.Chars());
        return std::nullopt;
    }
    return index;
}

void ReadIndexed(PlayerStats& stats, Indexed kind, int32_t index, const XmlBinAttribute& value,
                 const String& name)
{
    // Level results are merged, not assigned: the higher rating, the higher points and the lower
    // time stay. An attribute that comes twice therefore cannot worsen a result, and a stored
    // rating of -1 for level 1 leaves it open, since max(0, -1) is 0.
    switch (kind) {
    case Indexed::Rating:
        if (const auto rating = IntOf(value, name)) {
            LevelStats& level = *stats.Levels.At(index);
            level.Rating = std::max(level.Rating, *rating);
        }
        break;
    case Indexed::Points:
        if (const auto points = IntOf(value, name)) {
            LevelStats& level = *stats.Levels.At(index);
            level.Points = std::max(level.Points, *points);
        }
        break;
    case Indexed::Time:
        if (const auto time = FloatOf(value, name)) {
            LevelStats& level = *stats.Levels.At(index);
            // The time already held is the first argument on purpose of order: min returns it
            // unless the new one is smaller, so a NaN would be passed over.
            level.Time = std::min(level.Time, *time);
        }
        break;
    case Indexed::Unlocked:
    case Indexed::FirstShown:
        // Flags are overwritten, so the last attribute for a comic wins. The index is in range for
        // the array because ReadPrefixed had it checked against kComicCount.
        if (const auto flag = BoolOf(value, name)) {
            (kind == Indexed::Unlocked ? stats.ComicsUnlocked
                                       : stats.ComicsFirstShown)[size_t(index)] = *flag;
        }
        break;
    }
}

void ReadPrefixed(PlayerStats& stats, const XmlBinAttribute& value, const String& name)
{
    for (const IndexedPrefix& prefix : kPrefixes) {
        const String text(prefix.text);
        if (name.FindString(text) < 0) {
            continue;
        }
        // Relies on the order of Indexed: the kinds up to Time belong to levels, the later ones to
        // comics. A new level kind has to stand before Time, or its index would be checked against
        // the 6 comics.
        const bool level = prefix.kind <= Indexed::Time;
        const int32_t count = level ? stats.Levels.Count() : PlayerStats::kComicCount;
        if (const auto index = IndexOf(name, text.Length(), count)) {
            ReadIndexed(stats, prefix.kind, *index, value, name);
        }
        // The first matching prefix settles the name even when its index was refused; no later
        // prefix is tried.
        return;
    }
}

// Keeps the last selected level on an open one: the level before the first
// locked one after level 1.
void FixLastSelectedLevel(PlayerStats& stats)
{
    const int32_t last = stats.Levels.Count() - 1;
    // Without levels last is -1, and std::clamp is undefined when its upper bound lies below the
    // lower one; the inner max keeps the range at 0..0.
    const int32_t clamped = std::clamp(stats.LastSelectedLevelIndex, 0, std::max(last, 0));
    if (clamped != stats.LastSelectedLevelIndex) {
        LogPrintf("Profiles: last selected level %d is no level: %d taken",
                  stats.LastSelectedLevelIndex, clamped);
        stats.LastSelectedLevelIndex = clamped;
    }
    if (stats.Levels.Count() <= 1 || stats.Levels.At(clamped)->Rating >= 0) {
        return;
    }
    // Level 1 counts as open, so the search starts at index 1. With ratings 3, 2, 0, -1 and a
    // selected index of 3, the first locked entry is k = 3 and index 2 is taken.
    for (int32_t k = 1; k < stats.Levels.Count(); ++k) {
        if (stats.Levels.At(k)->Rating < 0) {
            stats.LastSelectedLevelIndex = k - 1;
            return;
        }
    }
}

void ReadPlayerAttribute(Player& player, const XmlBinAttribute& value, const String& name)
{
    if (Is(name, "name")) {
        // When the text does not convert the record gets no name from it, and ReadProfiles appends
        // named records only.
        if (const auto text =
                ValueOf(value, name, [](const XmlBinAttribute& v) { return v.GetString(); })) {
            player.Name = *text;
        }
    } else if (Is(name, "selectedmode")) {
        const auto mode = IntOf(value, name);
        // SelectedMode is used as the index into Stats, so a value outside 0..2 must not get in:
        // GetCurrentStats would fail on it later.
        if (mode && *mode >= 0 && *mode < Player::ModeCount) {
            player.SelectedMode = *mode;
        } else if (mode) {
            // Reached only by a number that converted but is out of range; a failed conversion was
            // already logged by ValueOf.
            LogPrintf("Profiles: mode %d is no mode: %d kept", *mode, player.SelectedMode);
        }
    } else if (Is(name, "musicvolume")) {
        player.MusicVolume = FloatOf(value, name).value_or(player.MusicVolume);
    } else if (Is(name, "effectsvolume")) {
        player.EffectsVolume = FloatOf(value, name).value_or(player.EffectsVolume);
    } else if (Is(name, "showtips")) {
        player.ShowTips = BoolOf(value, name).value_or(player.ShowTips);
    } else if (Is(name, "fullscreen")) {
        player.FullScreen = BoolOf(value, name).value_or(player.FullScreen);
    }
}

// The name of the "players" element's "currentplayer" attribute, when it has one.
void ReadCurrentName(XmlBinReader& reader, WString& currentName)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& value = reader.GetAttribute(i);
        const String name = NameOf(reader, value.nameId);
        if (Is(name, "currentplayer")) {
            currentName = ValueOf(value, name, [](const XmlBinAttribute& v) {
                              return v.GetString();
                          }).value_or(currentName);
        }
    }
}

// A stats element's mode, or -1 for another element.
int32_t StatsMode(const String& element)
{
    for (int32_t mode = 0; mode < Player::ModeCount; ++mode) {
        if (element == String(kStatsElements[mode]).ToLower()) {
            return mode;
        }
    }
    return -1;
}

void WriteStats(XmlBinWriter& writer, const char* element, const PlayerStats& stats)
{
    writer.StartElement(String(element));
    // This spelling is part of the file format. ReadPlayerStats looks for the same one in lower
    // case, so changing one side alone would lose the value.
    writer.WriteInt(String("Expirience"), stats.Expirience);
    writer.WriteInt(String("LastSelectedLevelIndex"), stats.LastSelectedLevelIndex);
    // Indices in the file are 0-based like those of Levels, so level number 1 is stored as
    // "level_rating_0". The text before the index has to match an entry of kPrefixes, or the value
    // is not read back.
    for (int32_t i = 0; i < stats.Levels.Count(); ++i) {
        const String index = String::FromInt(i);
        writer.WriteInt(String("level_rating_") + index, stats.Levels.At(i)->Rating);
        writer.WriteInt(String("level_points_") + index, stats.Levels.At(i)->Points);
        writer.WriteFloat(String("level_time_") + index, stats.Levels.At(i)->Time);
    }
    for (int32_t i = 0; i < PlayerStats::kComicCount; ++i) {
        writer.WriteBool(String("comics_unlocked_") + String::FromInt(i),
                         stats.ComicsUnlocked[size_t(i)]);
    }
    for (int32_t i = 0; i < PlayerStats::kComicCount; ++i) {
        writer.WriteBool(String("comics_first_shown_") + String::FromInt(i),
                         stats.ComicsFirstShown[size_t(i)]);
    }
    writer.EndElement();
}

void WritePlayer(XmlBinWriter& writer, const Player& player)
{
    // The attributes go out before the first stats element, since XML holds them in the start tag
    // of the element they belong to.
    writer.StartElement(String("Player"));
    writer.WriteAttribute(String("Name"), player.Name);
    writer.WriteInt(String("SelectedMode"), player.SelectedMode);
    writer.WriteFloat(String("MusicVolume"), player.MusicVolume);
    writer.WriteFloat(String("EffectsVolume"), player.EffectsVolume);
    writer.WriteBool(String("ShowTips"), player.ShowTips);
    writer.WriteBool(String("FullScreen"), player.FullScreen);
    // One element per mode: a record holding more stats writes the first three.
    for (int32_t mode = 0; mode < std::min(player.Stats.Count(), int32_t(Player::ModeCount));
         ++mode) {
        WriteStats(writer, kStatsElements[mode], *player.Stats.At(mode));
    }
    writer.EndElement();
}

// Profiles stop here: the screens and levels need the other half.
constexpr int32_t kProfilesLeaveFree = ObjectTable::kEntryCount / 2;

// What one pass over a document finds besides the profiles it appends. ReadDamage turns the two
// flags into the reason shown to the player.
struct ProfilesRead {
    Handle current;
    bool sawPlayers = false; // the document is a profile file
    bool full = false;       // stopped for want of room
};

namespace fs = std::filesystem;

bool IsEmptyFile(const fs::path& file)
{
    std::error_code error;
    // The size has to be asked first, because that call sets error. A missing file sets it too and
    // so counts as empty: there is nothing in it to lose.
    return fs::file_size(file, error) == 0 || error;
}

// False, logged, once the profiles have taken their part of the object table.
bool RoomForAnother(int32_t profiles)
{
    // Measures the free entries of the whole table, not the number of profiles, so objects made
    // elsewhere also reduce how many profiles fit.
    if (ObjectTable::Instance->FreeCount() >= kProfilesLeaveFree) {
        return true;
    }
    LogPrintf("Profiles: no room for more than %d profiles; the rest are passed over", profiles);
    return false;
}

// Why a file that opened did not read whole; empty when it did.
std::string ReadDamage(const XmlBinReader& reader, const ProfilesRead& read)
{
    // The order of the tests matters. A reading stopped for want of room is reported as that, and
    // a file that broke off before its "players" element is called damaged rather than a document
    // of another kind.
    return read.full                  ? "holds more profiles than there is room for"
           : reader.StoppedAtDamage() ? "is damaged"
           : !read.sawPlayers         ? "holds no profiles element"
                                      : "";
}

// Why the file that is there could not be opened.
std::string UnopenedWhy(const fs::path& file)
{
    // The result must not be empty: LoadPlayersFile takes an empty reason for a file without
    // damage and would not put it aside. Hence the general phrase when no particular reason is
    // known.
    const std::string why = WhyUnreadable(file.string());
    return why.empty() ? "cannot be opened" : why;
}

// The bytes remembered after a load and those of a save are both built here, which is what makes
// them comparable in SavePlayersOrKeepThem.
XmlBinWriter PlayersDocument(const Array<Handle>& players, const Handle& current)
{
    XmlBinWriter writer{String(kPlayersFile)};
    WritePlayers(writer, players, current);
    return writer;
}

ProfilesRead ReadProfiles(XmlBinReader& reader, Array<Handle>& players)
{
    ProfilesRead read;
    WString currentName;
    // The record is made ahead of its element, so there is always one to read into, and its
    // constructor has already added the three stats records that Stats.At(mode) needs below.
    HandleOf<Player> record = NewPlayer();
    while (reader.Read()) {
        const String element = NameOf(reader, reader.nameId);
        if (reader.nodeType == XmlBinReader::Start && Is(element, "players")) {
            read.sawPlayers = true;
            // The current profile's name stands on the outer element, so it is known before the
            // first profile ends and can be compared there.
            ReadCurrentName(reader, currentName);
        } else if (const int32_t mode = StatsMode(element);
                   reader.nodeType == XmlBinReader::Start && mode >= 0) {
            ReadPlayerStats(*record->Stats.At(mode), reader);
        } else if (reader.nodeType == XmlBinReader::Start && Is(element, "player")) {
            // Tested before anything of the profile is read. The profiles appended so far stay in
            // the list, and full makes the load treat the file as one not read whole.
            if (!RoomForAnother(players.Count())) {
                read.full = true;
                break;
            }
            for (int32_t i = 0; i < reader.attributeCount; ++i) {
                const XmlBinAttribute& value = reader.GetAttribute(i);
                ReadPlayerAttribute(*record, value, NameOf(reader, value.nameId));
            }
        } else if (reader.nodeType == XmlBinReader::End && Is(element, "player") &&
                   !record->Name.IsEmpty()) {
            // The stats elements lie inside the player element, so the record is complete only at
            // the end tag. A profile the document breaks off in is not appended.
            players.Add(record);
            // Names are not checked for being unique: when two profiles carry the current name,
            // the later one becomes current.
            if (record->Name == currentName) {
                read.current = record;
            }
            // A nameless profile stays the record, and the next one is read on top of it.
            record = NewPlayer();
        }
    }
    // Without a stored name the first profile is taken. A stored name that matches no profile
    // leaves current null.
    if (currentName.IsEmpty() && players.Count() > 0) {
        read.current = players.At(0);
    }
    return read;
}

} // namespace

fs::path PlayersFilePath()
{
    return DiskResolve(appJoinPath(appGetUserFolder(), kPlayersFile), true);
}

Handle LoadPlayersFile(Array<Handle>& players, PlayersFileState* state)
{
    const fs::path file = PlayersFilePath();
    XmlBinReader reader;
    reader.Load(String(file.c_str()), false);
    const ProfilesRead read = ReadProfiles(reader, players);
    PlayersFileState found;
    found.read = true;
    // Renders the profiles as they were read instead of taking the file's own bytes. Values
    // corrected during the reading, such as a last selected level that was locked, thus do not
    // count as a change later. It has to happen here, before the game alters the profiles.
    found.stored = PlayersDocument(players, read.current).Bytes();
    std::error_code error;
    // Something of that name that is no file the readers take: the next
    // save could not replace it, or would wipe it.
    found.unopened = !reader.Opened() && fs::exists(file, error);
    // A file that could not be opened comes first, as its contents say nothing. A missing or empty
    // file is no damage; without that test it would be reported as holding no profiles element.
    found.damage = found.unopened      ? UnopenedWhy(file)
                   : IsEmptyFile(file) ? std::string()
                                       : ReadDamage(reader, read);
    if (!found.damage.empty()) {
        // When the copy fails, held stops SavePlayersOrKeepThem from writing over the only file
        // with the old profiles.
        found.held = !KeepPlayersFileAside(file, found.damage.c_str(), found.unopened);
    }
    // The whole state is replaced, so keptUnsaved and told also return to false.
    if (state != nullptr) {
        *state = found;
    }
    return read.current;
}

// Looks at no PlayersFileState; the rule that a held file is not written over is kept by
// SavePlayersOrKeepThem alone.
bool SavePlayersFile(const Array<Handle>& players, const Handle& current, const fs::path& file)
{
    return PlayersDocument(players, current).SaveToPath(String(file.c_str()));
}

PlayersSave SavePlayersOrKeepThem(const Array<Handle>& players, const Handle& current,
                                  PlayersFileState& state)
{
    const XmlBinWriter document = PlayersDocument(players, current);
    const std::string bytes = document.Bytes();
    // held is tested first, so that a held file is not even tried. stored changes only after a
    // successful write, since it must describe what the profile file contains.
    if (!state.held && document.SaveToPath(String(PlayersFilePath().c_str()))) {
        state.stored = bytes;
        return PlayersSave::Saved;
    }
    // Compared only after the normal save was ruled out or failed. Equal bytes mean the profile
    // file already holds these profiles, so no second file is needed.
    if (bytes == state.stored) {
        LogPrintf("Profiles: %s is not written; nothing changed since it was read or saved, so "
                  "nothing is lost",
                  kPlayersFile);
        return PlayersSave::Unchanged;
    }
    const fs::path folder = PlayersFilePath().parent_path();
    const auto save = [&](const fs::path& at) { return document.SaveToPath(String(at.c_str())); };
    const auto drop = [](const fs::path& at) {
        // The error_code form of remove does not throw, so a file that cannot be deleted does not
        // break off the save.
        std::error_code ignored;
        fs::remove(at, ignored);
    };
    // The first failed save of a run makes a new copy and moves earlier ones on; later ones write
    // over this run's own copy. Moving them on each time would let a few failed saves push out
    // every copy from earlier runs, as only 5 are kept.
    const bool kept = state.keptUnsaved
                          ? save(folder / kUnsavedPlayersFile)
                          : KeepNewPlayersCopy(folder, kUnsavedPlayersFile, save, drop);
    // Once set it stays set, even if a later write fails, so the earlier copies are not moved on
    // again. stored is left alone, because the profile file still has its old contents.
    state.keptUnsaved = state.keptUnsaved || kept;
    LogPrintf("Profiles: %s is not written; %s", kPlayersFile,
              kept ? "they are kept in players.xml.unsaved" : "they could not be kept at all");
    return kept ? PlayersSave::KeptUnsaved : PlayersSave::Lost;
}

Handle ReadPlayers(XmlBinReader& reader, Array<Handle>& players)
{
    return ReadProfiles(reader, players).current;
}

void ReadPlayerStats(PlayerStats& stats, XmlBinReader& reader)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& value = reader.GetAttribute(i);
        const String name = NameOf(reader, value.nameId);
        if (Is(name, "expirience")) {
            stats.Expirience = IntOf(value, name).value_or(stats.Expirience);
        } else if (Is(name, "lastselectedlevelindex")) {
            stats.LastSelectedLevelIndex =
                IntOf(value, name).value_or(stats.LastSelectedLevelIndex);
        } else {
            ReadPrefixed(stats, value, name);
        }
    }
    // Has to follow the loop, since it looks at the ratings: WriteStats puts
    // LastSelectedLevelIndex before them, so at that point in the loop the levels after the first
    // could still appear locked.
    FixLastSelectedLevel(stats);
}

void WritePlayers(XmlBinWriter& writer, const Array<Handle>& players, const Handle& current)
{
    // Written even for an empty list, so that such a file is still recognised as a profile file
    // when read.
    writer.StartElement(String("Players"));
    // The current profile is stored by name. With none the attribute is left out, and the next
    // reading takes the first profile.
    if (const Player* player = PlayerOf(current)) {
        writer.WriteAttribute(String("CurrentPlayer"), player->Name);
    }
    for (const Handle& handle : players) {
        if (const Player* player = PlayerOf(handle)) {
            WritePlayer(writer, *player);
        }
    }
    writer.EndElement();
}

namespace {

// What the player is told of a profile file that did not read whole.
std::string DamagedPlayersFileText(const PlayersFileState& state)
{
    const fs::path file = PlayersFilePath();
    // state.damage is worded to complete this sentence, for example "is damaged"; a new reason in
    // ReadDamage or UnopenedWhy has to fit here too.
    const std::string said = "The profiles file " + file.filename().string() + " in " +
                             file.parent_path().string() + " " + state.damage + ". ";
    // Decided first, because only a held file remains in its place; the other two texts both name
    // players.xml.bad.
    if (state.held) {
        return said +
               "It could not be kept aside, so it stays as it is and nothing is saved over it "
               "while the game runs; the profiles of this session go to players.xml.unsaved "
               "beside it." +
               LogTellsWhy();
    }
    return said + "It is kept as players.xml.bad in the same folder" +
           (state.unopened ? ", and no profile could be read from it."
                           : ", and the profiles read from it are loaded.");
}

void Warn(const std::string& text)
{
    appWarning(text.c_str(), "Kelvors", platform::MB_OK | platform::MB_ICONWARNING);
}

} // namespace

void Game::LoadPlayers(Array<Handle>& list)
{
    // playersFile is filled here and handed to each SavePlayers, which depends on its held and
    // stored values.
    currentPlayer = LoadPlayersFile(list, &playersFile);
    if (!playersFile.damage.empty()) {
        Warn(DamagedPlayersFileText(playersFile));
    }
}

void Game::SavePlayers()
{
    const PlayersSave saved = SavePlayersOrKeepThem(players, currentPlayer, playersFile);
    // told limits the warning to one a run, while the saves themselves are still attempted each
    // time. Unchanged needs no warning, as the file already holds everything.
    if (saved == PlayersSave::Saved || saved == PlayersSave::Unchanged || playersFile.told) {
        return;
    }
    playersFile.told = true;
    const std::string where =
        saved == PlayersSave::KeptUnsaved
            ? "They are kept as players.xml.unsaved in the same folder, " +
                  PlayersFilePath().parent_path().string() +
                  "; put that file in its place to play on with them."
            : "They could not be kept anywhere: this session's progress is lost.";
    Warn("The profiles could not be saved to players.xml. " + where + LogTellsWhy());
}

} // namespace Game

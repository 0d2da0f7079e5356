// players.xml: profiles read from text and binary files, damaged files, and
// the file written back.
#include "gamedata/PlayersFile.h"
#include "engine/EngineFolderTest.h"
#include "framework/core/ObjectTable.h"
#include "framework/data/XmlBinWriter.h"
#include "gamedata/KeptPlayersFiles.h"
#include "gamedata/Player.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Checks how player profiles are read from players.xml, saved again and protected when something
// goes wrong. Most tests write the bytes of a file, load it through Read and look at the profiles
// in the shared players array, which Read empties first. Later tests call the load and save
// functions directly with a PlayersFileState, which carries what the load found out about the file
// to the saves of the same run. Tests that need a full disk or missing rights do their loading in
// a forked child and compare the text it sends back.
class PlayersFileTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
    }

    std::filesystem::path UserFile(const char* name) const
    {
        return Native(appGetUserFolder()) / name;
    }
    void WriteProfiles(const std::string& bytes) const
    {
        // Joining an empty name leaves a trailing separator, and parent_path strips just that, so
        // this creates the user folder itself.
        std::filesystem::create_directories(UserFile("").parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before anything loads it.
        std::ofstream(UserFile(Game::kPlayersFile), std::ios::binary) << bytes;
    }
    // Reads the file anew; the current profile's index, -1 for none.
    int32_t Read(const std::string& xml)
    {
        WriteProfiles(xml);
        // The loader adds to the array it is given, so profiles of an earlier call would be
        // counted again.
        players.Clear();
        const Handle current = Game::LoadPlayersFile(players);
        return current ? players.IndexOf(current) : -1;
    }
    // The reference points into a profile held by players; do not keep it across a Read, which
    // clears the array.
    Game::Player& PlayerAt(int32_t i) { return *HandleOf<Game::Player>(players.At(i)); }
    // The modes are 0 for RelaxStats, 1 for NormalStats and 2 for HardcoreStats; levels count from
    // 0.
    Game::LevelStats& Level(int32_t player, int32_t mode, int32_t level)
    {
        return *PlayerAt(player).Stats.At(mode)->Levels.At(level);
    }

    // Filled by Read and looked into by PlayerAt and Level. Tests that load directly must clear it
    // themselves if it already holds profiles.
    Array<Handle> players;
};

TEST_F(PlayersFileTest, ANewProfileHasItsDefaults)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    EXPECT_EQ(player->SelectedMode, 1);
    EXPECT_TRUE(player->FullScreen && player->ShowTips && !player->DisableVoices);
    EXPECT_EQ(player->MusicVolume, 0.5f);
    EXPECT_EQ(player->EffectsVolume, 1.0f);
    ASSERT_EQ(player->Stats.Count(), 3);
    for (const auto& stats : player->Stats) {
        ASSERT_EQ(stats->Levels.Count(), 44);
        EXPECT_EQ(stats->Levels.At(0)->Rating, 0);
        // A rating of -1 marks a level that is not open yet; 0 is open without a result, which a
        // new profile has for its first level.
        EXPECT_EQ(stats->Levels.At(43)->Rating, -1);
        EXPECT_EQ(stats->Levels.At(43)->Time, 99999.0f);
    }
    player->SelectedMode = 2;
    // GetLevelStats counts levels from 1 and uses the selected mode, so level 1 is index 0 of mode
    // 2. With 44 levels, 45 is the first number out of range.
    EXPECT_EQ(player->GetLevelStats(1), player->Stats.At(2)->Levels.At(0));
    EXPECT_THROW(player->GetLevelStats(45), ProgramError);
}

TEST_F(PlayersFileTest, TheCurrentPlayerFollowsTheNamedOne)
{
    const std::string three = R"(<Player Name="Ann"/><Player Name="Bob"/><Player Name="Bob"/>)";
    EXPECT_EQ(Read("<Players>" + three + "</Players>"), 0) << "missing: the first";
    EXPECT_EQ(Read(R"(<Players CurrentPlayer="">)" + three + "</Players>"), 0);
    // A name that no profile has gives no current player, although all three profiles are read.
    EXPECT_EQ(Read(R"(<Players CurrentPlayer="Zed">)" + three + "</Players>"), -1);
    EXPECT_EQ(players.Count(), 3);
    EXPECT_EQ(Read(R"(<Players CurrentPlayer="Bob">)" + three + "</Players>"), 2)
        << "the later of two";
    EXPECT_EQ(Read(""), -1);
    EXPECT_EQ(players.Count(), 0);
    std::filesystem::remove(UserFile(Game::kPlayersFile));
    EXPECT_EQ(Read("<Players/>"), -1);
}

TEST_F(PlayersFileTest, ANamelessPlayerIsReadOnTopOfTheNextOne)
{
    // Element and attribute names are matched whatever their case, and both "FALSE" and "0" read
    // as false.
    Read(R"(<PLAYERS CURRENTPLAYER="Ann">
        <PLAYER SELECTEDMODE="2" MUSICVOLUME="0,25" FULLSCREEN="FALSE">
          <HARDCORESTATS LEVEL_RATING_3="2" LEVEL_TIME_3="50" LEVEL_POINTS_3="9"/>
        </PLAYER>
        <PLAYER NAME="Ann" SHOWTIPS="0">
          <HARDCORESTATS LEVEL_RATING_3="1" LEVEL_TIME_3="80" LEVEL_POINTS_3="12"/>
        </PLAYER>
      </PLAYERS>)");
    // The two elements make one profile: the nameless one leaves its values behind and the next
    // one is read over them.
    ASSERT_EQ(players.Count(), 1);
    Game::Player& ann = PlayerAt(0);
    EXPECT_EQ(ann.SelectedMode, 2);
    EXPECT_EQ(ann.MusicVolume, 0.25f);
    EXPECT_FALSE(ann.FullScreen);
    EXPECT_FALSE(ann.ShowTips);
    EXPECT_EQ(ann.EffectsVolume, 1.0f);
    // Results merge to the better value: rating 2 over 1, time 50 over 80, points 12 over 9.
    EXPECT_EQ(Level(0, 2, 3).Rating, 2);
    EXPECT_EQ(Level(0, 2, 3).Time, 50.0f);
    EXPECT_EQ(Level(0, 2, 3).Points, 12);
}

TEST_F(PlayersFileTest, StoredValuesMergeWithTheDefaults)
{
    Read(R"(<Players><Player Name="Ann">
        <NormalStats Expirience="40" level_rating_0="-1" level_rating_1="-5" level_points_1="-3"
            level_time_1="100000" level_rating_2="3" comics_unlocked_5="true"
            comics_first_shown_0="1" level_rating_="2" xlevel_points_4="1"/>
      </Player></Players>)");
    EXPECT_EQ(Level(0, 1, 0).Rating, 0) << "level 1 is always open";
    // Stored results merge with the defaults in the same way: -5 loses to the rating -1, -3 points
    // to 0 and a time of 100000 to 99999.
    EXPECT_EQ(Level(0, 1, 1).Rating, -1);
    EXPECT_EQ(Level(0, 1, 1).Points, 0);
    EXPECT_EQ(Level(0, 1, 1).Time, 99999.0f);
    EXPECT_EQ(Level(0, 1, 2).Rating, 3);
    const Game::PlayerStats& stats = *PlayerAt(0).Stats.At(1);
    EXPECT_EQ(stats.Expirience, 40);
    EXPECT_TRUE(stats.ComicsUnlocked[5]);
    EXPECT_TRUE(stats.ComicsFirstShown[0]);
    EXPECT_FALSE(stats.ComicsUnlocked[0]);
    // "xlevel_points_4" is no level attribute: the known prefix has to start the name.
    EXPECT_EQ(Level(0, 1, 4).Points, 0);
}

TEST_F(PlayersFileTest, TheLastSelectedLevelStaysOnAnOpenLevel)
{
    // The stored index is limited to the open levels. With levels 1 and 2 open, 5 becomes 2; with
    // level 1 open, 99 becomes 1; a negative index or one that is no number gives 0.
    const struct {
        std::string stored;
        int32_t last;
    } cases[] = {
        {R"(LastSelectedLevelIndex="5" level_rating_1="2" level_rating_2="0")", 2},
        {R"(LastSelectedLevelIndex="1" level_rating_1="0")", 1},
        {R"(LastSelectedLevelIndex="99" level_rating_1="1")", 1},
        {R"(LastSelectedLevelIndex="-3")", 0},
        {R"(LastSelectedLevelIndex="x7" level_rating_1="1")", 0},
    };
    for (const auto& c : cases) {
        Read(R"(<Players><Player Name="A"><RelaxStats )" + c.stored + "/></Player></Players>");
        EXPECT_EQ(PlayerAt(0).Stats.At(0)->LastSelectedLevelIndex, c.last) << c.stored;
    }
}

TEST_F(PlayersFileTest, DamagedValuesArePassedOverWithALogLine)
{
    // The log has to be on before the file is read, since the lines checked below are written
    // while reading.
    LogSetEnabled(true);
    Read(R"(<Players><Player Name="A" SelectedMode="7" ShowTips="maybe" EffectsVolume="0.7">
        <NormalStats Expirience="lots" level_rating_44="3" level_rating_x="3" level_rating_07="2"
            level_points_99999999999="1" comics_unlocked_6="1" level_time_2="soon"/>
        </Player><Player Name="B" SelectedMode="abc"/></Players>)");
    ASSERT_EQ(players.Count(), 2);
    EXPECT_EQ(PlayerAt(0).SelectedMode, 1);
    EXPECT_TRUE(PlayerAt(0).ShowTips);
    // Damage to one attribute leaves its neighbours alone: the volume stands after two bad values
    // and is still taken.
    EXPECT_EQ(PlayerAt(0).EffectsVolume, 0.7f);
    EXPECT_EQ(PlayerAt(0).Stats.At(1)->Expirience, 0);
    // A leading zero is fine, so "07" is level 7. Level 44 is one past the last index, 99999999999
    // does not fit in 32 bits, and the comics flags end at index 5.
    EXPECT_EQ(Level(0, 1, 7).Rating, 2);
    EXPECT_EQ(Level(0, 1, 2).Time, 0.0f) << "text without a number reads as 0";
    EXPECT_EQ(PlayerAt(1).SelectedMode, 1);
    // Closed before it is read back, so that no line still waiting in a buffer is missed.
    LogClose();
    const std::string log = testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    // The messages give attribute names in lower case, however the file spells them.
    for (const char* line : {"mode 7 is no mode", "\"showtips\" is passed over",
                             "\"expirience\" is passed over", "\"level_rating_44\" names no",
                             "\"level_rating_x\" names no", "\"level_points_99999999999\" names no",
                             "\"comics_unlocked_6\" names no", "\"selectedmode\" is passed over"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << '\n' << log;
    }
}

TEST_F(PlayersFileTest, SavedProfilesComeBackUnchanged)
{
    HandleOf<Game::Player> ann = Game::NewPlayer();
    // A letter outside ASCII, so that the name also tests the text encoding.
    ann->Name = WString(u"Ann \u0410");
    ann->SelectedMode = 0;
    ann->FullScreen = false;
    // Neither 0.3 nor 0.7 has an exact binary form, so the exact comparison below shows that no
    // digits are lost on the way.
    ann->MusicVolume = 0.3f;
    ann->EffectsVolume = 0.7f;
    ann->DisableVoices = true;
    for (int32_t mode = 0; mode < 3; ++mode) {
        Game::PlayerStats& stats = *ann->Stats.At(mode);
        stats.Expirience = 100 + mode;
        // At most 2, and levels 0 to 4 are open, so loading has no reason to move the index.
        stats.LastSelectedLevelIndex = mode;
        for (int32_t i = 0; i < 44; ++i) {
            // Gives every rating from 0 to 3: in mode 2 the first five levels get 2, 3, 0, 1, 2.
            // The rest stay closed.
            stats.Levels.At(i)->Rating = i < 5 ? (i + mode) % 4 : -1;
            stats.Levels.At(i)->Points = i * 10 + mode;
            stats.Levels.At(i)->Time = i < 5 ? 12.25f * float(i + 1) : 99999.0f;
        }
        // Flags 0 to 2 are unlocked and flags 5 to 3 are marked as shown, so the two lists cannot
        // be mistaken for each other.
        stats.ComicsUnlocked[size_t(mode)] = true;
        stats.ComicsFirstShown[size_t(5 - mode)] = true;
    }
    Array<Handle> saved;
    saved.Add(Game::NewPlayer());
    saved.Add(ann);
    HandleOf<Game::Player>(saved.At(0))->Name = WString(u"Bob");
    ASSERT_TRUE(Game::SavePlayersFile(saved, ann));
    const std::string bytes = testsupport::TempDir::Read(UserFile(Game::kPlayersFile));
    // Despite its name the saved file is binary; the loader takes both forms, so Read can be
    // handed these bytes as they are.
    ASSERT_EQ(bytes.substr(0, 3), "BIN");
    // Ann was saved second and named as the current player, hence index 1.
    ASSERT_EQ(Read(bytes), 1);
    const Game::Player& back = PlayerAt(1);
    EXPECT_TRUE(back.Name == ann->Name);
    EXPECT_EQ(back.SelectedMode, 0);
    EXPECT_FALSE(back.FullScreen);
    EXPECT_EQ(back.MusicVolume, 0.3f);
    EXPECT_EQ(back.EffectsVolume, 0.7f);
    // This setting does not travel through the file: it was true when saved and comes back as the
    // default.
    EXPECT_FALSE(back.DisableVoices);
    for (int32_t mode = 0; mode < 3; ++mode) {
        const Game::PlayerStats& a = *ann->Stats.At(mode);
        const Game::PlayerStats& b = *back.Stats.At(mode);
        EXPECT_EQ(b.Expirience, a.Expirience);
        EXPECT_EQ(b.LastSelectedLevelIndex, a.LastSelectedLevelIndex);
        for (int32_t i = 0; i < 44; ++i) {
            EXPECT_EQ(b.Levels.At(i)->Rating, a.Levels.At(i)->Rating) << mode << ' ' << i;
            EXPECT_EQ(b.Levels.At(i)->Points, a.Levels.At(i)->Points);
            EXPECT_EQ(b.Levels.At(i)->Time, a.Levels.At(i)->Time);
        }
        EXPECT_EQ(b.ComicsUnlocked, a.ComicsUnlocked);
        EXPECT_EQ(b.ComicsFirstShown, a.ComicsFirstShown);
    }
}

TEST_F(PlayersFileTest, ADamagedFileIsKeptBeforeItIsWrittenOver)
{
    const std::string cut = R"(<Players><Player Name="Ann"/><Player Name="Bob")";
    // An empty file is not kept, since it holds nothing to lose. The last case gives its length of
    // 10 because the string would otherwise end at the zero byte, and its literal is split because
    // the B of "BIN" would be read as one more hex digit of \xff.
    const struct {
        std::string bytes;
        bool kept;
    } cases[] = {
        {cut, true},
        {R"(<Players><Player Name="Ann"/>)", true},
        {R"(<Players><Player Name="Ann"/></Players>)", false},
        {"", false},
        // Well formed, but of another kind: the next save would wipe it.
        {R"(<?xml version="1.0"?><settings volume="1"><Player Name="Ann"/></settings>)", true},
        {std::string("\x9b\x07\xe3\x00\xff"
                     "BIN\x12\x80",
                     10),
         true},
    };
    for (const auto& c : cases) {
        // Removed before each case, so that the check tells about this case and not an earlier
        // one.
        std::filesystem::remove(UserFile(Game::kDamagedPlayersFile));
        Read(c.bytes);
        EXPECT_EQ(std::filesystem::exists(UserFile(Game::kDamagedPlayersFile)), c.kept) << c.bytes;
    }
    std::filesystem::remove(UserFile(Game::kPlayersFile));
    std::filesystem::remove(UserFile(Game::kDamagedPlayersFile));
    EXPECT_FALSE(Game::LoadPlayersFile(players));
    EXPECT_FALSE(std::filesystem::exists(UserFile(Game::kDamagedPlayersFile))) << "a missing file";

    Read(cut);
    EXPECT_EQ(players.Count(), 1) << "the profiles before the damage are read";
    ASSERT_TRUE(Game::SavePlayersFile(players, Handle()));
    // The save has replaced players.xml by now, so the kept copy is the only place where the
    // damaged text survives.
    EXPECT_EQ(testsupport::TempDir::Read(UserFile(Game::kDamagedPlayersFile)), cut);

    std::string binary = testsupport::TempDir::Read(UserFile(Game::kPlayersFile));
    // Cuts the end off a valid binary file, as a broken write would.
    binary.resize(binary.size() - 3);
    Read(binary);
    EXPECT_EQ(testsupport::TempDir::Read(UserFile(Game::kDamagedPlayersFile)), binary);
}

TEST_F(PlayersFileTest, EveryUnreadableFileIsKeptAndOnlyTheOldestCopyGoes)
{
    // Each text carries its number, so a copy shows which read it came from.
    const auto cut = [](int32_t i) {
        return "<Players><Player Name=\"P" + std::to_string(i) + "\"/><Player";
    };
    // One read more than there are copies, so that exactly the first text has to go.
    for (int32_t i = 0; i <= Game::kKeptPlayersFiles; ++i) {
        Read(cut(i));
    }
    for (int32_t age = 0; age < Game::kKeptPlayersFiles; ++age) {
        // The newest copy has the plain name, older ones add their age. With room for 5, the plain
        // name would hold text 5, ".1" text 4 and ".4" text 1.
        const std::string name =
            std::string(Game::kDamagedPlayersFile) + (age == 0 ? "" : "." + std::to_string(age));
        EXPECT_EQ(testsupport::TempDir::Read(UserFile(name.c_str())),
                  cut(Game::kKeptPlayersFiles - age))
            << name;
    }
    const std::string oldest =
        std::string(Game::kDamagedPlayersFile) + "." + std::to_string(Game::kKeptPlayersFiles);
    EXPECT_FALSE(std::filesystem::exists(UserFile(oldest.c_str())));
}

// About 130 objects a profile: 500 would fill the object table.
TEST_F(PlayersFileTest, ProfilesBeyondTheirRoomStayInTheKeptFileAndTheNextStartReadsWhole)
{
    std::string many = "<Players>";
    for (int32_t i = 0; i < 500; ++i) {
        many += "<Player Name=\"P" + std::to_string(i) + "\"/>";
    }
    many += "</Players>";
    WriteProfiles(many);
    Game::PlayersFileState state;
    Handle current = Game::LoadPlayersFile(players, &state);
    // Running out of room counts as damage, because the next save would drop the profiles that
    // were not read.
    EXPECT_EQ(state.damage, "holds more profiles than there is room for");
    EXPECT_FALSE(state.held);
    // The bounds are loose on purpose: how many profiles fit depends on the objects that already
    // exist.
    EXPECT_GT(players.Count(), 100);
    EXPECT_LT(players.Count(), 500);
    EXPECT_EQ(current, players.At(0));
    // Loading stops while more than a third of the object table is free, which leaves room for the
    // rest of the game.
    EXPECT_GT(ObjectTable::Instance->FreeCount(), ObjectTable::kEntryCount / 3);
    EXPECT_EQ(testsupport::TempDir::Read(UserFile(Game::kDamagedPlayersFile)), many);

    ASSERT_TRUE(Game::SavePlayersFile(players, current));
    const int32_t fitted = players.Count();
    // Every profile of the first start is let go, as at a new start.
    players.Clear();
    // This handle refers to a profile too and has to be let go with the array.
    current = Handle();
    Game::LoadPlayersFile(players, &state);
    // The save wrote just the profiles that fitted, so the second load reads a complete file and
    // reports nothing.
    EXPECT_EQ(state.damage, "") << "the player is told once";
    EXPECT_EQ(players.Count(), fitted);
}

TEST_F(PlayersFileTest, AFailedSaveLeavesTheOldFile)
{
    const std::string old = R"(<Players><Player Name="Ann"/></Players>)";
    Read(old);
    // A folder under the name of the temporary file makes the save fail before it touches
    // players.xml.
    std::filesystem::create_directories(UserFile("players.xml.tmp"));
    EXPECT_FALSE(Game::SavePlayersFile(players, Handle()));
    EXPECT_EQ(testsupport::TempDir::Read(UserFile(Game::kPlayersFile)), old);
}

} // namespace

namespace {

// Nothing a reader takes, and nothing a save could replace or should wipe:
// moved aside whole, so that the profiles made from now on save as usual.
TEST_F(PlayersFileTest, AFolderOrAFileTooLargeToReadIsMovedAsideWhole)
{
    const std::filesystem::path file = UserFile(Game::kPlayersFile);
    const std::filesystem::path kept = UserFile(Game::kDamagedPlayersFile);
    std::filesystem::create_directories(file);
    // A file inside shows that the folder is moved with its contents and not replaced by an empty
    // one.
    std::ofstream(file / "inside.txt") << "mine";
    Game::PlayersFileState state;
    EXPECT_FALSE(Game::LoadPlayersFile(players, &state));
    EXPECT_EQ(state.damage, "is a folder");
    // unopened says that the content was never read; held would say that the file could not be put
    // aside and must not be written over.
    EXPECT_TRUE(state.unopened && !state.held);
    EXPECT_EQ(testsupport::TempDir::Read(kept / "inside.txt"), "mine");

    {
        // The inner block closes the new file before it is resized.
        std::ofstream create(file);
    }
    // 3 << 30 is 3221225472 bytes, above the 2 GB limit; the shift is done in uintmax_t because it
    // would overflow an int. Growing a file this way writes no data.
    std::filesystem::resize_file(file, uintmax_t{3} << 30);
    EXPECT_FALSE(Game::LoadPlayersFile(players, &state));
    EXPECT_EQ(state.damage, "is larger than 2 GB");
    EXPECT_TRUE(state.unopened && !state.held);
    EXPECT_EQ(std::filesystem::file_size(kept), uintmax_t{3} << 30);
    // The folder kept by the first load has aged by one to make room for the large file.
    EXPECT_EQ(testsupport::TempDir::Read(UserFile("players.xml.bad.1") / "inside.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(players.Count(), 0);
    EXPECT_TRUE(Game::SavePlayersFile(players, Handle()));
}

// players.xml became a folder while the game ran: each save of the run that
// changes something goes to the unsaved copy, and the first of a later run
// keeps the copy before it.
TEST_F(PlayersFileTest, ProfilesThatCannotBeSavedAreKeptBesideTheFile)
{
    Read(R"(<Players><Player Name="Ann"/></Players>)");
    const std::filesystem::path file = UserFile(Game::kPlayersFile);
    std::filesystem::remove(file);
    // A folder in the file's place makes every save to players.xml fail from here on.
    std::filesystem::create_directories(file);
    const Handle ann = players.At(0);
    Game::PlayersFileState run;
    EXPECT_EQ(Game::SavePlayersOrKeepThem(players, ann, run), Game::PlayersSave::KeptUnsaved);
    PlayerAt(0).Name = WString(u"Bo");
    // Same run state as before, so this replaces the run's own unsaved copy and ages nothing.
    EXPECT_EQ(Game::SavePlayersOrKeepThem(players, ann, run), Game::PlayersSave::KeptUnsaved);
    EXPECT_FALSE(std::filesystem::exists(UserFile("players.xml.unsaved.1")));
    Game::PlayersFileState nextRun;
    // A fresh state stands for a new start of the game: its first copy pushes the earlier one to
    // ".1".
    EXPECT_EQ(Game::SavePlayersOrKeepThem(players, ann, nextRun), Game::PlayersSave::KeptUnsaved);
    EXPECT_TRUE(std::filesystem::exists(UserFile("players.xml.unsaved.1")));
    // stored is what a save compares its bytes with; equal bytes mean that there is nothing to
    // write.
    nextRun.stored = testsupport::TempDir::Read(UserFile(Game::kUnsavedPlayersFile));
    EXPECT_EQ(Game::SavePlayersOrKeepThem(players, ann, nextRun), Game::PlayersSave::Unchanged)
        << "nothing changed since the file was read: nothing to lose";

    std::filesystem::remove(file);
    // The unsaved copy is an ordinary players file: put in place by hand, it loads with the last
    // name given, "Bo".
    std::filesystem::rename(UserFile(Game::kUnsavedPlayersFile), file);
    players.Clear();
    ASSERT_TRUE(Game::LoadPlayersFile(players));
    EXPECT_EQ(PlayerAt(0).Name, WString(u"Bo"));

    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
    // With something inside, the folder cannot simply be replaced, so the fallback copy fails as
    // well and the profiles have nowhere to go.
    std::filesystem::create_directories(UserFile(Game::kUnsavedPlayersFile) / "taken");
    EXPECT_EQ(Game::SavePlayersOrKeepThem(players, Handle(), run), Game::PlayersSave::Lost);
}

} // namespace

namespace {

namespace fs = std::filesystem;

// Names the result of a save, so that a forked child can report it as text.
const char* SaveName(Game::PlayersSave saved)
{
    switch (saved) {
    case Game::PlayersSave::Saved:
        return "saved";
    case Game::PlayersSave::Unchanged:
        return "unchanged";
    case Game::PlayersSave::KeptUnsaved:
        return "kept unsaved";
    case Game::PlayersSave::Lost:
        return "lost";
    }
    return "?";
}

// Six profiles, each with its results in all three modes, and one '"' of
// the second's replaced by '<': only the first reads.
std::string SixProfilesDamagedInTheSecond()
{
    std::string xml = R"(<Players CurrentPlayer="Ann">)";
    for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"}) {
        xml += std::string("\n<Player Name=\"") + name + "\">";
        for (const char* stats : {"RelaxStats", "NormalStats", "HardcoreStats"}) {
            xml += std::string("<") + stats;
            for (int32_t level = 0; level < 44; ++level) {
                xml += " level_points_" + std::to_string(level) + "=\"" +
                       std::to_string(100 + level) + "\"";
            }
            xml += "/>";
        }
        xml += "</Player>";
    }
    xml += "</Players>";
    // The search starts at Bob, so it hits his first mode. The text searched for is 16 characters
    // long and ends with the quote, so offset 15 is the opening quote of the value. An attribute
    // without it is not well formed, and reading stops within Bob.
    xml[xml.find("level_points_7=\"", xml.find("Bob")) + 15] = '<';
    return xml;
}

// Every copy of that name, the newest first, as the text it holds.
std::vector<std::string> Copies(const fs::path& folder, const char* name)
{
    std::vector<std::string> copies;
    for (int32_t age = 0; age < Game::kKeptPlayersFiles; ++age) {
        // The first 40 characters tell the copies apart and keep failure messages short.
        copies.push_back(
            testsupport::TempDir::Read(Game::KeptPlayersCopy(folder, name, age)).substr(0, 40));
    }
    return copies;
}

// Fills every slot with a text that names its age, so that a copy which moved by one place shows
// in Copies.
void WriteCopies(const fs::path& folder, const char* name)
{
    for (int32_t age = 0; age < Game::kKeptPlayersFiles; ++age) {
        std::ofstream(Game::KeptPlayersCopy(folder, name, age))
            << "session copy " << std::to_string(age);
    }
}

// The disk fills up while the damaged file is kept: the copy cut short is
// no copy, and the file itself is not written over in that run, however
// much room the disk has again by the next save.
TEST_F(PlayersFileTest, ADamagedFileThatCannotBeKeptIsNeitherHalfKeptNorWrittenOver)
{
    const std::string damaged = SixProfilesDamagedInTheSecond();
    // The file has to be well over the limit of 8192 bytes set below, or the copy would not be cut
    // short.
    ASSERT_GT(damaged.size(), 16384u);
    WriteProfiles(damaged);
    // The size limit holds for the whole process, so it is set in a child, and the results come
    // back as one string to be checked here.
    const std::string found = testsupport::RunForked([] {
        testsupport::LimitFileSizes(8192);
        Array<Handle> read;
        Game::PlayersFileState state;
        const Handle current = Game::LoadPlayersFile(read, &state);
        // Lifted before the saves: from here on only the held state, not lack of room, keeps
        // players.xml from being written.
        testsupport::LimitFileSizes(RLIM_INFINITY);
        const std::string loaded =
            std::to_string(read.Count()) + " read, " + (state.held ? "held" : "not held") + ", ";
        const std::string unchanged = SaveName(Game::SavePlayersOrKeepThem(read, current, state));
        // Gives the second save something to store; without a change it would answer "unchanged"
        // like the first.
        HandleOf<Game::Player>(current)->Stats.At(2)->Expirience = 80;
        return loaded + unchanged + ", " +
               SaveName(Game::SavePlayersOrKeepThem(read, current, state));
    });
    EXPECT_EQ(found, "1 read, held, unchanged, kept unsaved");
    // Compared inside EXPECT_TRUE so that a failure does not print both large texts.
    EXPECT_TRUE(testsupport::TempDir::Read(UserFile(Game::kPlayersFile)) == damaged)
        << "players.xml was written over";
    EXPECT_FALSE(fs::exists(UserFile(Game::kDamagedPlayersFile)));
    // The copy is first made under this name, so a leftover here would be the half-written one.
    EXPECT_FALSE(fs::exists(UserFile("players.xml.bad.new")));
    EXPECT_TRUE(fs::exists(UserFile(Game::kUnsavedPlayersFile)));
}

// Reading, keeping aside and saving find the file whatever the case of its
// name.
TEST_F(PlayersFileTest, AFileNamedInAnotherCaseIsKeptAndSavedUnderItsName)
{
    const std::string cut = R"(<Players><Player Name="Ann"/><Player Name="Bob")";
    std::ofstream(UserFile("Players.xml")) << cut;
    Game::PlayersFileState state;
    const Handle current = Game::LoadPlayersFile(players, &state);
    EXPECT_EQ(players.Count(), 1);
    EXPECT_EQ(state.damage, "is damaged");
    EXPECT_EQ(testsupport::TempDir::Read(UserFile(Game::kDamagedPlayersFile)), cut);
    ASSERT_TRUE(Game::SavePlayersFile(players, current));
    EXPECT_EQ(testsupport::TempDir::Read(UserFile("Players.xml")).substr(0, 3), "BIN");
    // The save went to the name that was found, so no second file appears beside it under the
    // usual spelling.
    EXPECT_FALSE(fs::exists(UserFile(Game::kPlayersFile)));
}

// A new copy that cannot be made (here the name it is made under is taken)
// leaves every earlier copy where it was.
TEST_F(PlayersFileTest, EarlierCopiesAgeOnlyOnceTheNewCopyStands)
{
    const fs::path folder = UserFile("");
    WriteCopies(folder, Game::kDamagedPlayersFile);
    WriteCopies(folder, Game::kUnsavedPlayersFile);
    // Taken before the load, for comparison with the folder after both attempts have failed.
    const std::vector<std::string> bad = Copies(folder, Game::kDamagedPlayersFile);
    const std::vector<std::string> unsaved = Copies(folder, Game::kUnsavedPlayersFile);
    // A folder with something in it under each working name stops both kinds of copy at their
    // first step.
    fs::create_directories(UserFile("players.xml.bad.new") / "taken");
    fs::create_directories(UserFile("players.xml.unsaved.new.tmp") / "taken");
    WriteProfiles(R"(<Players><Player Name="Ann"/><Player Name="Bob")");
    Game::PlayersFileState state;
    Game::LoadPlayersFile(players, &state);
    EXPECT_TRUE(state.held);
    // The damaged file may not be written over and the unsaved copy cannot be made, so neither way
    // of saving is left.
    EXPECT_EQ(Game::SavePlayersOrKeepThem(players, Handle(), state), Game::PlayersSave::Lost);
    EXPECT_EQ(Copies(folder, Game::kDamagedPlayersFile), bad);
    EXPECT_EQ(Copies(folder, Game::kUnsavedPlayersFile), unsaved);
}

// The oldest damaged copy is a folder that cannot be emptied: no younger
// copy moves, so none is written over, and the new one is not kept.
TEST_F(PlayersFileTest, EveryEarlierCopyStaysWhenTheOldestCannotGo)
{
    const fs::path folder = UserFile("");
    WriteCopies(folder, Game::kDamagedPlayersFile);
    // Ages count from 0 for the newest, so 4 is the last one kept.
    const fs::path oldest = Game::KeptPlayersCopy(folder, Game::kDamagedPlayersFile, 4);
    // The plain copy has to go before a folder can take its name.
    fs::remove(oldest);
    fs::create_directories(oldest / "locked");
    std::ofstream(oldest / "locked" / "inside.txt") << "mine";
    // Without rights on the inner folder its file cannot be deleted, and so the folders above it
    // cannot be removed either.
    fs::permissions(oldest / "locked", fs::perms::none);
    // Taken after the oldest copy was swapped for the folder, so that this change does not count
    // as a difference.
    const std::vector<std::string> before = Copies(folder, Game::kDamagedPlayersFile);
    WriteProfiles(R"(<Players><Player Name="Ann"/><Player Name="Bob")");
    const std::string found = testsupport::RunForked([] {
        testsupport::HonourPermissions();
        Array<Handle> read;
        Game::PlayersFileState state;
        Game::LoadPlayersFile(read, &state);
        return std::string(state.held ? "held" : "kept");
    });
    // The rights are given back before the checks, since the file inside is read below and the
    // folder has to be removable afterwards.
    fs::permissions(oldest / "locked", fs::perms::owner_all);
    EXPECT_EQ(found, "held");
    EXPECT_EQ(Copies(folder, Game::kDamagedPlayersFile), before);
    EXPECT_EQ(testsupport::TempDir::Read(oldest / "locked" / "inside.txt"), "mine");
}

// A file the player may not read is no file the game can take; it is moved
// aside whole, and the reason is the system's.
TEST_F(PlayersFileTest, AFileThatMayNotBeReadSaysSoAndIsMovedAside)
{
    // The content is valid, so only the missing right to read it can be the reported reason.
    WriteProfiles(R"(<Players><Player Name="Ann"/></Players>)");
    fs::permissions(UserFile(Game::kPlayersFile), fs::perms::none);
    const std::string found = testsupport::RunForked([] {
        testsupport::HonourPermissions();
        Array<Handle> read;
        Game::PlayersFileState state;
        Game::LoadPlayersFile(read, &state);
        return state.damage + (state.held ? ", held" : ", kept");
    });
    // The middle part is the system's own text for the error, so the expectation relies on English
    // messages.
    EXPECT_EQ(found, "cannot be opened: Permission denied, kept");
    // Renaming needs rights on the folder and not on the file, so even an unreadable file can be
    // moved aside.
    EXPECT_TRUE(fs::exists(UserFile(Game::kDamagedPlayersFile)));
    EXPECT_FALSE(fs::exists(UserFile(Game::kPlayersFile)));
}

} // namespace

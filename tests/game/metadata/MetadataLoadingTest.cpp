// The start-up and level loads through the game's file access.
#include "MetadataTestSupport.h"
#include "framework/media/MediaTest.h"
#include "support/UnreadableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace metadatatest;

// Puts start-up and level files into a test folder, loads them, and checks what reaches the shared
// Metadata tree, what stays from the load before and what goes into the log. LoadMetadata fills
// the whole tree, while each LoadLevelMetadata reads into the one Level record that RootLevel
// returns, so the order of loads within a test matters. SetUp fills the name tables and creates
// the tree before a test loads anything.
class MetadataLoadingTest : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        UseFieldKindNames();
        Metadata::Create();
    }

    static Level& RootLevel() { return Metadata::Instance()->Level; }
};

TEST_F(MetadataLoadingTest, LevelFilesAreNamedByTheLevelNumberInTwoDigitsAtLeast)
{
    // The file holds plain XML despite its .bin ending, and the reader accepts it. The root
    // element's name does not matter, nor do the declaration and comment before it.
    WriteWork("data/settings/levels/level_metadata_07.bin",
              "<?xml version=\"1.0\"?><!-- level 7 --><anything>"
              "<simplefield name=\"BonusBarMaxTime\" value=\"77\"/></anything>");
    LoadLevelMetadata(7);
    // The load leaves the path it asked for in this global. The number is padded to two digits, so
    // 7 becomes 07 while 12 and 123 stay as they are.
    EXPECT_EQ(LevelMetadataPath, String("data\\settings\\levels\\level_metadata_07.bin"));
    EXPECT_EQ(RootLevel().BonusBarMaxTime, 77);
    EXPECT_TRUE(RootLevel().Loaded);

    for (const auto& [number, path] :
         {std::pair{12, "data\\settings\\levels\\level_metadata_12.bin"},
          std::pair{123, "data\\settings\\levels\\level_metadata_123.bin"}}) {
        // Level 7 left this true, so it is cleared to show that the load itself sets it.
        RootLevel().Loaded = false;
        LoadLevelMetadata(number);
        EXPECT_EQ(LevelMetadataPath, String(path));
        EXPECT_TRUE(RootLevel().Loaded) << "a missing file still loads the level";
        // The 77 from level 7 is gone: numbers go back to their defaults even when there is no
        // file to read.
        EXPECT_EQ(RootLevel().BonusBarMaxTime, 0);
    }
}

// Level 20's settings, kept as text, cut in the blank after the plague's
// switch: what came before the cut is read, the rest keeps its defaults, and
// the log says so.
TEST_F(MetadataLoadingTest, ALevelFileCutBetweenTwoElementsIsReadToTheCutAndNamed)
{
    const std::string whole = testsupport::TempDir::Read(
        std::filesystem::path(KELVORS_GAME_DIR) / "data/settings/levels/level_metadata_20.bin");
    const std::string quest = "<simplefield name=\"EnableQuest\" value=\"true\"/>";
    // The search starts at PlagueQuest, so that an EnableQuest of something earlier in the file is
    // not taken. If PlagueQuest is absent, both searches give npos and the assertion below stops
    // the test.
    const size_t at = whole.find(quest, whole.find("PlagueQuest"));
    ASSERT_NE(at, std::string::npos) << whole;
    // The cut falls behind a finished element, so no tag is broken and only the closing tags of
    // the open elements are lacking.
    WriteWork("data/settings/levels/level_metadata_20.bin",
              whole.substr(0, at + quest.size()) + "\n   ");
    LoadLevelMetadata(20);
    EXPECT_TRUE(RootLevel().PlagueQuest.EnableQuest);
    EXPECT_EQ(RootLevel().PlagueQuest.PlagueRules.StartPeriod, 0.0f);
    EXPECT_EQ(RootLevel().PlagueQuest.Time0, 0.0f);
    const std::string log = Log();
    // The line and element counts follow the game folder's file, so a change to it above the cut
    // has to be followed here. The two open elements are the root and the plague's field.
    EXPECT_NE(log.find("XML data\\settings\\levels\\level_metadata_20.bin: the file ends at "
                       "line 27, 15 elements read and 2 of them still open"),
              std::string::npos)
        << log;
}

// A level's settings file that is there but reads as nothing leaves the
// level at its defaults, as a missing one does, but the log names it.
TEST_F(MetadataLoadingTest, ALevelFileThatReadsAsNothingIsNamedWithTheReason)
{
    using testsupport::Unreadable;
    const std::filesystem::path file = work / "data/settings/levels/level_metadata_40.bin";
    for (const Unreadable kind : {Unreadable::Empty, Unreadable::Folder, Unreadable::Huge}) {
        testsupport::MakeUnreadable(file, kind);
        LoadLevelMetadata(40);
        EXPECT_TRUE(RootLevel().Loaded);
        // The reason for this kind of damage is part of the text looked for, not just the path.
        EXPECT_NE(Log().find(std::string("Metadata file data\\settings\\levels\\level_metadata_"
                                         "40.bin cannot be read (") +
                             testsupport::UnreadableReason(kind) + ")"),
                  std::string::npos);
    }
    // Removes a file, or a folder with all it holds, whichever the last round left there.
    std::filesystem::remove_all(file);
    const std::string before = Log();
    LoadLevelMetadata(40);
    EXPECT_EQ(Log(), before) << "a missing file is no damage";
}

// Values in the start-up file's Level element go into the same record that level loads fill. The
// next level load puts the switch back to false, while the named value MiniGame stays.
TEST_F(MetadataLoadingTest, AStartUpLevelElementGivesStartingValuesButNoLoadedLevel)
{
    WriteWork("Data/settings/metadata.bin",
              "<m><field name=\"Objects\"><field name=\"BonusesSettings\"><field "
              "name=\"FreezeTime\"><simplefield name=\"Duration\" value=\"12\"/></field></field>"
              "</field><field name=\"Level\"><simplefield name=\"MiniGame\" value=\"TicTacToe\"/>"
              "<simplefield name=\"SawmillDisabled\" value=\"true\"/></field></m>");
    LoadMetadata();
    EXPECT_FLOAT_EQ(Metadata::Instance()->Objects.BonusesSettings.FreezeTime.Duration, 12.0f);
    EXPECT_FALSE(RootLevel().Loaded);
    EXPECT_TRUE(RootLevel().SawmillDisabled);

    LoadLevelMetadata(1); // no such file
    EXPECT_FALSE(RootLevel().SawmillDisabled);
    EXPECT_EQ(RootLevel().MiniGame, MiniGameKind::TicTacToe);
}

// What a level read keeps of the level before it: texts and named values
// outside lists.
TEST_F(MetadataLoadingTest, TheNextLevelKeepsExactlyTheKeptFields)
{
    auto first = std::make_unique<Level>();
    Filler filler;
    first->Fields(filler);
    WriteWork("data/settings/levels/level_metadata_01.bin", BinaryOf(*first));
    // This level gives no values, so whatever differs from the defaults afterwards was left by
    // level 1.
    WriteWork("data/settings/levels/level_metadata_02.bin", "<level/>");

    LoadLevelMetadata(1);
    // Level 1 must have arrived in full, or a default seen after level 2 would not prove a reset.
    EXPECT_EQ(ValuesOf(RootLevel()), ValuesOf(*first));
    LoadLevelMetadata(2);

    // The lines stand in the order in which Fields walks the record, as the two vectors are
    // compared whole. Named values show as 1 because the filler sets them so.
    const std::vector<std::string> kept = {
        ".MiniGame=1",
        ".EndingScenario=1",
        ".StoneFallSettings.SpawnMode=1",
        ".Weather.LeavesShadow.Path=" + std::string(first->Weather.LeavesShadow.Path.Chars()),
        ".LevelSoundSettings.Ambient=1",
        ".LevelSoundSettings.Music=1",
    };
    const std::vector<std::string> after = ValuesOf(RootLevel());
    auto fresh = std::make_unique<Level>();
    const std::vector<std::string> defaults = ValuesOf(*fresh);
    // The listings are compared line by line. A list that kept its items would add lines and stop
    // the test here.
    ASSERT_EQ(after.size(), defaults.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] != defaults[i]) {
            changed.push_back(after[i]);
        }
    }
    EXPECT_EQ(changed, kept);
}

} // namespace

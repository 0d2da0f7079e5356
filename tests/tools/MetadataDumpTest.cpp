/*
 * Runs the metadata-dump command in process and checks the text it prints, for small XML files
 * written to a temporary folder, for empty and missing files and for the demo settings. Run takes
 * the file names, the root metadata first and level files after it, and leaves the command's
 * output in two streams that the fixture owns. Lines splits the printed text, and LinesFrom and
 * Has search those lines, so what they find belongs to the latest run. A test that compares two
 * runs has to copy the text of the first before it starts the second.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/datatool/DataTool.h"

namespace {

class MetadataDump : public testsupport::TempDirTest {
protected:
    // Takes the files by value, since the program name and the command are put in front of them in
    // the same vector. The result is the tool's exit status: these tests expect 0 for a dump and 2
    // when no file is given.
    int Run(std::vector<std::string> files)
    {
        // Both streams are emptied before the command starts, so neither output nor a message of
        // an earlier run can satisfy a later check.
        out.str("");
        err.str("");
        files.insert(files.begin(), {"kelvors-data", "metadata-dump"});
        return datatool::RunDataTool(files, out, err);
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        // getline drops the line ends, and a newline at the very end adds no empty line, so
        // lines.back() is the last line that was printed.
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The lines from the one that starts with first, count of them.
    std::vector<std::string> LinesFrom(const std::string& first, size_t count) const
    {
        // The vector is held in a local because the iterators below must come from one and the
        // same copy: each call of Lines builds a new vector.
        const std::vector<std::string> lines = Lines();
        // rfind with position 0 can match at the start of the line alone, which makes this a
        // prefix test. The first such line wins.
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.rfind(first, 0) == 0; });
        // Limits the range to what is there: with 2 lines left and a count of 5, 2 come back. If
        // no line starts with the text, at is the end, left is 0 and the result is empty, so the
        // comparison fails without reading past the vector.
        const size_t left = static_cast<size_t>(lines.end() - at);
        return std::vector<std::string>(at,
                                        at + static_cast<std::ptrdiff_t>(std::min(count, left)));
    }

    // Compares whole lines: "Level.BonusBarMaxTime = 0" does not match a line that ends in 0.5,
    // and an empty value still needs the space after its equals sign.
    bool Has(const std::string& line) const
    {
        const std::vector<std::string> lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(MetadataDump, EverySimpleFieldDepthFirstWithListsCountedBeforeTheirItems)
{
    // The second list item has stray spaces, " 3 ; -4", and must print in the same form as the
    // first, as "3; -4".
    const std::string root =
        temp.Write("metadata.xml", "<m><field name=\"Objects\"><field name=\"OtherSettings\">"
                                   "<field name=\"Field_2\"><simplelist name=\"WheatBundles\">"
                                   "<simplefield value=\"1;2\"/><simplefield value=\" 3 ; -4\"/>"
                                   "</simplelist></field></field></field>"
                                   "<field name=\"Level\"><simplefield name=\"MiniGame\" "
                                   "value=\"TicTacToe\"/></field></m>")
            .string();
    // The second bonus is an empty field: it still counts as an item and prints the defaults, None
    // and 0. The value "1,5" is expected to print as 0.
    const std::string level =
        temp.Write("level.xml", "<level><list name=\"Bonuses\"><field><simplefield "
                                "name=\"Bonus\" value=\"FreezeTime\"/><simplefield "
                                "name=\"TimeOffset\" value=\"15\"/></field><field/>"
                                "</list><simplefield name=\"BonusBarMaxTime\" "
                                "value=\"1,5\"/></level>")
            .string();
    ASSERT_EQ(Run({root, level}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    // Neither the first line nor the last is named in the two files, so these checks show that
    // fields left out are printed too, with Objects at the start and Level at the end.
    EXPECT_EQ(lines.front(), "Objects.Buildings.Base.UpOffset = 0; 0");
    EXPECT_EQ(lines.back(), "Level.LevelSoundSettings.Music = None");
    // Five lines in a row run from Field_2 over into Field_3, which pins the order: a list's
    // count, then its items, then the next field.
    EXPECT_EQ(LinesFrom("Objects.OtherSettings.Field_2.Trash", 5),
              (std::vector<std::string>{"Objects.OtherSettings.Field_2.Trash.count = 0",
                                        "Objects.OtherSettings.Field_2.WheatBundles.count = 2",
                                        "Objects.OtherSettings.Field_2.WheatBundles[0] = 1; 2",
                                        "Objects.OtherSettings.Field_2.WheatBundles[1] = 3; -4",
                                        "Objects.OtherSettings.Field_3.Trash.count = 0"}));
    // The space at the end of the prefix ends the field's name, so a longer name with the same
    // beginning cannot match.
    EXPECT_EQ(LinesFrom("Level.BonusBarMaxTime ", 6),
              (std::vector<std::string>{
                  "Level.BonusBarMaxTime = 0", "Level.Bonuses.count = 2",
                  "Level.Bonuses[0].Bonus = FreezeTime", "Level.Bonuses[0].TimeOffset = 15",
                  "Level.Bonuses[1].Bonus = None", "Level.Bonuses[1].TimeOffset = 0"}));
    EXPECT_TRUE(Has("Level.MiniGame = TicTacToe")) << "kept from the start-up file";
    EXPECT_TRUE(Has("Objects.Buildings.Ruins.Image.Path = "));
    EXPECT_TRUE(Has("Level.Weather.LeavesShadow.Path = "));
}

// The game reads a missing metadata file as an empty one: the defaults.
TEST_F(MetadataDump, MissingFilesReadAsEmptyOnes)
{
    const std::string empty = temp.Write("empty.bin", "").string();
    const std::string missing = (temp / "missing.bin").string();
    ASSERT_EQ(Run({empty, empty}), 0) << err.str();
    // Copied before the next run clears the stream; the runs with missing files are held against
    // it.
    const std::string defaults = out.str();
    EXPECT_NE(defaults.find("Objects.BonusesSettings.FreezeTime.Duration = 0\n"),
              std::string::npos);
    EXPECT_EQ(Run({missing}), 0) << err.str();
    EXPECT_EQ(Run({missing, missing}), 0) << err.str();
    // The text compared here is that of the last run, with both files missing. The run with one
    // missing file is checked by its status.
    EXPECT_EQ(out.str(), defaults);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err.str().find("metadata-dump FILE [LEVELFILE...]"), std::string::npos);
}

// Only a decimal number is a number: the words of infinity and "not a
// number" read as none, 0, so a bonus always ends.
TEST_F(MetadataDump, InfinityAndNanWordsReadAsNoNumber)
{
    const std::string root =
        temp.Write("metadata.xml", "<m><field name=\"Objects\"><field name=\"BonusesSettings\">"
                                   "<field name=\"FreezeTime\"><simplefield name=\"Duration\" "
                                   "value=\"inf\"/></field></field></field></m>")
            .string();
    const std::string level =
        temp.Write("level.xml", "<level><simplefield name=\"BonusBarMaxTime\" "
                                "value=\"nan\"/></level>")
            .string();
    ASSERT_EQ(Run({root, level}), 0) << err.str();
    EXPECT_TRUE(Has("Objects.BonusesSettings.FreezeTime.Duration = 0")) << out.str();
    EXPECT_TRUE(Has("Level.BonusBarMaxTime = 0"));
}

TEST_F(MetadataDump, TheDemoSettingsReadAsTheGameReadsThem)
{
    const std::filesystem::path settings =
        std::filesystem::path(KELVORS_GAME_DIR) / "data/settings";
    // ASSERT stops the test when the settings cannot be read, as the checks below would then fail
    // one by one and hide the message in err.
    ASSERT_EQ(Run({(settings / "metadata.bin").string(),
                   (settings / "levels/level_metadata_01.bin").string(),
                   (settings / "levels/level_metadata_02.bin").string()}),
              0)
        << err.str();
    // Neighbouring string literals join into one, as in the SmokeParticles entry. A comma left out
    // between two entries would merge them into a line that is not found.
    for (const char* line : {
             "Objects.Buildings.Base.FactoriesField.BuildingFields.Image.Path = "
             "data\\images\\objects\\main_building\\idle",
             "Objects.Buildings.Houses.House1.FactoriesField.BuildingFields.SmokeParticles[0].Path "
             "= "
             "data\\particles\\building_smoke",
             "Objects.Bridges.Bridge_0.LightSources[0].Light.Path = data\\images\\effects\\glow",
             "Objects.OtherSettings.Indian_totem_red.LightSources.count = 1",
             "Objects.OtherSettings.Water_totem.LightPillarOffset = 0; -40",
             "Objects.OtherSettings.Nature_totem.FirstPoint = 10",
             "Objects.OtherSettings.Indian_totem_yellow.SecondPoint = 12",
             "Objects.BonusesSettings.FreezeTime.Duration = 15",
             "Level.Weather.Lightnings.count = 2",
             "Level.Weather.LeavesShadow.Path = data\\images\\effects\\leaves",
             "Level.LevelSoundSettings.Ambient = Blizzard",
         }) {
        EXPECT_TRUE(Has(line)) << line;
    }
}

} // namespace

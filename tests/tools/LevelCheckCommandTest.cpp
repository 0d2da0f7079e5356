// kelvors-data level-check on a copy of the built game folder whose level
// table, levels and tips carry one problem of each kind.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"
#include "tools/content/Spreadsheet.h"

namespace {

namespace fs = std::filesystem;

class LevelCheckCommand : public DataToolTest {
protected:
    void SetUp() override
    {
        game = temp / "game";
        fs::copy(KELVORS_GAME_DIR, game, fs::copy_options::recursive);
    }

    // The demo's level table replaced by rows of (column, text) cells, one
    // row a level from 1.
    void WriteLevelTable(const std::vector<std::vector<std::pair<std::string, std::string>>>& rows)
    {
        content::Workbook book =
            content::ReadSheetSource(KELVORS_CONTENT_DIR "/data/settings/settings.sheets");
        for (content::Sheet& sheet : book) {
            if (sheet.name != "levels") {
                continue;
            }
            const std::vector<std::string> heading = sheet.table.at(0);
            sheet.table.resize(1);
            for (size_t i = 0; i < rows.size(); ++i) {
                std::vector<std::string> row(heading.size());
                row[0] = std::to_string(i + 1);
                for (const auto& [column, text] : rows[i]) {
                    const auto at = std::find(heading.begin(), heading.end(), column);
                    ASSERT_NE(at, heading.end()) << column;
                    row[size_t(at - heading.begin())] = text;
                }
                sheet.table.push_back(row);
            }
        }
        content::WriteSpreadsheet(book, (game / "data/settings/settings.ods").string());
    }

    void WriteGameFile(const std::string& name, const std::string& text)
    {
        std::ofstream(game / name, std::ios::binary) << text;
    }

    fs::path game;
};

TEST_F(LevelCheckCommand, ReportsEachKindOfProblemOnceAndExitsWithOne)
{
    std::vector<std::pair<std::string, std::string>> everyGoal;
    const std::vector<std::string> goals = {
        "wood goal",        "stone goal",       "bridge goal",    "tree goal",
        "pontoon goal",     "build ship",       "repair chapel",  "build wells",
        "air ship build",   "repair shuttle",   "demolish ruins", "repear kolonna",
        "build food field", "use totem of rain"};
    for (const std::string& goal : goals) {
        everyGoal.emplace_back(goal, "1");
    }
    WriteLevelTable({{{"tree goal", "2"}, {"bridge goal", "1"}}, everyGoal, {{"wood goal", "5"}}});
    // Level 1: a hall, one oak under the bonus bar and one in the open, and a
    // tip whose text the translation lacks.
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="400" y="560"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="600" y="200"/>)"
                  R"(</editor></level>)");
    WriteGameFile("data/settings/levels/level_metadata_01.bin",
                  R"(<level><list name="Tutorial"><field>)"
                  R"(<simplefield name="Text" value="tip_nobody_wrote"/>)"
                  R"(</field></list></level>)");
    fs::remove(game / "data/settings/levels/level_03.bin");

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    for (const char* line : {"1 goal \"bridge goal\" has no object that can advance it\n",
                             "1 text key \"tip_nobody_wrote\" has no translation\n",
                             "2 briefing does not fit its page\n",
                             "3 has no file Data\\settings\\Levels\\level_03.bin\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "in:\n" << report;
    }
    EXPECT_EQ(report.find("1 goal \"tree goal\""), std::string::npos) << "the oaks serve it";
    for (const char* width : {"1366x768\n", "1024x768\n"}) {
        EXPECT_NE(report.find(std::string(") meets the bonus bar (311,725 ")), std::string::npos)
            << report;
        EXPECT_NE(report.find(std::string("at ") + width), std::string::npos) << report;
    }
    EXPECT_EQ(report.find("600,"), std::string::npos) << "the oak in the open";
    EXPECT_EQ(report.find("\n4 "), std::string::npos) << "only the table's levels";
}

TEST_F(LevelCheckCommand, RefusesAFolderWithoutAGame)
{
    EXPECT_EQ(Run({"level-check", (temp / "nothing").string()}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
}

} // namespace

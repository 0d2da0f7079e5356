/*
 * Builds small spreadsheets, puts them where the game looks for them and runs the game's own
 * loader on them. Sheet makes the XML of one sheet, the two Write methods pack a list of such
 * sheets as content.xml into a zip, and Load fills the fixture's tables from the files. The tables
 * live as long as the test case, so a case can call Load several times and see what a later load
 * keeps, replaces or clears.
 */
#pragma once

#include "engine/EngineFolderTest.h"
#include "engine/ZipFixture.h"
#include "gamedata/GameSettings.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/StringsInfo.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalTextTable.h"
#include "objects/ObjectsInfo.h"
#include "tests/framework/data/OdsContent.h"

#include <memory>
#include <string>
#include <vector>

namespace settingstest {

using Rows = std::vector<std::vector<std::string>>;

// A sheet as office programs save it: "table_start" and the column names in
// the first row, then each row's key and cells ("" an empty cell).
inline std::string Sheet(const std::string& name, const std::vector<std::string>& columns,
                         const Rows& rows)
{
    std::vector<std::string> xml;
    std::vector<std::string> header = {odstest::Text("table_start")};
    for (const std::string& column : columns) {
        header.push_back(odstest::Text(column));
    }
    xml.push_back(odstest::Row(header));
    for (const auto& row : rows) {
        std::vector<std::string> cells;
        for (const std::string& text : row) {
            // An empty text still gives a cell, so the cells after it stay under their own
            // columns. Only "" counts as empty: a key of " " is written as text.
            cells.push_back(text.empty() ? odstest::Cell() : odstest::Text(text));
        }
        xml.push_back(odstest::Row(cells));
    }
    return odstest::Sheet(name, xml);
}

// The engine in a fresh working folder, the goal kinds built and empty tables.
class SettingsTest : public EngineFolderTest {
protected:
    // Kept in one struct so that a single reset drops the four tables together.
    struct Tables {
        Game::ObjectsInfo objects;
        Game::LevelsInfo levels;
        Game::StringsInfo strings;
        Game::ExpirienceManager experience;
    };

    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
        BuildGoalTextTable();
        tables = std::make_unique<Tables>();
    }
    void TearDown() override
    {
        // The tables were made last, after the engine had started, so they go first, while it is
        // still there.
        tables.reset();
        EngineFolderTest::TearDown();
    }

    void WriteSettings(const std::vector<std::string>& sheets)
    {
        WriteZip(work / "data" / "settings" / "settings.ods",
                 {{"content.xml", odstest::Content(sheets), true}});
    }
    void WriteTranslation(const std::vector<std::string>& sheets)
    {
        WriteZip(work / "data" / "translation.ods",
                 {{"content.xml", odstest::Content(sheets), true}});
    }

    // Reads the files as they are at the moment of the call, into the same tables each time.
    Game::SettingsOutcome Load()
    {
        return Game::LoadSettingsTables(
            {tables->objects, tables->levels, tables->strings, &tables->experience},
            Game::SettingsFiles::Below(String()));
    }

    // The log so far.
    std::string Log()
    {
        // The log is closed before it is read, so that the file holds what was written up to here.
        LogClose();
        return testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    }

    std::unique_ptr<Tables> tables;
};

} // namespace settingstest

// The two spreadsheets as files: refused ones, missing ones, and the
// experience sheet handed on.
#include "SettingsTest.h"
#include "support/NamedPipe.h"
#include "support/UnreadableFiles.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace settingstest;

// Loads the two spreadsheets in good, damaged, missing and replaced form and checks what each load
// leaves in the game's tables. The cases write files below the test's work folder, call the
// fixture's Load and read the shared tables. The first three load good files before they spoil
// them, since only filled tables can show whether a later load kept or emptied them. A refused
// file leaves the old values, while a missing one clears them.
class SettingsFilesTest : public SettingsTest {
protected:
    // The values are picked to differ from those of empty tables: a wood cost of 30, two levels,
    // one action with points and one string. A later 0 therefore means that the load cleared the
    // table.
    void WriteBoth()
    {
        WriteSettings({Sheet("objects", {"wood_cost"}, {{"house1", "30"}}),
                       Sheet("levels", {"wood_start"}, {{"1", "5"}, {"2", "6"}}),
                       Sheet("expirience", {"points"}, {{"action_gather_wood", "2"}})});
        WriteTranslation({Sheet("strings", {"english"}, {{"play", "Play"}})});
    }
};

TEST_F(SettingsFilesTest, RefusedSpreadsheetsKeepWhatTheTablesHad)
{
    // Logging has to be on before the loads, because the end of the case searches the log for both
    // file names.
    LogSetEnabled(true);
    WriteBoth();
    Load();
    // Two sheets with one name inside otherwise well-formed content, so that the refusal comes
    // from the names and not from the zip or the XML.
    const std::string duplicate =
        odstest::Content({Sheet("levels", {}, {}), Sheet("levels", {}, {})});
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"not a zip",
         [&] {
             WriteWork("data/settings/settings.ods", "not a zip");
             // The text starts with a zip entry's signature but breaks off at once, so a look at
             // the first bytes alone would take it for a zip. The space after \x04 is needed:
             // without it the c of "cut" would be read as part of the hex escape.
             WriteWork("data/translation.ods", "PK\x03\x04 cut");
         }},
        {"duplicate sheet names",
         [&] {
             WriteZip(work / "data" / "settings" / "settings.ods", {{"content.xml", duplicate}});
             WriteZip(work / "data" / "translation.ods", {{"content.xml", duplicate}});
         }},
    };
    // The good files are not loaded again between the cases. The second case thus also relies on
    // the first refusal having left the tables alone.
    for (const auto& c : cases) {
        c.damage();
        const Game::SettingsOutcome outcome = Load();
        EXPECT_TRUE(outcome.settingsRefused) << c.what;
        EXPECT_TRUE(outcome.translationRefused) << c.what;
        EXPECT_EQ(tables->objects.House1.WoodCost, 30) << c.what;
        EXPECT_EQ(tables->levels.Count(), 2) << c.what;
        EXPECT_EQ(tables->experience.points.Count(), 1) << c.what;
        EXPECT_EQ(tables->strings.Rows.Count(), 1) << c.what;
    }
    const std::string log = Log();
    EXPECT_NE(log.find("Spreadsheet data\\settings\\settings.ods cannot be read"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Spreadsheet data\\translation.ods cannot be read"), std::string::npos);
}

TEST_F(SettingsFilesTest, MissingSpreadsheetsEmptyTheTablesWithoutComplaint)
{
    WriteBoth();
    Load();
    std::filesystem::remove(work / "data" / "settings" / "settings.ods");
    std::filesystem::remove(work / "data" / "translation.ods");
    // Nothing is refused here, unlike with a damaged file, and that is why the old 30, the two
    // levels and the string must be gone afterwards.
    const Game::SettingsOutcome outcome = Load();
    EXPECT_FALSE(outcome.settingsRefused || outcome.translationRefused);
    EXPECT_EQ(outcome.language.position, -1);
    EXPECT_EQ(tables->objects.House1.WoodCost, 0);
    EXPECT_EQ(tables->levels.Count(), 0);
    EXPECT_EQ(tables->strings.Rows.Count(), 0);
    EXPECT_EQ(tables->experience.points.Count(), 0);
}

// A folder or a named pipe in a spreadsheet's place reads as a missing
// spreadsheet, at once, but the log names it.
TEST_F(SettingsFilesTest, WhatStandsInASpreadsheetsPlaceAndIsNoFileReadsAsMissingButIsNamed)
{
    LogSetEnabled(true);
    WriteBoth();
    Load();
    testsupport::MakeUnreadable(work / "data" / "settings" / "settings.ods",
                                testsupport::Unreadable::Folder);
    // A pipe cannot be made under a name that is taken, so the good file goes first.
    std::filesystem::remove(work / "data" / "translation.ods");
    const testsupport::NamedPipe pipe(work / "data" / "translation.ods");
    Game::SettingsOutcome outcome;
    // A blocking open of a named pipe for reading waits until a writer comes, so a load that
    // simply opened the path could hang. The limit of one second shows that it does not wait.
    EXPECT_LT(testsupport::TimeOf([&] { outcome = Load(); }), std::chrono::seconds(1));
    EXPECT_FALSE(outcome.settingsRefused || outcome.translationRefused);
    EXPECT_EQ(tables->levels.Count(), 0);
    EXPECT_EQ(tables->strings.Rows.Count(), 0);
    const std::string log = Log();
    for (const char* line : {"settings\\settings.ods cannot be read (it is a folder)",
                             "translation.ods cannot be read (it is not a regular file)"}) {
        EXPECT_NE(log.find(std::string("Spreadsheet data\\") + line), std::string::npos) << log;
    }
}

TEST_F(SettingsFilesTest, TheExperienceSheetGivesPointsByAction)
{
    // Four rows give two entries. The row with the blank key is dropped, the second
    // event_goal_completed replaces 20 with 25, and the empty points cell still makes an entry,
    // worth 0. The note column has no effect on the points.
    WriteSettings({Sheet("expirience", {"points", "note"},
                         {{"event_goal_completed", "20", "x"},
                          {" ", "5", ""},
                          {"action_build_house1", "", ""},
                          {"event_goal_completed", "25", ""}})});
    Load();
    const Map<String, int32_t>& points = tables->experience.points;
    ASSERT_EQ(points.Count(), 2);
    // Starts at a value no row holds, so the 25 must come from Find. The 0 further down must too,
    // since the variable then still holds 25.
    int32_t value = -1;
    EXPECT_TRUE(points.Find(String("event_goal_completed"), value));
    EXPECT_EQ(value, 25);
    EXPECT_TRUE(points.Find(String("action_build_house1"), value));
    EXPECT_EQ(value, 0);
}

} // namespace

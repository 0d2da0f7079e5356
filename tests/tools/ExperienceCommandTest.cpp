// kelvors-data experience: the points table as the game builds it.
#include <string>

#include <gtest/gtest.h>

#include "DataToolTest.h"
#include "tests/engine/ZipFixture.h"
#include "tests/framework/data/OdsContent.h"

namespace {

class ExperienceCommand : public DataToolTest {
protected:
    std::string WriteSheet(const std::string& name, const std::vector<std::string>& rows)
    {
        using namespace odstest;
        std::vector<std::string> cells = {Row({Text("table_start"), Text("points")})};
        for (size_t i = 0; i + 1 < rows.size(); i += 2) {
            cells.push_back(Row({rows[i].empty() ? Cell() : Text(rows[i]),
                                 rows[i + 1].empty() ? Cell() : Text(rows[i + 1])}));
        }
        const std::string file = (temp / "settings.ods").string();
        WriteZip(file, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                        {"content.xml", Content({Sheet(name, cells)}), true}});
        return file;
    }
};

TEST_F(ExperienceCommand, PrintsTheTableInKeyOrderAsSignedBytes)
{
    // A key with a byte above 127 sorts before plain letters; a prefix first;
    // a nameless row is skipped and an empty cell is worth 0.
    const std::string file =
        WriteSheet("expirience", {"event_goal_completed", "20", "event_goal", "", "", "7",
                                  "action_build_farm", "10", "\xC3\xA9t\xC3\xA9", "3"});
    ASSERT_EQ(Run({"experience", file}), 0) << err.str();
    // The reader keeps one byte per character.
    EXPECT_EQ(out.str(), "\xE9t\xE9\t3\n"
                         "action_build_farm\t10\n"
                         "event_goal\t0\n"
                         "event_goal_completed\t20\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ExperienceCommand, AnotherSheetNameGivesAnEmptyTableAndAMissingFileAnError)
{
    EXPECT_EQ(Run({"experience", WriteSheet("experience", {"event_goal_completed", "20"})}), 0);
    EXPECT_EQ(out.str(), "") << "only the sheet named exactly \"expirience\" counts";

    EXPECT_EQ(Run({"experience", (temp / "missing.ods").string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("missing.ods"), std::string::npos) << err.str();
}

} // namespace

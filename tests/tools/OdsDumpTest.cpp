/*
 * Writes a small spreadsheet as a zip file and checks that ods-dump prints a sheet's table as
 * tab-separated lines, and that it fails with status 1 for a sheet the file does not have.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tests/engine/ZipFixture.h"
#include "tests/framework/data/OdsContent.h"
#include "tools/datatool/DataTool.h"

using namespace odstest;

namespace {

class OdsDump : public testsupport::TempDirTest {
protected:
    int Run(const std::string& file, const std::string& sheet)
    {
        out.str("");
        err.str("");
        return datatool::RunDataTool({"kelvors-data", "ods-dump", file, sheet}, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(OdsDump, TheSheetAsTheGameReadsIt)
{
    // The table begins at table_start, so the notes above it are left out. The row with no name
    // under table_start, "lost", is dropped. The cell "3" repeated twice fills both columns of
    // rock, and the 16000 empty cells after it add nothing to the line.
    const std::string content = Content({Sheet(
        "objects",
        {Row({Text("notes")}), Row({Cell(), Text("table_start"), Text("cost"), Text("name")}),
         Row({Cell(), Text("tree"), Text("12"), Text("\xD0\x94\xD1\x83\xD0\xB1")}),
         Row({Cell(), Cell(), Text("lost")}),
         Row({Cell(), Text("rock"), Cell({"3"}, 2), Cell({}, 16000)})})});
    WriteZip(temp / "settings.ods", {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                     {"content.xml", content, true}});
    EXPECT_EQ(Run((temp / "settings.ods").string(), "objects"), 0);
    EXPECT_EQ(out.str(), "cost\tname\n"
                         "tree\t12\t\xD0\x94\xD1\x83\xD0\xB1\n"
                         "rock\t3\t3\n");
    EXPECT_EQ(Run((temp / "settings.ods").string(), "texts"), 1);
    EXPECT_NE(err.str().find("no sheet texts"), std::string::npos);
}

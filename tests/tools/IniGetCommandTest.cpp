/*
 * Runs the ini-get command on small ini files and checks the printed value, the messages and the
 * exit codes: 0 for a value, 1 for a missing key, 2 for a wrong command line.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/config/Ini.h"
#include "support/TempDir.h"
#include "tools/datatool/DataTool.h"

namespace {

class DataTool : public testsupport::TempDirTest {
protected:
    void TearDown() override { IniCloseAll(); }

    int Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), "kelvors-data");
        // Clears both streams so that the checks see the latest run alone.
        out.str("");
        err.str("");
        return datatool::RunDataTool(args, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(DataTool, IniGetPrintsTheValueAsTheEngineReadsIt)
{
    // Section and key match in any case, the unclosed quote is dropped but the spaces after it
    // stay, and xs needs no equals sign. The three Windows-1251 letters of k print as UTF-8, two
    // bytes each.
    std::string file = temp.Write("game.ini", "[Main]\nName = \"  My Game\nxs 800\n"
                                              "[s]\nk=\xCF\xF0\xE8")
                           .string();
    EXPECT_EQ(Run({"ini-get", file, "main", "NAME"}), 0);
    EXPECT_EQ(out.str(), "  My Game\n");
    EXPECT_EQ(Run({"ini-get", file, "main", "xs"}), 0);
    EXPECT_EQ(out.str(), "800\n");
    EXPECT_EQ(Run({"ini-get", file, "s", "k"}), 0);
    EXPECT_EQ(out.str(), "\xD0\x9F\xD1\x80\xD0\xB8\n");
}

TEST_F(DataTool, MissingKeysAndBadCommandLines)
{
    std::string file = temp.Write("game.ini", "[main]\nxs=1\n").string();
    EXPECT_EQ(Run({"ini-get", file, "main", "ys"}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("no key ys in section [main]"), std::string::npos);

    EXPECT_EQ(Run({"ini-get", file, "main"}), 2);
    EXPECT_NE(err.str().find("ini-get FILE SECTION KEY"), std::string::npos);
    EXPECT_EQ(Run({"no-such-command"}), 2);
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err.str().find("ini-get"), std::string::npos);
}

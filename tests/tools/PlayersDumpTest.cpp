/*
 * Runs the players commands on small profile files and compares the whole printed text, then
 * checks how faults and warnings are reported. The main test dumps an XML file, saves it again in
 * binary form and dumps that, expecting the same text both times. Reading and writing faults must
 * give status 1 and a message on standard error, while a value that is passed over gives a warning
 * and status 0.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

// Builds one line of count values, the first of them given apart because level 0 can differ from
// the others. With an empty label the text starts with a space, so it can carry on a line already
// begun: "rating 0 3" and 42 more values make the full 44.
std::string Repeat(const std::string& label, const std::string& first, const std::string& rest,
                   int count)
{
    std::string line = label + " " + first;
    for (int i = 1; i < count; ++i) {
        line += " " + rest;
    }
    return line + "\n";
}

using PlayersDump = DataToolTest;

TEST_F(PlayersDump, PrintsTheProfilesAndWritesThemBackBinary)
{
    // Ann has nothing but a name and so shows the defaults. Bob sets values in different
    // spellings: a decimal comma in "0,7", "false" beside "0", and "1" beside "true". The
    // attribute names are the format's own, odd spelling included, and must stay as they are.
    const std::string file = temp.Write("players.xml",
                                        R"(<Players CurrentPlayer="Bob">
          <Player Name="Ann"/>
          <Player Name="Bob" SelectedMode="2" MusicVolume="0.3" EffectsVolume="0,7"
                  ShowTips="false" FullScreen="0">
            <HardcoreStats Expirience="12" LastSelectedLevelIndex="1" level_rating_1="3"
                level_points_1="250" level_time_1="61.25" comics_unlocked_0="1"
                comics_first_shown_5="true"/>
          </Player>
        </Players>)")
                                 .string();
    ASSERT_EQ(Run({"players-dump", file}), 0) << err.str();
    const std::string fresh =
        "exp 0 last 0\n" + Repeat("rating", "0", "-1", 44) + Repeat("points", "0", "0", 44) +
        Repeat("time", "99999", "99999", 44) + "comics 0 0 0 0 0 0\nshown 0 0 0 0 0 0\n";
    // Bob is the second player, hence "current 2". His file holds hardcore stats alone, so his
    // relax and normal parts match a fresh profile.
    const std::string expected = "current 2\n"
                                 "player \"Ann\" mode 1 music 0.5 effects 1 tips 1 fullscreen 1\n"
                                 "relax " +
                                 fresh + "normal " + fresh + "hardcore " + fresh +
                                 "player \"Bob\" mode 2 music 0.3 effects 0.7 tips 0 fullscreen 0\n"
                                 "relax " +
                                 fresh + "normal " + fresh + "hardcore exp 12 last 1\nrating 0 3" +
                                 Repeat("", "-1", "-1", 42) + "points 0 250" +
                                 Repeat("", "0", "0", 42) + "time 99999 61.25" +
                                 Repeat("", "99999", "99999", 42) +
                                 "comics 1 0 0 0 0 0\nshown 0 0 0 0 0 1\n";
    EXPECT_EQ(out.str(), expected);

    const std::string resaved = (temp / "resaved.xml").string();
    ASSERT_EQ(Run({"players-resave", file, resaved}), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    // The first three bytes show that the file was really saved in the binary form, as the dump
    // that follows would look the same for XML.
    EXPECT_EQ(testsupport::TempDir::Read(resaved).substr(0, 3), "BIN");
    ASSERT_EQ(Run({"players-dump", resaved}), 0);
    EXPECT_EQ(out.str(), expected);
}

TEST_F(PlayersDump, FaultsGoToStandardErrorWithAStatus)
{
    EXPECT_EQ(Run({"players-dump", (temp / "missing.xml").string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
    // This file can be read, so the failure comes from the output path, whose folders do not
    // exist.
    const std::string file = temp.Write("players.xml", "<Players/>").string();
    EXPECT_EQ(Run({"players-resave", file, (temp / "no" / "such" / "out.xml").string()}), 1);
    EXPECT_NE(err.str(), "");
}

// A folder opens as a file whose first read fails: the commands that read a
// whole file refuse it as one they cannot read, rather than end the process.
TEST_F(PlayersDump, AFolderIsRefusedAsAFileThatCannotBeRead)
{
    const std::string folder = temp.Path().string();
    // The commands' other arguments are filled in, so that the folder is what they fail on: status
    // 1, where bad arguments give 2 elsewhere in these tests.
    const std::vector<std::vector<std::string>> commands = {
        {"players-dump", folder}, {"players-resave", folder, (temp / "out.xml").string()},
        {"scores-dump", folder},  {"xmlbin-dump", folder},
        {"spline-dump", folder},  {"level-record", folder, "1", "3", "100", "60"},
    };
    for (const std::vector<std::string>& command : commands) {
        EXPECT_EQ(Run(command), 1) << command[0];
        EXPECT_NE(err.str(), "") << command[0];
    }
}

TEST_F(PlayersDump, TheReadersWarningsNameTheFileAndTheValue)
{
    const std::string file =
        temp.Write("players.xml", R"(<Players><Player Name="Ann" ShowTips="maybe"/></Players>)")
            .string();
    ASSERT_EQ(Run({"players-dump", file}), 0) << err.str();
    EXPECT_NE(out.str().find("player \"Ann\" mode 1"), std::string::npos);
    // Position 0 makes rfind a prefix test: the message has to start with the command and the
    // file.
    EXPECT_EQ(err.str().rfind("players-dump: " + file + ": warning: ", 0), 0u) << err.str();
    // The warning gives the attribute's name in lower case, although the file writes ShowTips.
    EXPECT_NE(err.str().find("\"showtips\" is passed over"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("(value \"maybe\")\n"), std::string::npos) << err.str();
}

} // namespace

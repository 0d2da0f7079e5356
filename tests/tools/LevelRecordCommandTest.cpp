/*
 * Runs the level-record command on small players files and checks the lines it prints, its exit
 * status and the record it leaves behind. Players writes a file with one player in a chosen mode,
 * Run hands it to the command with a level, stars, points and time, and DumpLine reads the saved
 * values back through players-dump. The runs share the output streams, so a test checks what
 * level-record printed before it calls DumpLine. The command counts levels from 1 and the file's
 * attributes from 0, so level 7 is stored as level_rating_6.
 */
#include <string>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

class LevelRecord : public DataToolTest {
protected:
    // A players file whose current player plays in the mode with these stats
    // attributes.
    std::string Players(const std::string& mode, const std::string& stats)
    {
        // The position of a mode is its SelectedMode number and also the number DumpLine takes:
        // Relax 0, Normal 1, Hardcore 2. The search ends only on a match, so the mode must be
        // spelt exactly as here; the same word names the stats element, such as HardcoreStats.
        const std::string modes[] = {"Relax", "Normal", "Hardcore"};
        int index = 0;
        while (modes[index] != mode) {
            ++index;
        }
        return temp
            .Write("players.xml",
                   "<Players CurrentPlayer=\"Ann\"><Player Name=\"Ann\" SelectedMode=\"" +
                       std::to_string(index) + "\"><" + mode + "Stats " + stats +
                       "/></Player></Players>")
            .string();
    }

    // Attributes that give levels first to last the rating (the file counts
    // levels from 0).
    static std::string Rated(int first, int last, int rating)
    {
        std::string attributes;
        for (int level = first; level <= last; ++level) {
            // Rated(31, 39, 3) gives level_rating_30 to level_rating_38 the value 3. The leading
            // space keeps the attributes apart when they are joined.
            attributes += " level_rating_" + std::to_string(level - 1) + "=\"" +
                          std::to_string(rating) + "\"";
        }
        return attributes;
    }

    // The players-dump line of the mode's values.
    std::string DumpLine(const std::string& file, const std::string& label, int mode)
    {
        EXPECT_EQ(Run({"players-dump", file}), 0) << err.str();
        const std::string dump = out.str();
        size_t at = 0;
        // Lines with the same label are taken in the order of the modes, so mode 2 needs three
        // finds. Searching from at + 1 steps past the line just found, and the line break in the
        // search text keeps a label from matching inside a line.
        for (int seen = -1; seen < mode; ++seen) {
            at = dump.find("\n" + label + " ", at + 1);
        }
        // With line breaks at 20 and 35 this takes 14 characters from 21, the line without either
        // break.
        return dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
    }
};

TEST_F(LevelRecord, KeepsTheBestAndOpensWhatTheWinEarns)
{
    struct Case {
        const char* name;
        const char* mode;
        std::string stats;
        std::vector<std::string> args; // LEVEL STARS POINTS TIME
        const char* printed;
    };
    // Each value is kept on its own merit and a shorter time is better, so 80.5 replaces 100 while
    // 3 stars and 500 points outlast 2 and 300. A level opened by the win prints a second line
    // with no stars, no points and the time 99999; one already rated 0 is open and prints nothing.
    const Case cases[] = {
        {"level 7: the better stars, points and time stay; level 8 opens",
         "Normal",
         R"(level_rating_6="3" level_points_6="500" level_time_6="100")",
         {"7", "2", "300", "80.5"},
         "7 3 500 80.5\n8 0 0 99999\n"},
        {"a repeated result changes nothing",
         "Normal",
         R"(level_rating_6="3" level_points_6="500" level_time_6="80" level_rating_7="0")",
         {"7", "2", "300", "90"},
         ""},
        {"level 40 with 31 to 39 at three stars opens bonus level 44",
         "Normal",
         Rated(31, 39, 3) + R"( level_rating_39="0")",
         {"40", "3", "65", "200"},
         "40 3 65 200\n44 0 0 99999\n"},
        {"level 40 with one level of its chapter at two stars opens nothing",
         "Normal",
         Rated(31, 38, 3) + R"( level_rating_38="2" level_rating_39="0")",
         {"40", "3", "65", "200"},
         "40 3 65 200\n"},
        {"bonus level 42 opens nothing",
         "Hardcore",
         Rated(1, 20, 3) + R"( level_rating_41="0")",
         {"42", "1", "50", "300"},
         "42 1 50 300\n"},
        {"relax without the star penalty",
         "Relax",
         "",
         {"1", "3", "80", "61.25"},
         "1 3 80 61.25\n2 0 0 99999\n"},
        {"relax with the star penalty",
         "Relax",
         "",
         {"1", "2", "65", "61.25"},
         "1 2 65 61.25\n2 0 0 99999\n"},
    };
    for (const Case& c : cases) {
        const std::string file = Players(c.mode, c.stats);
        std::vector<std::string> args = {"level-record", file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ASSERT_EQ(Run(args), 0) << c.name << ": " << err.str();
        EXPECT_EQ(out.str(), c.printed) << c.name;
        EXPECT_EQ(err.str(), "") << c.name;
    }
}

TEST_F(LevelRecord, TheSavedFileHoldsTheRecordInThePlayersMode)
{
    const std::string file = Players("Relax", R"(level_time_0="30")");
    ASSERT_EQ(Run({"level-record", file, "1", "3", "80", "61.25"}), 0) << err.str();
    // The stored 30 is shorter than the 61.25 just played, so it stays although the stars and
    // points are new.
    EXPECT_EQ(out.str(), "1 3 80 30\n2 0 0 99999\n");
    EXPECT_EQ(testsupport::TempDir::Read(file).substr(0, 3), "BIN");
    // A rating of 0 is a level open but not won and -1 one still closed: level 2 has opened, level
    // 3 has not. Only the start of the row is compared, since later levels follow.
    EXPECT_EQ(DumpLine(file, "rating", 0).substr(0, 13), "rating 3 0 -1");
    EXPECT_EQ(DumpLine(file, "points", 0).substr(0, 11), "points 80 0");
    EXPECT_EQ(DumpLine(file, "rating", 1).substr(0, 12), "rating 0 -1 ") << "normal mode untouched";
    ASSERT_EQ(Run({"level-record", file, "2", "1", "20", "500"}), 0)
        << "the saved form: " << err.str();
    EXPECT_EQ(out.str(), "2 1 20 500\n3 0 0 99999\n");
}

// A result played in another mode goes into that mode's record; the
// player's selection stays.
TEST_F(LevelRecord, AGivenModeTakesTheResultAndKeepsTheSelection)
{
    const std::string file = Players("Normal", R"(level_rating_0="2")");
    ASSERT_EQ(Run({"level-record", file, "1", "3", "70", "50.5", "mode=hardcore"}), 0) << err.str();
    EXPECT_EQ(out.str(), "1 3 70 50.5\n2 0 0 99999\n");
    EXPECT_EQ(DumpLine(file, "rating", 2).substr(0, 13), "rating 3 0 -1");
    // The -1 for level 2 shows that the hardcore win opened it in hardcore alone.
    EXPECT_EQ(DumpLine(file, "rating", 1).substr(0, 13), "rating 2 -1 -") << "normal untouched";
    EXPECT_NE(DumpLine(file, "player", 0).find(" mode 1 "), std::string::npos);
    ASSERT_EQ(Run({"level-record", file, "1", "1", "10", "90", "mode=relax"}), 0) << err.str();
    EXPECT_EQ(out.str(), "1 1 10 90\n2 0 0 99999\n");
}

TEST_F(LevelRecord, BadArgumentsAndFilesFailOnStandardError)
{
    const std::string file = Players("Normal", "");
    // Each row spoils one thing in an otherwise good call, so a failure points at that check.
    // Levels 0 and 45 lie just outside the accepted 1 to 44, and the last two rows have good
    // numbers but no file or no player to record them for.
    const std::vector<std::vector<std::string>> bad = {
        {file, "0", "3", "10", "5"},
        {file, "45", "3", "10", "5"},
        {file, "7", "4", "10", "5"},
        {file, "7", "3", "-1", "5"},
        {file, "7", "3", "10", "-2"},
        {file, "7x", "3", "10", "5"},
        {file, "7", "3", "10", "nan"},
        {file, "7", "3", "10", "5", "mode=easy"},
        {file, "7", "3", "10", "5", "hardcore"},
        {file, "7", "3", "10", "5", "mode=relax", "mode=relax"},
        {(temp / "missing.xml").string(), "7", "3", "10", "5"},
        {temp.Write("none.xml", "<Players/>").string(), "7", "3", "10", "5"},
    };
    for (const std::vector<std::string>& args : bad) {
        std::vector<std::string> line = {"level-record"};
        line.insert(line.end(), args.begin(), args.end());
        EXPECT_EQ(Run(line), 1) << args[1] << ' ' << args[4];
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str(), "");
    }
}

} // namespace

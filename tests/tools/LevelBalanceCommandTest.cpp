// kelvors-data level-balance on a copy of the built game folder with a
// level table of its own and replays written by the test.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

class LevelBalanceCommand : public CraftedGameTest {
protected:
    void WriteReplay(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(replays);
        std::ofstream(replays / name) << text;
    }

    std::filesystem::path replays = temp / "replays";
};

TEST_F(LevelBalanceCommand, SetsEachLevelsStockAgainstItsGoalsAndItsStarsAgainstItsReplay)
{
    // Level 1 starts with its goals met and is won as soon as it settles;
    // levels 2 and 3 need more than they have and have no replay. Level 3's
    // two cottages cost what the shop asks, on the plots of its two ruins.
    WriteSettings({{{"wood_start", "8"},
                    {"food_start", "4"},
                    {"wood goal", "5"},
                    {"time1", "50"},
                    {"time2", "60"},
                    {"time3", "70"}},
                   {{"wood_start", "10"},
                    {"stone_start", "2"},
                    {"wood goal", "40"},
                    {"stone goal", "8"},
                    {"time1", "90"}},
                   {{"food goal", "3"}, {"build house2 goal", "2"}}});
    WriteReplay("level_01.txt", "# nothing to do\nexpect: level won, stars 3\n");

    ASSERT_EQ(Run({"level-balance", game.string(), replays.string()}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "1 chapter 1 stock 8 0 0 4 needs 5 0 0 0 share 240% replay 0.850 stars 50 60 70 "
              "margin 5782% (45-75%)\n"
              "2 chapter 1 stock 10 2 0 0 needs 40 8 0 0 share 25% replay - stars 90 5 5 "
              "margin - (45-75%)\n"
              "3 chapter 1 stock 0 0 0 0 needs 30 10 0 3 share 0% replay - stars 5 5 5 "
              "margin - (45-75%)\n");
    // Only warnings: a level's record of a whole load is none.
    EXPECT_EQ(err.str(), "1 warning: three-star margin 5782% over the replay's win at 0.850 s "
                         "is outside 45-75%\n");
}

TEST_F(LevelBalanceCommand, RefusesAFolderWithoutAGame)
{
    EXPECT_EQ(Run({"level-balance", (temp / "nothing").string(), replays.string()}), 2);
    EXPECT_TRUE(out.str().empty());
}

} // namespace

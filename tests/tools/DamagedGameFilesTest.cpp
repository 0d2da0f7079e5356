// Level 40 played by its replay's clicks on a copy of the game folder with
// one file damaged as the damage runs found it: no count overflows, nothing
// stalls.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The clicks of level 40's winning replay.
std::vector<std::string> ReplayClicks()
{
    std::ifstream replay(KELVORS_CONTENT_DIR "/replays/level_40.txt");
    std::vector<std::string> clicks;
    for (std::string line; std::getline(replay, line);) {
        if (!line.empty() && line[0] != '#' && !line.starts_with("expect")) {
            clicks.push_back(line);
        }
    }
    return clicks;
}

// The numbers after " - res " in every line of the trace that has them.
std::vector<long long> ResourceCounts(const std::string& trace)
{
    std::istringstream lines(trace);
    std::vector<long long> counts;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" - res ");
        if (at == std::string::npos) {
            continue;
        }
        std::istringstream numbers(line.substr(at + 7));
        for (long long count = 0; numbers >> count;) {
            counts.push_back(count);
        }
    }
    return counts;
}

class DamagedGameFiles : public CraftedGameTest {
protected:
    int PlayLevel40(const std::string& seconds, bool clicks)
    {
        std::vector<std::string> args = {"level-trace", game.string(), "40", "5", seconds};
        if (clicks) {
            const std::vector<std::string> replay = ReplayClicks();
            args.insert(args.end(), replay.begin(), replay.end());
        }
        return Run(args);
    }
};

// Both start stocks of level 40 set to the largest 32-bit number: refused by
// name, the level starts without them, and the food and wood its clicks
// bring in count up from there.
TEST_F(DamagedGameFiles, AStartStockPastTheBoundIsRefusedByNameAndNoCountOverflows)
{
    fs::copy_file(KELVORS_CONTENT_DIR "/../fuzz/regressions/settings/"
                                      "level-40-start-stock-int-max.ods",
                  game / "data/settings/settings.ods", fs::copy_options::overwrite_existing);
    ASSERT_EQ(PlayLevel40("36", true), 0) << err.str();
    for (const char* column : {"wood_start", "food_start"}) {
        EXPECT_NE(err.str().find(std::string("sheet \"levels\", row \"40\", column \"") + column +
                                 "\": the start stock 2147483647 is past 1000000"),
                  std::string::npos)
            << err.str();
    }
    const std::vector<long long> counts = ResourceCounts(out.str());
    ASSERT_GE(counts.size(), 8u) << out.str();
    EXPECT_EQ(counts[0], 0) << "food";
    EXPECT_EQ(counts[1], 0) << "wood";
    long long most = 0;
    for (long long count : counts) {
        EXPECT_GE(count, 0);
        most = std::max(most, count);
    }
    EXPECT_GT(most, 0) << "the clicks brought something in";
}

// A sound with a long tail of zeros plays as the whole one, at once.
TEST_F(DamagedGameFiles, ASoundWithALongTailOfZerosPlaysWithoutAStall)
{
    auto start = Clock::now();
    ASSERT_EQ(PlayLevel40("2", false), 0) << err.str();
    const auto whole = Clock::now() - start;
    const std::string trace = out.str();
    ASSERT_NE(trace.find(" - sound game_start\n"), std::string::npos) << trace;

    const fs::path sound = game / "data/sounds/game_start.ogg";
    fs::resize_file(sound, fs::file_size(sound) + (uintmax_t{64} << 20));
    start = Clock::now();
    ASSERT_EQ(PlayLevel40("2", false), 0) << err.str();
    EXPECT_LT(Clock::now() - start, whole + std::chrono::seconds(3));
    EXPECT_EQ(out.str(), trace);
}

} // namespace

// The campaign's replays: content/replays/level_NN.txt, each a quick
// player's clicks that win the level, played through the level player.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "tools/levelplay/LevelTrace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every replay runs with this seed, as the campaign's notes say.
constexpr uint32_t kReplaySeed = 5;
// No demo level takes longer to win.
constexpr const char* kLongestRun = "900";
// The chapter map's levels.
constexpr int32_t kMostLevels = 44;

fs::path ReplayFile(int32_t level)
{
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.txt", level);
    return fs::path(KELVORS_REPLAY_DIR) / name;
}

struct Replay {
    std::vector<std::string> actions;
    std::string expected;
};

Replay ReadReplay(const fs::path& file)
{
    Replay replay;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with("expect: ")) {
            replay.expected = line.substr(8);
        } else {
            replay.actions.push_back(line);
        }
    }
    return replay;
}

// "level won, stars N" from the trace: the stars when the level was won.
std::string Outcome(const std::string& trace)
{
    std::istringstream in(trace);
    std::string stars = "?";
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" - stars ");
        if (at != std::string::npos) {
            stars = line.substr(at + 9);
        }
        if (line.ends_with(" - level won")) {
            return "level won, stars " + stars;
        }
    }
    return "not won, stars " + stars;
}

// The levels that have a replay, by their number's remainder of four: four
// quarters that run side by side.
constexpr int32_t kQuarters = 4;

std::vector<int32_t> ReplayedLevels(int32_t remainder)
{
    std::vector<int32_t> levels;
    for (int32_t level = 1; level <= kMostLevels; ++level) {
        if (level % kQuarters == remainder && fs::exists(ReplayFile(level))) {
            levels.push_back(level);
        }
    }
    return levels;
}

class CampaignReplay : public testing::TestWithParam<int32_t> {};

TEST_P(CampaignReplay, WinsItsLevelWithItsStars)
{
    const int32_t level = GetParam();
    const Replay replay = ReadReplay(ReplayFile(level));
    levelplay::TraceRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.level = level;
    request.seed = kReplaySeed;
    request.durationMs = *levelplay::ParseSeconds(kLongestRun);
    request.untilWon = true;
    for (const std::string& text : replay.actions) {
        std::string error;
        const auto action = levelplay::ParseAction(text, error);
        ASSERT_TRUE(action) << ReplayFile(level) << ": " << error;
        request.actions.push_back(*action);
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(levelplay::TraceLevel(request, out, err), 0) << level << ": " << err.str();
    EXPECT_EQ(Outcome(out.str()), replay.expected) << ReplayFile(level) << '\n' << out.str();
}

std::string LevelName(const testing::TestParamInfo<int32_t>& info)
{
    return "Level" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(First, CampaignReplay, testing::ValuesIn(ReplayedLevels(1)), LevelName);
INSTANTIATE_TEST_SUITE_P(Second, CampaignReplay, testing::ValuesIn(ReplayedLevels(2)), LevelName);
INSTANTIATE_TEST_SUITE_P(Third, CampaignReplay, testing::ValuesIn(ReplayedLevels(3)), LevelName);
INSTANTIATE_TEST_SUITE_P(Fourth, CampaignReplay, testing::ValuesIn(ReplayedLevels(0)), LevelName);

class CampaignReplayFiles : public leveltest::LevelFixture {};

TEST_F(CampaignReplayFiles, EveryLevelOfTheTableHasAReplay)
{
    ASSERT_GT(gGame->levelsInfo.Count(), 0);
    for (int32_t level = 1; level <= gGame->levelsInfo.Count(); ++level) {
        EXPECT_TRUE(fs::exists(ReplayFile(level))) << ReplayFile(level);
    }
}

} // namespace

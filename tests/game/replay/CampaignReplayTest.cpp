// The campaign's replays: content/replays/level_NN.txt, each a quick
// player's clicks that win the level, played through the level player.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "tools/levelplay/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The chapter map's levels.
constexpr int32_t kMostLevels = 44;

fs::path ReplayFile(int32_t level)
{
    return levelplay::ReplayPath(KELVORS_REPLAY_DIR, level);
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
    std::string error;
    const auto replay = levelplay::ReadReplay(ReplayFile(level), error);
    ASSERT_TRUE(replay) << error;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        levelplay::TraceLevel(levelplay::ReplayRequest(KELVORS_GAME_DIR, level, *replay), out, err),
        0)
        << level << ": " << err.str();
    EXPECT_EQ(levelplay::Outcome(out.str()), replay->expected) << ReplayFile(level) << '\n'
                                                               << out.str();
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

// The campaign's replays: content/replays/level_NN.txt, each a quick
// player's clicks that win the level, played through the level player; the
// level's three-star time keeps to its margin band over that win.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

// A replay wins at either screen width: the HUD keeps to the screen's edges.
struct ReplayRun {
    int32_t level;
    int32_t screenWidth;
};

// The levels that have a replay, by their number's remainder of four: four
// quarters that run side by side, at each width.
constexpr int32_t kQuarters = 4;

std::vector<ReplayRun> ReplayedLevels(int32_t remainder, int32_t screenWidth)
{
    std::vector<ReplayRun> runs;
    for (int32_t level = 1; level <= kMostLevels; ++level) {
        if (level % kQuarters == remainder && fs::exists(ReplayFile(level))) {
            runs.push_back({level, screenWidth});
        }
    }
    return runs;
}

class CampaignReplay : public testing::TestWithParam<ReplayRun> {};

TEST_P(CampaignReplay, WinsItsLevelWithItsStars)
{
    const ReplayRun run = GetParam();
    std::string error;
    const auto replay = levelplay::ReadReplay(ReplayFile(run.level), error);
    ASSERT_TRUE(replay) << error;
    levelplay::TraceRequest request =
        levelplay::ReplayRequest(KELVORS_GAME_DIR, run.level, *replay);
    request.screenWidth = run.screenWidth;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(levelplay::TraceLevel(request, out, err), 0) << run.level << ": " << err.str();
    EXPECT_EQ(levelplay::Outcome(out.str()), replay->expected)
        << ReplayFile(run.level) << " at " << run.screenWidth << "x768\n"
        << out.str();
    // The balance measures the margin on the narrow screen.
    const std::optional<float> win = levelplay::WinSeconds(out.str());
    if (run.screenWidth == kVirtualWidth && win) {
        static const std::vector<float> threeStarTimes =
            levelplay::ThreeStarTimes(KELVORS_GAME_DIR);
        ASSERT_LE(size_t(run.level), threeStarTimes.size());
        EXPECT_EQ(levelplay::MarginProblem(run.level, threeStarTimes[size_t(run.level - 1)], *win),
                  "");
    }
}

std::string LevelName(const testing::TestParamInfo<ReplayRun>& info)
{
    return "Level" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(First, CampaignReplay, testing::ValuesIn(ReplayedLevels(1, kVirtualWidth)),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Second, CampaignReplay,
                         testing::ValuesIn(ReplayedLevels(2, kVirtualWidth)), LevelName);
INSTANTIATE_TEST_SUITE_P(Third, CampaignReplay, testing::ValuesIn(ReplayedLevels(3, kVirtualWidth)),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Fourth, CampaignReplay,
                         testing::ValuesIn(ReplayedLevels(0, kVirtualWidth)), LevelName);
INSTANTIATE_TEST_SUITE_P(FirstWide, CampaignReplay,
                         testing::ValuesIn(ReplayedLevels(1, kWidestVirtualWidth)), LevelName);
INSTANTIATE_TEST_SUITE_P(SecondWide, CampaignReplay,
                         testing::ValuesIn(ReplayedLevels(2, kWidestVirtualWidth)), LevelName);
INSTANTIATE_TEST_SUITE_P(ThirdWide, CampaignReplay,
                         testing::ValuesIn(ReplayedLevels(3, kWidestVirtualWidth)), LevelName);
INSTANTIATE_TEST_SUITE_P(FourthWide, CampaignReplay,
                         testing::ValuesIn(ReplayedLevels(0, kWidestVirtualWidth)), LevelName);

class CampaignReplayFiles : public leveltest::LevelFixture {};

TEST_F(CampaignReplayFiles, EveryLevelOfTheTableHasAReplay)
{
    ASSERT_GT(gGame->levelsInfo.Count(), 0);
    for (int32_t level = 1; level <= gGame->levelsInfo.Count(); ++level) {
        EXPECT_TRUE(fs::exists(ReplayFile(level))) << ReplayFile(level);
    }
}

} // namespace

// The level explorer's quick form: every level of the campaign played in an
// order of the explorer's own (its seed fixed), from its start to its win, with
// no trap and no long wait on the way. `kelvors-data level-explore` runs many
// more orders (content/README.md).
#include "tools/levelplay/Explorer.h"
#include "tools/levelplay/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMostLevels = 44;
constexpr int32_t kQuarters = 4;

std::vector<int32_t> ExploredLevels(int32_t remainder)
{
    std::vector<int32_t> levels;
    for (int32_t level = 1; level <= kMostLevels; ++level) {
        if (level % kQuarters == remainder &&
            fs::exists(levelplay::ReplayPath(KELVORS_REPLAY_DIR, level))) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Explores one order of the level, drawn from the seed; the findings' report
// on failure.
void ExpectNoFinding(int32_t level, uint32_t seed)
{
    levelplay::ExploreRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.replayFolder = KELVORS_REPLAY_DIR;
    request.level = level;
    request.orders = 1;
    request.firstSeed = seed;
    request.replayOrder = false;
    request.shorten = false;
    std::vector<levelplay::ExploreFinding> findings;
    std::ostringstream err;
    const int status = levelplay::ExploreLevel(request, findings, err);
    std::string report;
    for (const levelplay::ExploreFinding& finding : findings) {
        report += levelplay::FindingText(finding, KELVORS_GAME_DIR) + '\n';
    }
    EXPECT_EQ(status, 0) << "level " << level << " seed " << seed << '\n' << err.str() << report;
}

class LevelExplore : public testing::TestWithParam<int32_t> {};

TEST_P(LevelExplore, AnOrderOfItsOwnStillWinsTheLevelWithoutALongWait)
{
    ExpectNoFinding(GetParam(), 1);
}

// Orders that pull down a building the level needs and leave its way back
// short of stone: the druids' hut before the hall's upgrade (level 39, whose
// meadow now holds loose stone), the mended mine (level 29, whose freed place
// takes a stone pit).
TEST(LevelExploreOrders, ABuildingPulledDownIsPutUpAgainAndTheLevelStillWon)
{
    for (const auto& [level, seed] : {std::pair<int32_t, uint32_t>{39, 20}, {29, 18}}) {
        ExpectNoFinding(level, seed);
    }
}

std::string LevelName(const testing::TestParamInfo<int32_t>& info)
{
    return "Level" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(First, LevelExplore, testing::ValuesIn(ExploredLevels(1)), LevelName);
INSTANTIATE_TEST_SUITE_P(Second, LevelExplore, testing::ValuesIn(ExploredLevels(2)), LevelName);
INSTANTIATE_TEST_SUITE_P(Third, LevelExplore, testing::ValuesIn(ExploredLevels(3)), LevelName);
INSTANTIATE_TEST_SUITE_P(Fourth, LevelExplore, testing::ValuesIn(ExploredLevels(0)), LevelName);

} // namespace

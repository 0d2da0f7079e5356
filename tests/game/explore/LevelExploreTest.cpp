// The level explorer's quick form: every level of the campaign played in an
// order of the explorer's own (its seed fixed), and in each of its orders that
// once ended in a finding, from its start to its win, with no trap and no long
// wait on the way. `kelvors-data level-explore` runs many more orders
// (content/README.md).
#include "tools/levelplay/Explorer.h"
#include "tools/levelplay/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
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

// An order of the explorer's own that once ended in a finding.
struct FoundOrder {
    int32_t level;
    uint32_t seed;
    bool laterChoice = false;
    int32_t width = 1024;
};

// Orders that once ended in a finding, each for a reason of its own.
const FoundOrder kOnceFound[] = {
    // The druids' hut pulled down before the hall's upgrade: the meadow's
    // loose stone pays for both.
    {39, 20},
    // The mended mine pulled down: a stone pit goes up on its place.
    {29, 18},
    // A stuck player collecting the mill's wood for ever: the last
    // pontoon, never tried, is tried.
    {31, 24},
    // Both levers held: the goal counts them before one is let go, and
    // the lever pulled last for the pillars stays held.
    {36, 31},
    // The priest talked to out of turn: the replay's talk is that one, and
    // the lever the only settler holds is let go for the hall's upgrade.
    {11, 42},
    // The alchemy started out of turn fails: the boiler is brewed again.
    {22, 66},
    // The saw yard a goal asks for pulled down: the player gathers while
    // he saves up for it, though the replay's next job waits.
    {6, 57},
    // The medicine man's last talk given out of turn is his first: the
    // replay's last talk is still to come.
    {12, 339},
    // The nets gathered while the replay's next job is a net: that
    // gathering is the job, which no longer waits for it to end.
    {24, 346},
    // The saw yard a goal asks to repair pulled down, and a house bought
    // on its plot later: the house comes down for the new saw yard.
    {6, 2012, true},
    // A house bought on the ruins' plot, the only one, leaves the hall
    // short of stone: the house comes down for a stone pit.
    {11, 3009, true},
    // A house raised and a building bought beside it before the bridge:
    // the pines by the hall pay for the bridge and the far bank's sign.
    {1, 2009, true},
    // The hall raised before the rope bridge: the snowfield's loose
    // stones pay for the bridge too, as the ruins' stone lies past it.
    {43, 3022, true},
    // The druids' hut pulled down at the start and bought again: the
    // palms by the dunes leave the air ship its wood.
    {44, 3012, true},
    // The druids' hut pulled down and a mine bought on its plot: the mine
    // comes down for the hut once the druid's jobs have long waited.
    {8, 5002, true, 1366},
    // The broken saw yard pulled down and a house bought on its plot: the
    // house comes down for a saw yard once the cargo ship has long
    // waited for wood.
    {32, 4027, true, 1366},
    // A saw yard bought over level 30's ferry: its collections keep the
    // boat away, and the air landing over the river waits for it rather
    // than being refused each time.
    {30, 2039, true},
    // The mended saw yard pulled down and bought back: a second loose
    // stone still mends the mine.
    {29, 3019, true},
    // The mended druids' hut pulled down after the chest: the clearing's
    // loose stones buy it back for the rain.
    {42, 3009, true},
    // A house bought on the only plot and raised a step before the mill
    // goes up: the loose stones by the hall still pay for its upgrade.
    {31, 5002, true},
    // The farm pulled down and a house bought on its plot: the windfall
    // and the pine below the hall pay for the boat landing.
    {5, 2012, true},
    // The mended saw yard pulled down late: it is bought back once a ship
    // waits for wood, before the ships spend what would pay for it.
    {32, 2021, true},
    // The druids' hut the level hands the player pulled down later in the
    // play: it is put up again.
    {9, 1, true},
    // The replay's bonus for a second settler pressed out of turn runs out
    // long before the gate that needs two: it is pressed again in the
    // replay's turn.
    {1, 2038, true},
    // A stone pit bought on the log hut's plot: the purchase no longer clicks
    // the plot while the pit stands, which collected its stone and kept it
    // from coming down, so the pit is pulled down and the hut bought.
    {2, 5004, true, 1366},
};

// Explores the orders of the level on a screen of the width, all on one play
// of its replay; the findings' report on failure.
void ExpectNoFinding(int32_t level, int32_t width,
                     const std::vector<levelplay::ExploreOrder>& orders)
{
    levelplay::ExploreRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.replayFolder = KELVORS_REPLAY_DIR;
    request.level = level;
    request.listed = orders;
    request.replayOrder = false;
    request.shorten = false;
    request.screenWidth = width;
    std::vector<levelplay::ExploreFinding> findings;
    std::ostringstream err;
    const int status = levelplay::ExploreLevel(request, findings, err);
    std::string report;
    for (const levelplay::ExploreFinding& finding : findings) {
        report += levelplay::FindingText(finding, KELVORS_GAME_DIR) + '\n';
    }
    EXPECT_EQ(status, 0) << "level " << level << " width " << width << '\n' << err.str() << report;
}

class LevelExplore : public testing::TestWithParam<int32_t> {};

// The level's own order (its first seed) and every order of the level that
// once ended in a finding.
TEST_P(LevelExplore, ItsOwnOrderAndTheOrdersThatOnceEndedInAFindingWinWithoutALongWait)
{
    const int32_t level = GetParam();
    for (const int32_t width : {1024, 1366}) {
        std::vector<levelplay::ExploreOrder> orders;
        if (width == 1024) {
            orders.push_back({1, false});
        }
        for (const FoundOrder& order : kOnceFound) {
            if (order.level == level && order.width == width) {
                orders.push_back({order.seed, order.laterChoice});
            }
        }
        if (!orders.empty()) {
            ExpectNoFinding(level, width, orders);
        }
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

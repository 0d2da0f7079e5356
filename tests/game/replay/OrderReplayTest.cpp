// Levels played in orders other than their replay's, each of which once left
// its level unwinnable: tests/game/replay/orders/level_NN_WHAT.txt, in the
// replays' own format, each still wins its level.
#include "tools/levelplay/Replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kOrderFolder = fs::path(__FILE__).parent_path() / "orders";

std::vector<fs::path> OrderFiles()
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kOrderFolder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// level_38_heap_late.txt plays level 38.
int32_t LevelOf(const fs::path& file)
{
    return std::stoi(file.stem().string().substr(std::string("level_").size(), 2));
}

class OrderReplay : public testing::TestWithParam<fs::path> {};

TEST_P(OrderReplay, StillWinsItsLevel)
{
    const fs::path file = GetParam();
    std::string error;
    const auto replay = levelplay::ReadReplay(file, error);
    ASSERT_TRUE(replay) << error;
    const levelplay::TraceRequest request =
        levelplay::ReplayRequest(KELVORS_GAME_DIR, LevelOf(file), *replay);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(levelplay::TraceLevel(request, out, err), 0) << err.str();
    EXPECT_EQ(levelplay::Outcome(out.str()), replay->expected) << file << '\n' << out.str();
}

std::string OrderName(const testing::TestParamInfo<fs::path>& info)
{
    return info.param.stem().string();
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderReplay, testing::ValuesIn(OrderFiles()), OrderName);

} // namespace

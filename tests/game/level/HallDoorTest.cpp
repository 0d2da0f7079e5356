// The hall's door on the demo levels: a settler walking in over ground that
// hides him (a hall's floor) would come out again at the door before he goes
// in, so the door keeps such ground a cell away.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/main/TerrainKinds.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/people/Worker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using Game::ObjectAs;

constexpr int32_t kInsideGroup = 4;

class HallDoorTest : public leveltest::LevelFixture {
protected:
    static Game::MainBuilding& Hall()
    {
        return *ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    }
    static bool LevelFileExists(int32_t number)
    {
        char name[48];
        std::snprintf(name, sizeof name, "data/settings/levels/level_%02d.bin", number);
        return std::filesystem::exists(std::filesystem::path(KELVORS_GAME_DIR) / name);
    }
};

TEST_F(HallDoorTest, NoDemoDoorTouchesGroundThatHidesASettler)
{
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        if (!LevelFileExists(number)) {
            continue;
        }
        SCOPED_TRACE(number);
        LoadLevel(number);
        if (!Level().mainBuilding) {
            continue;
        }
        PathMap& grid = *ObjectAs<Game::LevelMap>(Level().levelMap)->pathMap.Get();
        const IntPoint door = grid.PointToCell(Hall().GetEnterPoint());
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                const IntPoint cell{door.x + dx, door.y + dy};
                if (cell.x < 0 || cell.y < 0 || cell.x >= PathMap::kColumns ||
                    cell.y >= PathMap::kRows) {
                    continue;
                }
                EXPECT_NE(TerrainKinds[grid.CellAt(cell).value].group, kInsideGroup)
                    << "cell " << cell.x << "," << cell.y;
            }
        }
    }
}

// Round the hall from its back, over its floor, to the door: one way in.
TEST_F(HallDoorTest, ASettlerComingHomeFromTheNorthOnlyGoesIn)
{
    LoadLevel(1);
    auto& worker = *ObjectAs<Game::Worker>(Hall().workers.At(0));
    const IntPoint door = Hall().GetEnterPoint();
    const FloatPoint spot = worker.GetHotSpot();
    worker.SetPosition(
        {static_cast<float>(door.x) - spot.x, static_cast<float>(door.y) - 150.0f - spot.y});
    worker.outside = true;
    Step();
    const int out = Played("building_ppl_out");
    const int in = Played("building_ppl_in");
    worker.StopWork();
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return worker.runQueue.Count() == 0; }));
    EXPECT_FALSE(worker.outside);
    EXPECT_EQ(Played("building_ppl_in"), in + 1);
    EXPECT_EQ(Played("building_ppl_out"), out);
}

} // namespace

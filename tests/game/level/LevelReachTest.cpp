// Who reaches what on level 7, worked out beside the running level: the far
// bank's druid and chest lie over the causeway, which its stone, drift and
// ice close; the preacher stands on the near bank. The air ship's flight
// path over the river is no way for the settlers.
#include "../support/LevelFixture.h"

#include "flow/Level.h"
#include "npcs/Preacher.h"
#include "npcs/QuestChest.h"
#include "obstacles/RoadObstacle.h"
#include "tools/levelplay/LevelReach.h"
#include "units/navigation/LevelMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class LevelReachTest : public leveltest::LevelFixture {
protected:
    static bool Reached(const std::vector<Handle>& reached, const Game::GameObject* object)
    {
        return std::find(reached.begin(), reached.end(), Handle(object->ownIndex)) != reached.end();
    }
};

TEST_F(LevelReachTest, TheFarBankIsReachedOnlyOnceTheCausewayIsCleared)
{
    Game::Level& level = LoadLevel(7);
    auto& grid = *Game::ObjectAs<Game::LevelMap>(level.levelMap);
    const std::vector<uint8_t> before(grid.cellFlags.begin(), grid.cellFlags.end());
    const Game::GameObject* druid = nullptr;
    for (const Handle& handle : level.objects) {
        const Game::GameObject* object = Game::ObjectOf(handle);
        if (object->typeDescriptor != nullptr &&
            object->typeDescriptor->Name == String("Objects\\druid_5")) {
            druid = object;
        }
    }
    ASSERT_NE(druid, nullptr);
    const Game::GameObject* preacher = ObjectsOf<Game::Preacher>().at(0);
    const Game::GameObject* chest = ObjectsOf<Game::QuestChest>().at(0);

    std::vector<Handle> reached = levelplay::ReachableObjects(level);
    EXPECT_TRUE(Reached(reached, preacher));
    EXPECT_FALSE(Reached(reached, druid));
    EXPECT_FALSE(Reached(reached, chest));
    EXPECT_EQ(std::vector<uint8_t>(grid.cellFlags.begin(), grid.cellFlags.end()), before)
        << "the level is left as it stands";

    // The causeway's three obstacles cleared as their clearing does it.
    std::vector<Game::RoadObstacle*> causeway;
    for (Game::RoadObstacle* obstacle : ObjectsOf<Game::RoadObstacle>()) {
        if (obstacle->y < 400.0f) {
            obstacle->outlineIndex = 1;
            causeway.push_back(obstacle);
        }
    }
    ASSERT_EQ(causeway.size(), 3u);
    reached = levelplay::ReachableObjects(level);
    EXPECT_TRUE(Reached(reached, druid));
    EXPECT_TRUE(Reached(reached, chest));
}

} // namespace

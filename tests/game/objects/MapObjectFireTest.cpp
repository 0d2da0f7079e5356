// The fire of a map object: the burn timeline, the register with the forest
// fire, and the light it draws into the night map.
#include "MapObjectLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "scenarios/ForestFireManager.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

using MapObjectFireTest = MapObjectLevel;

struct BurnCase {
    float burnTime;
    float seconds;
    float level;
    bool burnt;
};

TEST_F(MapObjectFireTest, TheBurnLevelClimbsOverTheBurnTime)
{
    const BurnCase cases[] = {{2.0f, 1.0f, 0.5f, false},
                              {2.0f, 2.0f, 1.0f, true},
                              {10.0f, 5.0f, 0.5f, false},
                              {10.0f, 10.0f, 1.0f, true}};
    for (const BurnCase& c : cases) {
        HandleOf<Clickable> object = New<Clickable>();
        object->canBurn = true;
        object->burnTime = c.burnTime;
        object->Ignite();
        for (int i = 0; i < 10; ++i) {
            object->UpdateFire(c.seconds / 10.0f);
        }
        EXPECT_NEAR(object->burnLevel, c.level, 1e-5f) << c.burnTime << " " << c.seconds;
        EXPECT_EQ(object->burnt, c.burnt);
    }
}

TEST_F(MapObjectFireTest, IgniteRegistersOnceAndBurningAndExtinguishingCancelOut)
{
    HandleOf<Game::ForestFireManager> fire = New<Game::ForestFireManager>(1.0f);
    Level().forestFire = fire;
    Game::ObjectInfo burningRow;
    Game::GameObjectEditor placement;
    placement.Order = 4;
    HandleOf<Clickable> object = New<Clickable>();
    object->instanceDescriptor = &placement;
    object->burningInfo = &burningRow;
    object->burningTextKey = String("burning hut");
    object->Ignite();
    EXPECT_FALSE(object->burning) << "nothing without canBurn";
    object->canBurn = true;
    object->Ignite();
    object->Ignite();
    ASSERT_EQ(fire->patchRefs.Count(), 1);
    EXPECT_EQ(fire->patchRefs.EntryAt(0).value, 1);
    EXPECT_EQ(object->actionInfo, &burningRow);
    EXPECT_EQ(object->textKey, String("burning hut"));

    object->UpdateFire(1.5f);
    EXPECT_TRUE(object->glowing) << "intensity 0.5 at level 0.75";
    EXPECT_FLOAT_EQ(object->GetFireIntensity(), 0.5f);
    object->extinguishing = true;
    object->UpdateFire(0.5f);
    EXPECT_FLOAT_EQ(object->burnLevel, 0.75f);
    Level().forestFire.Release();
}

} // namespace
} // namespace mapobjecttest

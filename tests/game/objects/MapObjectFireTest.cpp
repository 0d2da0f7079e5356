// The fire of a map object: the burn timeline, the register with the forest
// fire, and the light it draws into the night map.
#include "MapObjectLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/ShadowMap.h"
#include "framework/main/GameMain.h"
#include "obstacles/ForestFirePatch.h"
#include "scenarios/ForestFireManager.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

using MapObjectFireTest = MapObjectLevel;

// Follows a burning map object from the burn level over time, through its entry in the forest
// fire, to the light it adds to the night map. The first two tests call UpdateFire by hand with
// chosen times; the last one runs frames on a night level and reads the shadow map's pixels back.
// Ignite works only once canBurn is set, so the tests set that first. Placement records are locals
// that the objects point to.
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
            // Ten equal slices make up the time, so 5 seconds of a burn time of 10 end at level
            // 0.5. The sums can be off by a rounding error, hence the tolerance below.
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
    // The patch and the object share this record and so the same order, which is what ties the
    // object's fire to that patch.
    placement.Order = 4;
    Game::ObjectEditor patchKind;
    const HandleOf<Game::ForestFirePatch> patch = New<Game::ForestFirePatch>(&patchKind);
    patch->instanceDescriptor = &placement;
    Game::GameScreen::Add(gGame->currentLevel, patch);
    HandleOf<Clickable> object = New<Clickable>();
    object->instanceDescriptor = &placement;
    object->burningInfo = &burningRow;
    object->burningTextKey = String("burning hut");
    object->Ignite();
    EXPECT_FALSE(object->burning) << "nothing without canBurn";
    object->canBurn = true;
    object->Ignite();
    // The second call must change nothing: one entry in the manager, and the patch only one stage
    // further.
    object->Ignite();
    ASSERT_EQ(fire->patches.Count(), 1);
    EXPECT_EQ(patch->stage, 1) << "once, for the group of its order";
    // While burning, the object offers the burning row and text in place of its usual ones.
    EXPECT_EQ(object->actionInfo, &burningRow);
    EXPECT_EQ(object->textKey, String("burning hut"));

    // No burn time was set, so the level of 0.75 after 1.5 seconds shows a default of 2 seconds.
    object->UpdateFire(1.5f);
    EXPECT_TRUE(object->glowing) << "intensity 0.5 at level 0.75";
    EXPECT_FLOAT_EQ(object->GetFireIntensity(), 0.5f);
    object->extinguishing = true;
    // Half a second would add 0.5 / 2 = 0.25 to the level, and extinguishing takes the same amount
    // off, so it stays at 0.75.
    object->UpdateFire(0.5f);
    EXPECT_FLOAT_EQ(object->burnLevel, 0.75f);
    // The patch points to the local placement record, so it leaves the level before that record
    // goes out of scope.
    Game::GameScreen::Remove(gGame->currentLevel, patch);
    Level().forestFire.Release();
}

// Map pixels that a light raised above the night's clear colour.
int LitPixels(const platform::PixelImage& map)
{
    int lit = 0;
    for (size_t i = 0; i < map.rgba.size(); i += 4) {
        // Looks at red alone, which is 1 in the clear colour, so a pixel counts as lit from 2 up.
        lit += map.rgba[i] > 1 ? 1 : 0;
    }
    return lit;
}

TEST_F(MapObjectFireTest, TheNightMapClearsNearBlackAndAFireAtThreeQuartersLightsIt)
{
    // The demo's night, without its own fires.
    WriteLevel(2, "");
    Game::Level& night = LoadLevel(2);
    auto* shade = Game::ObjectAs<Game::ShadowMap>(night.weatherShade);
    ASSERT_NE(shade, nullptr);
    ASSERT_FALSE(shade->FogMode);
    Step();
    const platform::PixelImage clear = ReadTarget(shade->Map);
    ASSERT_EQ(clear.width, 64u);
    for (size_t i = 0; i < clear.rgba.size(); i += 4) {
        ASSERT_EQ(clear.rgba[i], 1);
        ASSERT_EQ(clear.rgba[i + 1], 2);
        ASSERT_EQ(clear.rgba[i + 2], 6);
        ASSERT_EQ(clear.rgba[i + 3], 15) << "pixel " << i / 4;
    }
    const leveltest::Rgb grass = leveltest::Pixel(Screenshot(), 900, 60);
    EXPECT_LT(grass.r + grass.g + grass.b, 60) << "the scene lies in the dark";

    // A fire at burn level 0.75 (intensity 0.5), its hot spot on the screen's
    // middle, which the map's middle shows.
    Game::GameObjectEditor placement;
    placement.Range = 100;
    // The kind's hot spot is half the width and the full height: 462 + 50 = 512 and 284 + 100 =
    // 384.
    HandleOf<Clickable> fire = Put<Clickable>({462.0f, 284.0f, 100.0f, 100.0f});
    fire->instanceDescriptor = &placement;
    fire->canBurn = true;
    // With so long a burn time, a single frame hardly moves the level away from the 0.75 written
    // below.
    fire->burnTime = 1000.0f;
    fire->Ignite();
    fire->burnLevel = 0.75f;
    Step();
    const platform::PixelImage lit = ReadTarget(shade->Map);
    const uint8_t* middle = lit.At(32, 32);
    // The clear colour has red 1 and green 2, so the fire must add more than 16 to each.
    EXPECT_GT(middle[0], 17) << "red and green of the fire's colour";
    EXPECT_GT(middle[1], 18);
    EXPECT_EQ(middle[2], 6) << "the fire's colour has no blue";
    EXPECT_GT(middle[3], 15);

    // Without a placement record the light keeps only its flicker's size.
    fire->instanceDescriptor = nullptr;
    Step();
    // Both counts come from the same fire at nearly the same burn level, so the smaller one is due
    // to the missing range of 100.
    const int small = LitPixels(ReadTarget(shade->Map));
    EXPECT_LT(small, LitPixels(lit));
}

} // namespace
} // namespace mapobjecttest

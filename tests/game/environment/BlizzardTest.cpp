// The blizzard: which buildings a light reaches, the darkness that cancels
// their jobs, and the light map it lays over the scene.
#include "../buildings/HouseLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/Blizzard.h"
#include "environment/Lightning.h"
#include "framework/render/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace buildingtest {
namespace {

// A house that counts the cancels the blizzard asks of it.
class CountingHouse : public Game::House {
public:
    // Counts first and then runs the real cancel, so the job and the refund behave as for any
    // house.
    void CancelAction() override
    {
        ++cancels;
        House::CancelAction();
    }
    int cancels = 0;
};

class BlizzardTest : public HouseLevel {
protected:
    void SetUp() override
    {
        HouseLevel::SetUp();
        blizzard = New<Game::Blizzard>();
        // Takes the level's weather slot and joins its objects. The tests then call Update or
        // UpdateClouds on it directly, which lets them check the state after each single update.
        Level().weatherShade = blizzard;
        Game::GameScreen::Add(gGame->currentLevel, blizzard);
    }
    // A glowing point: its rectangle is empty, so its centre is its position.
    HandleOf<Game::GameObject> Light(const FloatPoint& at)
    {
        HandleOf<Game::GameObject> light = New<Game::GameObject>();
        light->glowing = true;
        // Each light points at the fixture's one placement record, so changing
        // lightPlacement.Range also changes lights that are already placed.
        light->instanceDescriptor = &lightPlacement;
        light->SetPosition(at);
        Game::GameScreen::Add(gGame->currentLevel, light);
        return light;
    }

    HandleOf<Game::Blizzard> blizzard;
    Game::GameObjectEditor lightPlacement;
};

TEST_F(BlizzardTest, ALightExactlyAtItsReachLeavesAHouseDarkAndEachTurnToDarkCancelsOnce)
{
    SetStock(100, 100, 100, 100);
    HandleOf<CountingHouse> house = New<CountingHouse>();
    house->buildProgress = 1.0f;
    Game::GameScreen::Add(gGame->currentLevel, house);
    const FloatRect area = Game::Blizzard::LitArea(*house);
    // 60 from the nearest corner (36, 48 away), the others farther.
    lightPlacement.Range = 100.0f;
    Light({area.x - 36.0f, area.y - 48.0f});
    // Starts an upgrade that takes 30 of resource 1, from 100 to 70, and queues one worker job.
    // Both are there to be undone by the cold.
    house->DoAction();
    ASSERT_EQ(WorkerJobCount(), 1);
    ASSERT_EQ(Level().ResourceAmounts()[1], 70);

    // A light reaches 0.6 of its range: 0.6 x 100 is 60, and the distance has to be strictly less.
    // The house turns dark, and the cancel removes the job and returns the 30.
    blizzard->Update(0.017f);
    EXPECT_TRUE(house->frozen) << "60 is not less than 0.6 x 100";
    EXPECT_EQ(house->cancels, 1);
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(Level().ResourceAmounts()[1], 100) << "the upgrade refunded";

    blizzard->Update(0.017f);
    blizzard->Update(0.017f);
    // The cancel belongs to the change from lit to dark. Sent on each dark update, it would make 3
    // here.
    EXPECT_EQ(house->cancels, 1) << "staying dark cancels nothing more";

    // 0.6 x 100.5 is 60.3, just more than the distance of 60.
    lightPlacement.Range = 100.5f;
    blizzard->Update(0.017f);
    EXPECT_FALSE(house->frozen) << "just inside the reach";
    EXPECT_EQ(house->cancels, 1);

    lightPlacement.Range = 100.0f;
    blizzard->Update(0.017f);
    EXPECT_TRUE(house->frozen);
    EXPECT_EQ(house->cancels, 2) << "dark again, cancelled again";
}

TEST_F(BlizzardTest, ALightWithoutAPlacementRecordReachesNothing)
{
    HandleOf<CountingHouse> house = New<CountingHouse>();
    Game::GameScreen::Add(gGame->currentLevel, house);
    const FloatRect area = Game::Blizzard::LitArea(*house);
    HandleOf<Game::GameObject> light = Light({area.x, area.y});
    lightPlacement.Range = 100.0f;
    blizzard->Update(0.017f);
    // The house has to be lit first, or the dark results below would prove nothing. At distance 0
    // any positive reach is enough.
    ASSERT_FALSE(house->frozen) << "the light stands on a corner";
    // Without a record there is no range to read, and the update has to cope with the null
    // pointer.
    light->instanceDescriptor = nullptr;
    blizzard->Update(0.017f);
    EXPECT_TRUE(house->frozen);
    light->glowing = false;
    // The record is put back so that the missing glow is the only reason left for the house to
    // stay dark.
    light->instanceDescriptor = &lightPlacement;
    blizzard->Update(0.017f);
    EXPECT_TRUE(house->frozen) << "a light that does not glow counts for nothing";
}

TEST_F(BlizzardTest, TheTouchRectangleCountsOnlyWithBothSizesSet)
{
    HandleOf<CountingHouse> house = New<CountingHouse>();
    Game::ObjectEditor type;
    type.TouchX = 10.0f;
    type.TouchY = 20.0f;
    house->typeDescriptor = &type;
    // The house's own rectangle, used whole when the touch rectangle does not count.
    house->x = 100.0f;
    house->y = 200.0f;
    house->w = 50.0f;
    house->h = 60.0f;
    struct Case {
        float width;
        float height;
        FloatRect area;
    };
    // The touch offset is added to the house's position: 100 + 10 and 200 + 20 give 110, 220. A
    // size counts as set when it is not zero, so -30 is used as it stands, while one zero size
    // drops the touch offset as well.
    const Case cases[] = {{30.0f, 40.0f, {110.0f, 220.0f, 30.0f, 40.0f}},
                          {-30.0f, 40.0f, {110.0f, 220.0f, -30.0f, 40.0f}},
                          {0.0f, 40.0f, {100.0f, 200.0f, 50.0f, 60.0f}},
                          {30.0f, 0.0f, {100.0f, 200.0f, 50.0f, 60.0f}}};
    for (const Case& c : cases) {
        type.TouchWidth = c.width;
        type.TouchHeight = c.height;
        EXPECT_EQ(Game::Blizzard::LitArea(*house), c.area) << c.width << " x " << c.height;
    }
    // `type` is a local destroyed before `house`, so the pointer is cleared while it is still
    // valid.
    house->typeDescriptor = nullptr;
}

TEST_F(BlizzardTest, CloudsRightOfTheLeftEdgeEnterFromAboveAndTheOthersAtAnyHeight)
{
    // Starts from no clouds and no leftover fraction, so the counts below depend only on the time
    // passed in.
    blizzard->clouds.Clear();
    blizzard->emissionCarry = 0.0f;
    blizzard->UpdateClouds(2.0f);
    // The emission rate is 50 a second, so 2 s ask for 100. A batch that would reach the maximum
    // is dropped whole and not kept for later, as the next second brings just 50.
    EXPECT_EQ(blizzard->clouds.Count(), 0) << "100 new clouds would reach the maximum";
    blizzard->UpdateClouds(1.0f);
    ASSERT_EQ(blizzard->clouds.Count(), 50);
    const float height = blizzard->cloudHeight;
    ASSERT_EQ(height, 64.0f);
    int fromAbove = 0;
    int fromLeft = 0;
    // Appended after the step's move: as they were made.
    for (const Game::Particle& cloud : blizzard->clouds) {
        const float x = cloud.x;
        const float y = cloud.y;
        // The clouds drift right and down at 30 degrees: cos 30 is 0.866 and sin 30 is 0.5.
        EXPECT_NEAR(cloud.directionX, 0.866f, 1e-3f);
        EXPECT_NEAR(cloud.directionY, 0.5f, 1e-3f);
        EXPECT_TRUE(cloud.speed >= 300.0f && cloud.speed <= 750.0f) << cloud.speed;
        EXPECT_TRUE(cloud.scale >= 3.0f && cloud.scale <= 6.0f) << cloud.scale;
        EXPECT_TRUE(cloud.age >= -Math::Pi && cloud.age <= 0.0f) << cloud.age;
        EXPECT_TRUE(x >= -1195.0f && x <= 1024.0f && x == std::floor(x)) << x;
        // Left of this bound a cloud may start at any height. Right of it, it has to start at y =
        // -3 x 64 = -192, above the screen's top edge.
        if (x > -171.0f - blizzard->cloudWidth) {
            ++fromAbove;
            EXPECT_EQ(y, -3.0f * height) << x;
        } else {
            ++fromLeft;
            EXPECT_TRUE(y >= -3.0f * height && y <= 768.0f && y == std::floor(y)) << y;
        }
    }
    // Without both groups among the 50 clouds, one branch of the loop would have checked nothing.
    EXPECT_GT(fromAbove, 0);
    EXPECT_GT(fromLeft, 0);
}

using BlizzardMapTest = leveltest::LevelFixture;

TEST_F(BlizzardMapTest, TheLightMapClearsWhiteAtAlphaOneAndCloudsAndFlashesRaiseItsAlpha)
{
    WriteLevel(1, "");
    WriteLevelMetadata(
        1, R"(<field name="Weather"><simplefield name="Blizzard" value="true"/></field>)");
    Game::Level& level = LoadLevel(1);
    auto* blizzard = Game::ObjectAs<Game::Blizzard>(level.weatherShade);
    ASSERT_NE(blizzard, nullptr);
    Step();
    // 50 clouds a second x 0.017 s is 0.85, less than one whole cloud, so this step shows the map
    // with nothing but its clear colour.
    ASSERT_EQ(blizzard->clouds.Count(), 0) << "0.85 of a cloud in the first step";
    const platform::PixelImage clear = ReadTarget(blizzard->Map);
    ASSERT_EQ(clear.width, 64u);
    for (size_t i = 0; i < clear.rgba.size(); i += 4) {
        ASSERT_EQ(clear.rgba[i], 255);
        ASSERT_EQ(clear.rgba[i + 1], 255);
        ASSERT_EQ(clear.rgba[i + 2], 255);
        // The alpha is 1 out of 255, not 0 and not full.
        ASSERT_EQ(clear.rgba[i + 3], 1) << "pixel " << i / 4;
    }
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(Screenshot(), 512, 384), {255, 255, 255}, 2))
        << "no cloud and no light: the scene is whited out";

    Step(leveltest::LevelFixture::kStepsPerSecond);
    // A second of steps emits about 50 clouds. The bound is loose because the exact number is not
    // the point here.
    EXPECT_GT(blizzard->clouds.Count(), 40);
    const platform::PixelImage cloudy = ReadTarget(blizzard->Map);
    int raised = 0;
    for (size_t i = 0; i < cloudy.rgba.size(); i += 4) {
        // Counts pixels above the clear alpha of 1. One is enough, since where the clouds drift is
        // random.
        raised += cloudy.rgba[i + 3] > 1 ? 1 : 0;
        ASSERT_EQ(cloudy.rgba[i], 255) << "the clouds add red to white";
    }
    EXPECT_GT(raised, 0);

    // A strike's flash is a light too: at its brightest it opens the whole map.
    Game::NewLightning(0.0f);
    // A few steps bring the flash near its peak. Each pixel must pass 200, whereas the clouds only
    // had to raise some.
    Step(4);
    const platform::PixelImage flash = ReadTarget(blizzard->Map);
    for (size_t i = 0; i < flash.rgba.size(); i += 4) {
        ASSERT_GT(flash.rgba[i + 3], 200) << "pixel " << i / 4;
    }
}

} // namespace
} // namespace buildingtest

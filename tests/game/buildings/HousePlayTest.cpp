// Level 1's yielding house played with the pointer: the level's own worker
// fetches its silver, then builds its next step with the hammer's pulse.
#include "../objects/MapObjectLevel.h"

#include "buildings/House.h"
#include "gui/AnimatedInfoIcon.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

// On the house's front wall.
constexpr int kHouseX = 354;
constexpr int kHouseY = 150;

// Plays the level's standing house through the pointer, with the game stepping and its worker
// walking. What the click starts depends on the house: a waiting batch is fetched, otherwise the
// next step is built, so the first test waits for the shield icon while the second clicks straight
// away.
class HousePlayTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        withDemoObjects = true;
        MapObjectLevel::SetUp();
        for (Game::House* placed : ObjectsOf<Game::House>()) {
            // Broken houses are passed over, since the tests need one that yields and upgrades. If
            // several stand, the last one found is kept.
            if (!placed->broken) {
                house = HandleOf<Game::House>(Handle(placed->ownIndex));
            }
        }
        // A fatal failure in SetUp keeps the test body from running, so no test uses an empty
        // handle.
        ASSERT_TRUE(house) << "level 1 has a standing house";
    }

    // The house goes before the game that holds its effects.
    void TearDown() override
    {
        house = HandleOf<Game::House>();
        MapObjectLevel::TearDown();
    }

    void ClickHouse()
    {
        // The pointer is moved and given a step first, so that the house is under it when the
        // click comes; the last step lets the click take effect.
        MoveTo(kHouseX, kHouseY);
        Step();
        Click(kHouseX, kHouseY);
        Step();
    }

    // Pixels of the house's square that differ by more than a little.
    static int Differing(const platform::PixelImage& a, const platform::PixelImage& b,
                         const Game::House& where)
    {
        int count = 0;
        for (int y = static_cast<int>(where.y); y < static_cast<int>(where.y + where.h); ++y) {
            for (int x = static_cast<int>(where.x); x < static_cast<int>(where.x + where.w); ++x) {
                count += leveltest::Near(leveltest::Pixel(a, x, y), leveltest::Pixel(b, x, y), 24)
                             ? 0
                             : 1;
            }
        }
        return count;
    }

    HandleOf<Game::House> house;
};

TEST_F(HousePlayTest, AClickOnTheYieldingHouseBringsAWorkerWhoBooksTheSilver)
{
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return house->shieldIcon->shown; }))
        << "the first batch lands a few seconds in";
    const int32_t silver = Level().ResourceAmounts()[3];
    const int32_t profit = house->actionInfo->SilverProfit;
    // With a profit of 0 the wait for more silver below could not end before its time limit.
    ASSERT_GT(profit, 0);
    const size_t textsBefore = ObjectsOf<Game::FloatText>().size();
    ClickHouse();
    ASSERT_TRUE(
        StepUntil(30 * kStepsPerSecond, [&] { return Level().ResourceAmounts()[3] > silver; }));
    EXPECT_EQ(Level().ResourceAmounts()[3], silver + profit);
    EXPECT_FALSE(house->shieldIcon->shown);
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    bool gainShown = false;
    // Starting at the old count leaves out texts that stood before the click.
    for (size_t i = textsBefore; i < texts.size(); ++i) {
        gainShown = gainShown || Spells(*texts[i], WString(u"+") + WString::FromInt(profit));
    }
    EXPECT_TRUE(gainShown) << "the worker shows the silver it books";
}

TEST_F(HousePlayTest, AWorkerBuildsTheNextStepAndEachHammerBlowPulsesTheHouse)
{
    // Enough of everything to pay for the upgrade. No batch has been waited for, so the click goes
    // to the building.
    SetStock(100, 100, 100, 100);
    ClickHouse();
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return house->upgradeWorking; }))
        << "a worker arrives";
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return house->pulseTimer < 0.05f; }))
        << "a hammer blow";

    house->pulseTimer = 1.0f;
    const platform::PixelImage rest = DrawFrame();
    // Two equal draws at rest show that the drawing itself adds no differences, so those counted
    // next belong to the pulse. A timer of 1 is past the pulse, 0.075 is within it.
    EXPECT_EQ(Differing(rest, DrawFrame(), *house), 0) << "a frame drawn twice is the same";
    house->pulseTimer = 0.075f;
    EXPECT_GT(Differing(rest, DrawFrame(), *house), 100) << "the house swells at the blow";

    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return !house->upgradeWorking; }));
    EXPECT_EQ(house->step, 2);
}

} // namespace
} // namespace mapobjecttest

// Level 6 as shipped: its one worker collects at the lumber mill and at the
// stone pit on the north edge, each click booking the row's yield.
#include "MillLevel.h"

#include "objects/ObjectInfo.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// Loads level 6 with its demo objects and follows two factories from the click to the booked
// yield. Each round notes the stock, clicks, waits for the stock to rise and then for the worker's
// return, so both rounds can use the same worker.
class ForestClearingMillsTest : public FactoryLevel {
protected:
    void SetUp() override
    {
        withDemoObjects = true;
        FactoryLevel::SetUp();
        LoadLevel(6);
    }
};

TEST_F(ForestClearingMillsTest, TheWorkerCollectsWoodAtTheMillAndStoneAtThePit)
{
    ASSERT_EQ(ObjectsOf<Game::WoodFactory>().size(), 1u);
    ASSERT_EQ(ObjectsOf<Game::StoneFactory>().size(), 1u);
    ASSERT_EQ(ObjectsOf<Game::WoodFactory2>().size(), 1u);
    ASSERT_EQ(ObjectsOf<Game::StoneFactory2>().size(), 1u);
    // The second kind of each factory stands broken here and is left out of the rounds below.
    EXPECT_TRUE(ObjectsOf<Game::WoodFactory2>()[0]->broken);
    EXPECT_TRUE(ObjectsOf<Game::StoneFactory2>()[0]->broken);
    Step(2);

    struct Case {
        Game::Factory* factory;
        int resource;
    };
    for (const Case& c : {Case{ObjectsOf<Game::WoodFactory>()[0], 1},
                          Case{ObjectsOf<Game::StoneFactory>()[0], 2}}) {
        EXPECT_FALSE(c.factory->broken);
        const int32_t before = Level().ResourceAmounts()[c.resource];
        ClickOn(*c.factory);
        // The click claims the factory at once, before the worker reaches it.
        EXPECT_FALSE(c.factory->IsIdle()) << c.factory->KindName().Chars();
        ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] {
            return Level().ResourceAmounts()[c.resource] > before;
        })) << c.factory->KindName().Chars();
        const Game::ObjectInfo& row = *c.factory->actionInfo;
        // The exact sum shows that one click books the yield once; resource 1 is wood, 2 is stone.
        EXPECT_EQ(Level().ResourceAmounts()[c.resource],
                  before + (c.resource == 1 ? row.WoodProfit : row.StoneProfit));
        EXPECT_TRUE(c.factory->IsIdle());
        ASSERT_TRUE(StepUntilEverybodyIsIn(30 * 59)) << "home before the next click";
    }
}

} // namespace
} // namespace buildingtest

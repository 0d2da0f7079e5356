// The forest clearing as it ships: its ruins refuse a click with their
// notice, and its column and totem of rain take their first click at once;
// the level's one worker mends the column and then raises the totem's first
// stage.
#include "QuestLevel.h"

#include "buildings/Kolonna.h"
#include "buildings/Ruins.h"
#include "buildings/TotemOfRain.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

namespace {

class ForestClearingQuestTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(6);
        Step(2);
    }
};

TEST_F(ForestClearingQuestTest, TheRuinsRefuseTheColumnAndTheTotemAreWorkedInTurn)
{
    ASSERT_EQ(ObjectsOf<Game::Ruins>().size(), 1u);
    Game::Ruins& ruins = *ObjectsOf<Game::Ruins>().front();
    ClickAt(static_cast<int>(ruins.x) + 30, static_cast<int>(ruins.y) + 90);
    EXPECT_TRUE(Shown(ruins.ruinsPopUp));
    EXPECT_EQ(WorkerJobCount(), 0);

    ASSERT_EQ(ObjectsOf<Game::Kolonna>().size(), 1u);
    Game::Kolonna& column = *ObjectsOf<Game::Kolonna>().front();
    EXPECT_TRUE(column.selectable) << "its goal waits for no other";
    ClickAt(392, 400);
    EXPECT_EQ(column.workProgress, 0.0f);

    ASSERT_EQ(ObjectsOf<Game::TotemOfRain>().size(), 1u);
    Game::TotemOfRain& totem = *ObjectsOf<Game::TotemOfRain>().front();
    EXPECT_TRUE(Game::DruidCastLength(Level()).has_value()) << "the hut's druid";
    EXPECT_TRUE(totem.selectable);
    ClickAt(552, 400);
    EXPECT_EQ(totem.workProgress, 0.0f);
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond,
                          [&] { return totem.stage == 1 && column.stateNumber == 1; }));
}

} // namespace

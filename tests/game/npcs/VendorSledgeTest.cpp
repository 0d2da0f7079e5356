// The vendor's sledge on level 1's grass beside the main building: locked
// until the goals before its own are done, repaired by a worker, which
// frees its cells and counts the goal with the link kept.
#include "../buildings/QuestLevel.h"

#include "npcs/VendorSledge.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

namespace {

using Game::VendorSledge;

class VendorSledgeTest : public buildingtest::QuestLevel {
protected:
    static constexpr int32_t kEarlierGoal = 68;

    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\QuestItems\vendor_sledge" type="3" x="600" y="520"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(kEarlierGoal, 1);
        SetGoal(VendorSledge::kGoal, 1, {kEarlierGoal});
        sledge = TheOne<VendorSledge>();
        Step();
    }
    void TearDown() override
    {
        sledge.Release();
        QuestLevel::TearDown();
    }

    HandleOf<VendorSledge> sledge;
};

// Unclickable while the group is open; clickable after, and still while
// queued (to cancel); a worker "build"s it: it stops blocking, the goal
// counts once with the link kept, and its progress of 1 keeps it
// unclickable for good.
TEST_F(VendorSledgeTest, LockedUntilTheGroupIsDoneThenRepairedForGood)
{
    EXPECT_EQ(sledge->outlineIndex, 0);
    EXPECT_FALSE(sledge->selectable);
    ASSERT_TRUE(Complete(kEarlierGoal));
    Step();
    ASSERT_TRUE(sledge->selectable);
    ClickCentre(*sledge);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, sledge);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("build"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, gGame->objectsInfo.VendorSledge.TimeCost);
    EXPECT_TRUE(PlanStep(*job, 0, 0).onStart.IsEmpty());
    Step();
    EXPECT_EQ(sledge->workProgress, 0.0f);
    EXPECT_TRUE(sledge->selectable) << "queued";
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return sledge->progress > 0.0f; }));
    EXPECT_FALSE(sledge->selectable);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return sledge->progress == 1.0f; }));
    EXPECT_EQ(sledge->workProgress, -1.0f);
    EXPECT_EQ(sledge->outlineIndex, VendorSledge::kRepairedArea);
    EXPECT_EQ(Goal(VendorSledge::kGoal).current, 1);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(sledge->goalLink), &Goal(VendorSledge::kGoal));
    ASSERT_TRUE(StepUntilEverybodyIsIn(40 * kStepsPerSecond));
    EXPECT_FALSE(sledge->selectable);
    EXPECT_EQ(Goal(VendorSledge::kGoal).current, 1);
}

} // namespace

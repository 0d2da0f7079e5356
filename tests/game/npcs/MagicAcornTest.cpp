// Two magic acorns on level 1's grass, their goal waiting for an earlier one:
// nothing of them runs until that goal is complete, then they fall half a
// second apart, bounce once at 160 points per second with one sound each,
// settle clickable, and a druid digs them out for the goal.
#include "../buildings/QuestLevel.h"

#include "hud/GoalAdvancers.h"
#include "npcs/MagicAcorn.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kAcornsAfterGoal = 60;

class MagicAcornTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\QuestItems\MagicAcorn" type="3" x="330" y="580"/>)"
            R"(<editor name="Objects\QuestItems\MagicAcorn" type="3" x="420" y="600"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";
        QuestLevel::SetUp();
        SetStock(50, 0, 0, 0);
        SetGoal(Game::MagicAcorn::kCollectAcornsGoal, 2, {kAcornsAfterGoal});
        SetGoal(kAcornsAfterGoal, 1);
        Step();
        first = ObjectsOf<Game::MagicAcorn>().at(0);
        second = ObjectsOf<Game::MagicAcorn>().at(1);
    }
    // Both lie still on their spots.
    bool StepUntilSettled()
    {
        return StepUntil(3 * kStepsPerSecond, [&] {
            return first->falling && second->falling && !first->arc.Moving() &&
                   !second->arc.Moving();
        });
    }

    Game::MagicAcorn* first = nullptr;
    Game::MagicAcorn* second = nullptr;
};

TEST_F(MagicAcornTest, NothingRunsUntilTheGoalsGroupIsCompleteThenTheyFallHalfASecondApart)
{
    Step(kStepsPerSecond);
    for (const Game::MagicAcorn* acorn : {first, second}) {
        EXPECT_FALSE(acorn->fallRequested);
        EXPECT_FALSE(acorn->falling);
        EXPECT_EQ(acorn->acornY, -32.0f) << "just above the top edge";
        EXPECT_FALSE(acorn->acceptsTouch) << "not even the map object's update";
        EXPECT_EQ(acorn->layer, 6);
        EXPECT_TRUE(Game::CanAdvanceGoal(Game::MagicAcorn::kCollectAcornsGoal, *acorn));
    }
    ASSERT_TRUE(Complete(kAcornsAfterGoal));
    ASSERT_TRUE(StepUntil(2, [&] { return first->falling; })) << "the first at once";
    EXPECT_TRUE(second->fallRequested);
    EXPECT_FALSE(second->falling);
    int steps = 0;
    while (!second->falling && steps < kStepsPerSecond) {
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps * 0.017f, Game::MagicAcorn::kFallInterval, 0.017f);
}

// It lands on its placed spot, bounces up at a fifth of its start speed with
// the one sound of its fall, spins only while it moves, and lies still on
// layer 0, clickable.
TEST_F(MagicAcornTest, EachAcornBouncesOnceAt160WithOneSoundAndSettlesClickable)
{
    ASSERT_TRUE(Complete(kAcornsAfterGoal));
    EXPECT_EQ(PlaysStartedUntil("acorn_fall", 2 * kStepsPerSecond,
                                [&] { return first->arc.bounces == 1; }),
              1);
    EXPECT_FLOAT_EQ(first->arc.speed, -160.0f);
    EXPECT_EQ(first->acornY, first->y);
    EXPECT_EQ(PlaysStartedUntil(
                  "acorn_fall", 3 * kStepsPerSecond,
                  [&] { return second->falling && !first->arc.Moving() && !second->arc.Moving(); }),
              1)
        << "one each, at its first landing";
    const float angle = first->spinAngle;
    EXPECT_EQ(PlaysStartedUntil("acorn_fall", kStepsPerSecond, [] { return false; }), 0);
    for (const Game::MagicAcorn* acorn : {first, second}) {
        EXPECT_EQ(acorn->acornY, acorn->y) << "on the ground";
        EXPECT_EQ(acorn->y, static_cast<float>(acorn->instanceDescriptor->Y));
        EXPECT_EQ(acorn->layer, 0);
        EXPECT_TRUE(acorn->selectable);
        EXPECT_TRUE(acorn->acceptsTouch);
    }
    EXPECT_EQ(first->spinAngle, angle) << "it keeps its last angle";
}

// Clicked, the hut's druid digs with "dig" for the row's time; the acorn
// fades with the work and, dug out, counts for the goal and stays on the
// level, unseen and untouchable.
TEST_F(MagicAcornTest, ADruidDigsItOutForTheGoal)
{
    ASSERT_TRUE(Complete(kAcornsAfterGoal));
    ASSERT_TRUE(StepUntilSettled());
    const Handle self(first->ownIndex);
    ClickCentre(*first);

    Game::GlobalTask* job = JobOf(Level().druidTasks, self);
    ASSERT_NE(job, nullptr);
    const Game::Task& dig = PlanStep(*job, 0, 0);
    EXPECT_EQ(dig.action, String("dig"));
    EXPECT_EQ(dig.duration, first->actionInfo->TimeCost);
    EXPECT_EQ(dig.currentTarget, self);

    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return first->workProgress > 0.25f; }));
    EXPECT_FALSE(first->acceptsTouch);
    EXPECT_FLOAT_EQ(first->fade, 1.0f - first->workProgress);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond,
                          [&] { return Goal(Game::MagicAcorn::kCollectAcornsGoal).current == 1; }));
    EXPECT_EQ(first->fade, 0.0f);
    EXPECT_EQ(first->workProgress, -1.0f);
    EXPECT_FALSE(first->goalLink);
    Step();
    EXPECT_GE(Level().objects.IndexOf(self), 0);
    EXPECT_FALSE(first->acceptsTouch);
}

} // namespace

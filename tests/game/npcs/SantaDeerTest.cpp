// Sick reindeer on level 1's grass with a druids' hut: out of step with each
// other, the south-east one drawn mirrored, clickable once their goal's group
// is done, healed by a cast without an idle step after it, and eating from
// the cast's start for twenty seconds, switching only at the end of a cycle.
#include "../buildings/QuestLevel.h"

#include "environment/ParticlesObject.h"
#include "hud/GoalAdvancers.h"
#include "npcs/SantaDeer.h"
#include "objects/GameObjectDepth.h"

#include <gtest/gtest.h>

namespace {

using Game::SantaDeer;

constexpr int32_t kDeerEarlierGoal = 8;

class SantaDeerTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>
                          <editor name="Objects\SadntaDeer_sw" type="3" x="300" y="480"/>
                          <editor name="Objects\SantaDeer_se" type="3" x="600" y="480"/>)";
        QuestLevel::SetUp();
        SetGoal(kDeerEarlierGoal, 1);
        SetGoal(SantaDeer::kCareDeersGoal, 2, {kDeerEarlierGoal});
        SetStock(100, 0, 0, 0);
        Step();
        deer = ObjectsOf<SantaDeer>().at(0);
    }
    static HandleOf<Game::Task> CastAt(float share)
    {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("cast"), false, 2.0f);
        step->elapsed = 2.0f * share;
        return step;
    }
    // Steps until the deer starts a new cycle (at most ten seconds); whether
    // the picture it left had just finished its cycle.
    bool StepToNextCycle()
    {
        Game::Animation* before = deer->currentImage.Get();
        for (int i = 0; i < 10 * kStepsPerSecond; ++i) {
            const bool cycleDone = before->IsCycleDone();
            const float elapsed = before->elapsed;
            Step();
            if (deer->currentImage.Get() != before || before->elapsed < elapsed) {
                return cycleDone;
            }
        }
        return false;
    }

    SantaDeer* deer = nullptr;
};

TEST_F(SantaDeerTest, DeerIdleAndPuffOutOfStepAndTheSouthEastOneIsMirrored)
{
    const SantaDeer& other = *ObjectsOf<SantaDeer>().at(1);
    EXPECT_NE(deer->idleImage->frameTime, other.idleImage->frameTime);
    EXPECT_NE(deer->idleImage->elapsed, other.idleImage->elapsed);
    EXPECT_GE(deer->idleImage->frameTime, 0.9f * 0.1f);
    EXPECT_LE(deer->idleImage->frameTime, 1.1f * 0.1f);
    EXPECT_FALSE(deer->idleImage->mirrorX);
    EXPECT_TRUE(other.idleImage->mirrorX);
    EXPECT_TRUE(other.eatImage->mirrorX);
    EXPECT_EQ(deer->idleImage->sprite, other.idleImage->sprite) << "the south-west pictures";
    ASSERT_TRUE(deer->sickEffect);
    EXPECT_TRUE(deer->sickEffect->playing);
    EXPECT_GE(Level().objects.IndexOf(deer->sickEffect), 0) << "on the screen by itself";
    EXPECT_GT(deer->sickEffect->DepthKey(), deer->DepthKey()) << "in front of the deer";
    EXPECT_TRUE(Game::CanAdvanceGoal(SantaDeer::kCareDeersGoal, *deer));
    EXPECT_FALSE(deer->selectable);
    ASSERT_TRUE(Complete(kDeerEarlierGoal));
    Step();
    EXPECT_TRUE(deer->selectable);
}

TEST_F(SantaDeerTest, TheCastHasNoIdleStepAfterIt)
{
    deer->DoAction();
    const Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(deer->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, FirstHutCastPlay());
    EXPECT_EQ(&LastPlanStep(*job, 0), &PlanStep(*job, 0, 0));
}

// A cast begun mid-cycle shows eating from the next cycle end, for twenty
// seconds from the cast's start; then the deer idles for good.
TEST_F(SantaDeerTest, ItEatsFromTheNextCycleEndUntilTwentySecondsAfterTheCast)
{
    ASSERT_TRUE(Complete(kDeerEarlierGoal));
    deer->OnCastStarted(CastAt(0.0f));
    EXPECT_EQ(deer->eatTimer, SantaDeer::kEatingTime);
    deer->OnHealProgress(CastAt(0.25f));
    EXPECT_EQ(deer->healProgress, 0.25f);
    EXPECT_EQ(deer->currentImage, deer->idleImage) << "not in the middle of a cycle";
    EXPECT_TRUE(StepToNextCycle());
    EXPECT_EQ(deer->currentImage, deer->eatImage);

    deer->OnHealed(CastAt(1.0f));
    EXPECT_EQ(deer->healProgress, 1.0f);
    EXPECT_FALSE(deer->sickEffect->playing);
    EXPECT_EQ(Goal(SantaDeer::kCareDeersGoal).current, 1);
    EXPECT_FALSE(deer->goalLink);
    EXPECT_FALSE(deer->selectable);
    Step();
    EXPECT_FALSE(deer->acceptsTouch);
    ASSERT_TRUE(StepUntil(25 * kStepsPerSecond, [&] { return deer->eatTimer < 0.0f; }));
    ASSERT_TRUE(StepToNextCycle());
    EXPECT_EQ(deer->currentImage, deer->idleImage);
    StepToNextCycle();
    EXPECT_EQ(deer->currentImage, deer->idleImage);
}

TEST_F(SantaDeerTest, ADeerHealedAfterItsEatTimerRanOutNeverEats)
{
    deer->OnCastStarted(CastAt(0.0f));
    ASSERT_TRUE(StepUntil(25 * kStepsPerSecond, [&] { return deer->eatTimer == -1.0f; }));
    deer->OnHealed(CastAt(1.0f));
    for (int cycle = 0; cycle < 3; ++cycle) {
        StepToNextCycle();
        EXPECT_EQ(deer->currentImage, deer->idleImage) << cycle;
    }
}

} // namespace

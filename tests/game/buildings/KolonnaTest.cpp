// The column with the broken statue on level 1's grass west of the main
// building: it takes clicks only while its goal is open; two workers mend
// it while the whole statue fades in with the first one's work.
#include "QuestLevel.h"

#include "buildings/Kolonna.h"
#include "environment/ParticlesObject.h"
#include "hud/GoalCompletedEffect.h"
#include "units/navigation/Spline.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kKolonnaEarlierGoal = 60;
// The column's picture covers (250..314, 300..428); a point of the
// statue's body, which the broken look lacks, and one of the grass above.
constexpr int kBodyX = 250 + 32;
constexpr int kBodyY = 300 + 26;
constexpr int kKolonnaGrassY = 300 - 20;

class KolonnaTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\Kolonna" type="3" x="250" y="300"/>)";
        QuestLevel::SetUp();
        column = TheOne<Game::Kolonna>();
        // A repair for two workers.
        gGame->objectsInfo.Kolonna.PeopelsCost = 2;
        AddSecondWorker();
        SetStock(0, 0, 50, 0);
        SetGoal(Game::Kolonna::kGoal, 1, {kKolonnaEarlierGoal});
        SetGoal(kKolonnaEarlierGoal, 1);
        Step();
    }
    void TearDown() override
    {
        column.Release();
        QuestLevel::TearDown();
    }

    void ClickColumn(bool right = false) { ClickAt(kBodyX, kBodyY + 40, right); }
    Game::GlobalTask* Job() const { return JobOf(Level().workerTasks, column); }

    HandleOf<Game::Kolonna> column;
};

TEST_F(KolonnaTest, ItsSetUpAndBounds)
{
    EXPECT_EQ(column->textKey, String("kolonna 0 info"));
    EXPECT_EQ(column->actionInfo, &gGame->objectsInfo.Kolonna);
    EXPECT_EQ(column->progress, 0.0f);
    EXPECT_EQ(column->stateNumber, 0);
    EXPECT_EQ(column->needsWork, 1);
    EXPECT_TRUE(column->goalBound);
    EXPECT_EQ(column->goalLink, Handle(Goal(Game::Kolonna::kGoal).ownIndex));
    EXPECT_EQ(column->x, 250.0f);
    EXPECT_EQ(column->y, 300.0f);
    EXPECT_EQ(column->w, 64.0f);
    EXPECT_EQ(column->h, 128.0f);
}

// Closed while its goal's group is short; open, and sparkling, once it is
// done (also while a job waits, so that the right button can take it back
// with a refund); closed for good once mended, its goal complete.
TEST_F(KolonnaTest, ItTakesClicksOnlyWhileItsGoalIsOpen)
{
    EXPECT_FALSE(column->selectable);
    EXPECT_FALSE(column->questParticles->playing);
    ClickColumn();
    EXPECT_EQ(Job(), nullptr) << "the earlier goal is open";

    ASSERT_TRUE(Complete(kKolonnaEarlierGoal));
    Step();
    EXPECT_TRUE(column->selectable);
    EXPECT_TRUE(column->hoverHighlight);
    EXPECT_TRUE(column->questParticles->playing);
    ClickColumn();
    ASSERT_NE(Job(), nullptr);
    EXPECT_EQ(column->workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts()[2], 50 - column->actionInfo->StoneCost);
    EXPECT_TRUE(column->selectable) << "a waiting job can be taken back";
    ClickColumn(true);
    EXPECT_EQ(Job(), nullptr);
    EXPECT_EQ(column->workProgress, -1.0f);
    EXPECT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return Level().ResourceAmounts()[2] == 50; }))
        << "refunded";

    // The goal's completion flies from the main building.
    column->OnRepairDone(Handle());
    const auto& hall = *Game::ObjectOf(Level().mainBuilding);
    const IntPoint hallCentre =
        Game::SplineEffect::WholePoint(hall.x + hall.w * 0.5f, hall.y + hall.h * 0.5f);
    bool fromTheHall = false;
    for (const Game::GoalCompletedEffect* effect : ObjectsOf<Game::GoalCompletedEffect>()) {
        fromTheHall = fromTheHall || effect->path->points.At(0) == hallCentre;
    }
    EXPECT_TRUE(fromTheHall);
    ASSERT_TRUE(
        StepUntil(15 * kStepsPerSecond, [&] { return Goal(Game::Kolonna::kGoal).IsCompleted(); }));
    Step();
    EXPECT_FALSE(column->selectable);
    EXPECT_FALSE(column->questParticles->playing);
}

// Two workers come: both build and then walk back to the main building,
// but only slot 0 reports, so the fade follows the first worker. The finish
// mends the statue for good.
TEST_F(KolonnaTest, TwoWorkersMendItAndTheFirstDrivesTheFade)
{
    SetGoal(Game::Kolonna::kGoal, 1);
    Step();
    const leveltest::Rgb grass = leveltest::Pixel(Screenshot(), kBodyX, kKolonnaGrassY);
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(Screenshot(), kBodyX, kBodyY), grass, 30))
        << "the statue's body is missing";
    ClickColumn();
    Game::GlobalTask* job = Job();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const Game::Task& build = PlanStep(*job, slot, 0);
        EXPECT_EQ(build.action, String("build"));
        EXPECT_EQ(build.duration, column->actionInfo->TimeCost);
        EXPECT_EQ(build.onProgress.IsEmpty(), slot != 0);
        const Game::Task& back = LastPlanStep(*job, slot);
        EXPECT_EQ(back.action, String("move"));
        EXPECT_EQ(back.finalTarget, Level().mainBuilding);
    }
    Game::Task& first = PlanStep(*job, 0, 0);
    const HandleOf<Game::Task> firstStep(Handle(first.ownIndex));

    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return column->progress > 0.4f; }));
    EXPECT_FALSE(column->selectable);
    EXPECT_TRUE(column->buildDust->playing);
    EXPECT_FLOAT_EQ(column->progress, firstStep->elapsed / firstStep->duration);
    EXPECT_EQ(column->workProgress, column->progress);

    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return column->stateNumber == 1; }));
    EXPECT_EQ(column->progress, 1.0f);
    EXPECT_EQ(column->workProgress, -1.0f);
    EXPECT_EQ(column->needsWork, 0);
    EXPECT_FALSE(column->goalLink);
    EXPECT_EQ(Goal(Game::Kolonna::kGoal).current, 1);
    EXPECT_FALSE(column->buildDust->playing);
    ASSERT_TRUE(StepUntilEverybodyIsIn(60 * 30)) << "both walked back";
    Step(120);
    EXPECT_FALSE(column->selectable);
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), kBodyX, kBodyY), grass, 30))
        << "the whole statue";
    ClickColumn();
    EXPECT_EQ(Job(), nullptr) << "mended for good";
}

} // namespace

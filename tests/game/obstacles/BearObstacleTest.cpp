// Bears on level 1's grass, two polar bears and a brown one, and a druids'
// hut: sitting out of step, growling once per hover at the end of a seat
// cycle with one roar, driven off by workers or by a druid's cast after a
// carrying walk, then fading out and leaving the level.
#include "RoadObstacleLevel.h"

#include "obstacles/BearObstacle.h"
#include "units/tasks/GlobalTask.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kBears =
    R"(<editor name="Objects\Bear_sw" type="3" x="200" y="520"/>
       <editor name="Objects\Bear_se" type="3" x="520" y="520"/>
       <editor name="Objects\BrownBear_30" type="3" x="680" y="520"/>
       <editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

class BearObstacleTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override
    {
        SetUpWith(kBears);
        SetGoal(Game::BearObstacle::kDriveAwayBearGoal, 3);
        bear = &OfVariant<Game::BearObstacle>(2);
    }

    void Hover(bool on)
    {
        if (on) {
            MoveTo(static_cast<int>(bear->x + 64), static_cast<int>(bear->y + 90));
        } else {
            MoveTo(700, 100);
        }
    }
    // Steps until the bear growls (at most four seconds); whether the seat
    // had just ended a cycle when it began.
    bool StepUntilGrowl()
    {
        bool seatCycleDone = false;
        for (int i = 0; i < 4 * kStepsPerSecond && bear->currentImage != bear->growlImage; ++i) {
            seatCycleDone = bear->seatImage->IsCycleDone();
            Step();
        }
        return bear->currentImage == bear->growlImage && seatCycleDone;
    }

    Game::BearObstacle* bear = nullptr;
};

TEST_F(BearObstacleTest, BearsSitOutOfStepAndTheBrownOnesAreForDruids)
{
    const Game::Animation& first = *OfVariant<Game::BearObstacle>(2).seatImage;
    const Game::Animation& second = *OfVariant<Game::BearObstacle>(1).seatImage;
    for (const Game::Animation* seat : {&first, &second}) {
        EXPECT_GE(seat->frameTime, 0.075f);
        EXPECT_LE(seat->frameTime, 0.1f);
        EXPECT_EQ(seat->playMode, Game::Animation::PingPong);
    }
    EXPECT_NE(first.frameTime, second.frameTime);
    EXPECT_NE(first.elapsed, second.elapsed);
    EXPECT_FALSE(bear->usesDruids);
    EXPECT_TRUE(OfVariant<Game::BearObstacle>(10).usesDruids);
    EXPECT_EQ(bear->textKey, String("bear info"));
    EXPECT_EQ(bear->actionInfo, &gGame->objectsInfo.Bear);
}

// The growl waits for the end of a seat cycle, roars once on its frame 14
// however long the pointer stays, and needs the pointer to leave and return.
TEST_F(BearObstacleTest, OneGrowlAndOneRoarPerHover)
{
    Hover(true);
    EXPECT_TRUE(StepUntilGrowl()) << "only at the end of a seat cycle";
    EXPECT_TRUE(bear->growled);
    int roars = 0;
    bool roaredOnFourteen = false;
    for (int i = 0; i < 4 * kStepsPerSecond; ++i) {
        const bool fourteen =
            bear->growlImage->frame == 14 && bear->growlImage->previousFrame == 13;
        const int started = PlaysStartedUntil("animal_bear", 1, [] { return false; });
        roaredOnFourteen = roaredOnFourteen || (started == 1 && fourteen);
        roars += started;
    }
    EXPECT_EQ(roars, 1);
    EXPECT_TRUE(roaredOnFourteen);
    EXPECT_EQ(bear->currentImage, bear->seatImage) << "sitting again, the pointer still there";

    Hover(false);
    Step();
    EXPECT_FALSE(bear->growled);
    Hover(true);
    EXPECT_TRUE(StepUntilGrowl()) << "a new hover, a new growl";
}

// Workers come up carrying and work "action" for the row's time; druids
// cast for one play of the hut druid's "cast".
TEST_F(BearObstacleTest, WorkersActDruidsCastBothComeCarrying)
{
    bear->DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(bear->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(Game::ObjectAs<Game::Task>(job->approachPlans.At(0))->action, String("carry"));
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, gGame->objectsInfo.Bear.TimeCost);
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle"));

    Game::BearObstacle& brown = OfVariant<Game::BearObstacle>(10);
    brown.DoAction();
    Game::GlobalTask* cast = JobOf(Level().druidTasks, Handle(brown.ownIndex));
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(Game::ObjectAs<Game::Task>(cast->approachPlans.At(0))->action, String("carry"));
    EXPECT_EQ(PlanStep(*cast, 0, 0).action, String("cast"));
    EXPECT_EQ(PlanStep(*cast, 0, 0).duration, FirstHutCastPlay());
}

// Driven off, the road opens and the goal counts at once; the bear fades at
// three per second and leaves when it is gone.
TEST_F(BearObstacleTest, DrivenOffItOpensTheRoadFadesAndLeaves)
{
    const Handle self(bear->ownIndex);
    const float cellX = bear->x + 64.0f, cellY = bear->y + 100.0f;
    EXPECT_TRUE(Blocked(cellX, cellY));
    bear->OnWorkStarted(Handle());
    EXPECT_FALSE(bear->selectable);
    bear->OnDrivenOff(Handle());
    EXPECT_FALSE(Blocked(cellX, cellY));
    EXPECT_FALSE(bear->roadObstacle);
    EXPECT_FALSE(bear->present);
    EXPECT_EQ(Goal(Game::BearObstacle::kDriveAwayBearGoal).current, 1);
    EXPECT_FALSE(bear->goalLink);
    Step(10);
    EXPECT_NEAR(bear->alpha, 1.0f - 3.0f * 0.17f, 1e-4f);
    EXPECT_GE(Level().objects.IndexOf(self), 0);
    // 1/3 s: the twentieth step fades it out, the screen takes it off after.
    EXPECT_TRUE(StepUntil(12, [&] { return Level().objects.IndexOf(self) < 0; }));
}

} // namespace

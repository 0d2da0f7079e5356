// Road spiders on level 1's grass, one of each facing, and a druids' hut:
// idling out of step,
// rearing once per hover at the end of an idle cycle, the druid's cast timed
// by the hut druid's animation, and the drive-away that opens the road and
// counts the goal without gain, experience or sound.
#include "../buildings/QuestLevel.h"

#include "hud/ExpirienceManager.h"
#include "hud/GoalAdvancers.h"
#include "obstacles/SpiderObstacle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr const char* kSpiders =
    R"(<editor name="Objects\SpiderObstacle\spider_sw" type="3" x="200" y="560"/>
       <editor name="Objects\SpiderObstacle\spider_ne" type="3" x="520" y="560"/>
       <editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

class SpiderObstacleTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + kSpiders;
        QuestLevel::SetUp();
        SetGoal(Game::SpiderObstacle::kDriveAwaySpiderGoal, 2);
        SetStock(100, 0, 0, 0);
        Step();
        spider = ObjectsOf<Game::SpiderObstacle>().at(0);
    }

    // The pointer onto the spider or away, handled on the next step.
    void Hover(bool on)
    {
        if (on) {
            MoveTo(static_cast<int>(spider->x + 64), static_cast<int>(spider->y + 32));
        } else {
            MoveTo(700, 100);
        }
    }
    // Steps until the spider rears (at most three seconds); whether the idle
    // image had just finished its cycle when it did.
    bool StepUntilRearing()
    {
        bool idleCycleDone = false;
        for (int i = 0; i < 3 * kStepsPerSecond && spider->currentImage != spider->actionImage;
             ++i) {
            idleCycleDone = spider->idleImage->IsCycleDone();
            Step();
        }
        return spider->currentImage == spider->actionImage && idleCycleDone;
    }

    Game::SpiderObstacle* spider = nullptr;
};

TEST_F(SpiderObstacleTest, TwoSpidersIdleOutOfStep)
{
    const Game::Animation& first = *ObjectsOf<Game::SpiderObstacle>().at(0)->idleImage;
    const Game::Animation& second = *ObjectsOf<Game::SpiderObstacle>().at(1)->idleImage;
    for (const Game::Animation* idle : {&first, &second}) {
        EXPECT_GE(idle->frameTime, 0.075f);
        EXPECT_LE(idle->frameTime, 0.1f);
    }
    EXPECT_NE(first.frameTime, second.frameTime);
    EXPECT_NE(first.elapsed, second.elapsed);
    EXPECT_EQ(spider->actionImage->playMode, Game::Animation::PingPong);
    EXPECT_TRUE(Game::CanAdvanceGoal(Game::SpiderObstacle::kDriveAwaySpiderGoal, *spider));
}

// The rearing waits for the last idle frame, plays once with one sound however
// long the pointer stays, and needs the pointer to leave and come back.
TEST_F(SpiderObstacleTest, OneRearingAndOneSoundPerHover)
{
    Hover(true);
    EXPECT_TRUE(StepUntilRearing()) << "only at the end of an idle cycle";
    EXPECT_TRUE(spider->isHovered);
    EXPECT_EQ(Played("spider_idle"), 1);
    EXPECT_TRUE(spider->hoverReactionPlayed);
    EXPECT_EQ(PlaysStartedUntil("spider_idle", 3 * kStepsPerSecond, [] { return false; }), 0);
    EXPECT_EQ(spider->currentImage, spider->idleImage) << "idling again, the pointer still there";

    Hover(false);
    Step();
    EXPECT_FALSE(spider->hoverReactionPlayed);
    Hover(true);
    EXPECT_TRUE(StepUntilRearing());
    EXPECT_EQ(Played("spider_idle"), 1) << "a new rearing, a new sound";
}

// A druid's cast as long as one play of the hut druid's "cast", whatever the
// row's time, without the work bonus.
TEST_F(SpiderObstacleTest, TheCastLastsTheDruidsAnimationNotTheRowsTime)
{
    gGame->objectsInfo.SpiderObstacle.TimeCost = 99.0f;
    EXPECT_TRUE(spider->usesDruids);
    spider->DoAction();
    Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(spider->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->forDruids);
    const Game::Task& cast = PlanStep(*job, 0, 0);
    EXPECT_EQ(cast.action, String("cast"));
    EXPECT_EQ(cast.duration, FirstHutCastPlay());
    EXPECT_EQ(cast.usesWorkBonus, 0);
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle"));
}

TEST_F(SpiderObstacleTest, DrivenAwayItOpensTheRoadAndCountsWithoutGainExperienceOrSound)
{
    const Handle self(spider->ownIndex);
    const auto& areas = spider->typeDescriptor->UsedPoints;
    ASSERT_GT(areas.At(spider->outlineIndex).Count(), 0) << "blocking";
    const auto resources = Level().ResourceAmounts();
    const int points = Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    const int finishes = Played("work_finish");
    const int goal = Goal(Game::SpiderObstacle::kDriveAwaySpiderGoal).current;
    HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("cast"), false, 2.0f);
    step->elapsed = 1.0f;
    spider->OnWorkStarted(step);
    EXPECT_FALSE(spider->acceptsTouch);
    spider->OnWorkProgress(step);
    EXPECT_EQ(spider->progress, 0.5f);

    spider->OnWorkFinished(step);
    EXPECT_EQ(areas.At(spider->outlineIndex).Count(), 0) << "no longer blocking";
    EXPECT_FALSE(spider->roadObstacle);
    EXPECT_FALSE(spider->shown);
    EXPECT_EQ(spider->workProgress, -1.0f);
    EXPECT_EQ(Goal(Game::SpiderObstacle::kDriveAwaySpiderGoal).current, goal + 1);
    EXPECT_FALSE(spider->goalLink);
    EXPECT_EQ(Level().ResourceAmounts(), resources);
    EXPECT_EQ(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, points);
    EXPECT_EQ(Played("work_finish"), finishes);
    Step();
    EXPECT_LT(Level().objects.IndexOf(self), 0) << "gone on the next update";
}

// The click sends the hut's druid; his cast drives the spider off the road,
// drawn until then on the grass.
TEST_F(SpiderObstacleTest, ADruidWalksOverAndDrivesTheSpiderAway)
{
    const int bodyX = static_cast<int>(spider->x) + 74;
    const int bodyY = static_cast<int>(spider->y) + 32;
    const leveltest::Rgb body = leveltest::Pixel(Screenshot(), bodyX, bodyY);
    EXPECT_LT(std::max({body.r, body.g, body.b}), 100) << "the spider's dark body";
    const Handle self(spider->ownIndex);
    ClickCentre(*spider);
    ASSERT_NE(JobOf(Level().druidTasks, self), nullptr);
    const int food = Level().ResourceAmounts()[0];
    EXPECT_EQ(food, 100 - spider->actionInfo->FoodCost);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return Level().objects.IndexOf(self) < 0; }));
    EXPECT_EQ(Goal(Game::SpiderObstacle::kDriveAwaySpiderGoal).current, 1);
    EXPECT_EQ(Level().ResourceAmounts()[0], food) << "no gain";
}

} // namespace

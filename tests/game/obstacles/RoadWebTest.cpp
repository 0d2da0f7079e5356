// Cobwebs on level 1's grass, made by the factory from the demo kinds: the
// row chosen by variant > 6, the work order, the cross-fade of web and
// remains, and the cleared web that stays, under the road's objects unless
// it was placed broken.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "hud/GoalAdvancers.h"
#include "obstacles/RoadWeb.h"
#include "units/navigation/LevelMap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr const char* kWebs =
    R"(<editor name="Objects\web_37_4" type="3" x="40" y="560"/>
       <editor name="Objects\bigweb_36_0" type="3" x="200" y="520"/>
       <editor name="Objects\web_36_1" type="3" x="520" y="560" broken="1"/>)";

class RoadWebTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + kWebs;
        QuestLevel::SetUp();
        SetGoal(Game::RoadWeb::kRemoveWebGoal, 3);
        SetStock(100, 0, 0, 0);
        Step();
    }

    static Game::RoadWeb& OfVariant(int32_t variant)
    {
        for (Game::RoadWeb* web : ObjectsOf<Game::RoadWeb>()) {
            if (web->typeDescriptor->Variant == variant) {
                return *web;
            }
        }
        throw std::runtime_error("no such web placed");
    }
    static int Alpha(float factor) { return Color::White.WithAlpha(factor).a; }
    // A step of the given share, run by the level's first worker.
    static HandleOf<Game::Task> WorkedStep(float elapsed, float duration)
    {
        const auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        HandleOf<Game::Task> step =
            New<Game::Task>(home.workers.At(0), String("action"), true, duration);
        step->elapsed = elapsed;
        return step;
    }
    // The frame shows white at the point of the web.
    static bool White(const Game::RoadWeb& web, int x, int y)
    {
        const leveltest::Rgb at = leveltest::Pixel(Screenshot(), static_cast<int>(web.x) + x,
                                                   static_cast<int>(web.y) + y);
        return leveltest::Near(at, {255, 255, 255}, 30);
    }
    // Whether the walk map applies one of the web's blocking cells.
    static bool Blocks(const Game::RoadWeb& web)
    {
        const auto& areas = web.typeDescriptor->UsedPoints;
        return web.outlineIndex < areas.Count() && areas.At(web.outlineIndex).Count() > 0;
    }
};

TEST_F(RoadWebTest, VariantsUpToSixAreWebsAndTheRestBigWebsAllCountingTheirGoal)
{
    const Game::RoadWeb& last = OfVariant(6);
    EXPECT_EQ(last.actionInfo, &gGame->objectsInfo.RoadWeb);
    EXPECT_EQ(last.textKey, String("road web info"));
    const Game::RoadWeb& big = OfVariant(7);
    EXPECT_EQ(big.actionInfo, &gGame->objectsInfo.BigRoadWeb);
    EXPECT_EQ(big.textKey, String("big road web info"));
    for (const Game::RoadWeb* web : ObjectsOf<Game::RoadWeb>()) {
        EXPECT_EQ(web->goalLink, Handle(Goal(Game::RoadWeb::kRemoveWebGoal).ownIndex));
        EXPECT_TRUE(web->goalBound);
        EXPECT_TRUE(Game::CanAdvanceGoal(Game::RoadWeb::kRemoveWebGoal, *web)) << "level check";
        EXPECT_TRUE(web->remainsImage);
        EXPECT_TRUE(web->selectable);
    }
    EXPECT_EQ(big.w, 256.0f);

    Game::GameObjectEditor placement;
    Game::RoadWebEditor stray;
    stray.Variant = 10;
    EXPECT_TRUE(Level().CreateObject(&stray, &placement).IsNull());
    EXPECT_NE(Log().find("is a Game::RoadWeb of variant 10, which has no pictures"),
              std::string::npos);
}

// Workers tear it down with "action" and carry nothing home; halfway both
// pictures show at sqrt(0.5); cleared, it opens the road, counts, stays on the
// level under the road's objects and takes no more clicks.
TEST_F(RoadWebTest, AClearedWebStaysAsItsRemainsBelowTheRoadAndTakesNoClicks)
{
    Game::RoadWeb& web = OfVariant(6);
    const Handle self(web.ownIndex);
    EXPECT_EQ(Alpha(web.DrawAlpha()), 255);
    EXPECT_EQ(Alpha(web.RemainsAlpha()), 0);
    // A drop of dew on the web's middle ring, where the remains have no thread.
    constexpr int kDewX = 87;
    constexpr int kDewY = 46;
    EXPECT_TRUE(White(web, kDewX, kDewY));
    web.DoAction();
    Game::GlobalTask* job = JobOf(Level().workerTasks, self);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, web.actionInfo->TimeCost);
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle")) << "nothing to carry";
    // The callbacks are run by hand: no worker sets out for the job.
    WorkerJobs().queue.Clear();

    HandleOf<Game::Task> step = WorkedStep(2.0f, 4.0f);
    web.OnWorkProgress(step);
    EXPECT_EQ(Alpha(web.DrawAlpha()), 180);
    EXPECT_EQ(Alpha(web.RemainsAlpha()), 180);

    ASSERT_TRUE(Blocks(web));
    const int goal = Goal(Game::RoadWeb::kRemoveWebGoal).current;
    const int finishes = Played("work_finish");
    web.OnWorkFinished(step);
    EXPECT_FALSE(Blocks(web));
    EXPECT_FALSE(web.roadObstacle);
    EXPECT_EQ(web.layer, -2);
    EXPECT_EQ(Goal(Game::RoadWeb::kRemoveWebGoal).current, goal + 1);
    EXPECT_EQ(Played("work_finish"), finishes + 1);
    Step(kStepsPerSecond);
    EXPECT_GE(Level().objects.IndexOf(self), 0) << "never removed";
    EXPECT_FALSE(web.flaggedForRemoval);
    EXPECT_FALSE(web.selectable);
    EXPECT_FALSE(web.acceptsTouch);
    EXPECT_EQ(Alpha(web.DrawAlpha()), 0);
    EXPECT_EQ(Alpha(web.RemainsAlpha()), 255);
    EXPECT_FALSE(White(web, kDewX, kDewY));
    ClickCentre(web);
    EXPECT_EQ(JobOf(Level().workerTasks, self), nullptr);
}

TEST_F(RoadWebTest, AWebPlacedBrokenKeepsItsLayerWhenCleared)
{
    Game::RoadWeb& broken = OfVariant(1);
    ASSERT_TRUE(broken.instanceDescriptor->Broken);
    const int32_t layer = broken.layer;
    broken.OnWorkFinished(WorkedStep(4.0f, 4.0f));
    EXPECT_EQ(broken.layer, layer);
    EXPECT_EQ(broken.progress, 1.0f);
}

} // namespace

// The forest fire's burned Indians on level 1's grass beside the main
// building: the rescue that turns the burned Indian into a walker who leaves
// at the main building, the quest Indian's talk, and the walker's own looks
// and where he hides.
#include "../buildings/QuestLevel.h"

#include "npcs/BurnedIndian.h"
#include "npcs/BurnedQuestIndian.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/NorthenIndian.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class BurnedIndianTest : public buildingtest::QuestLevel {
protected:
    static constexpr int kBurnedX = 300;
    static constexpr int kBurnedY = 420;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\burned_indian_sw" type="3" x="300" y="420"/>)" +
                       R"(<editor name="Objects\burned_quest_indian" type="3" x="600" y="560"/>)";
        QuestLevel::SetUp();
        burned = TheOne<Game::BurnedIndian>();
        quest = TheOne<Game::BurnedQuestIndian>();
        SetStock(50, 50, 50, 50);
        SetGoal(Game::BurnedIndian::kSaveGoal, 1);
        SetGoal(Game::BurnedQuestIndian::kSpeakGoal, 1);
        Step();
    }
    void TearDown() override
    {
        burned.Release();
        quest.Release();
        QuestLevel::TearDown();
    }

    void ClickBurned() { ClickAt(kBurnedX, kBurnedY - 40); }
    static size_t Walkers() { return ObjectsOf<Game::NorthenIndian>().size(); }

    HandleOf<Game::BurnedIndian> burned;
    HandleOf<Game::BurnedQuestIndian> quest;
};

// Rescuable only while the goals before his are done and his is not.
TEST_F(BurnedIndianTest, HeWaitsForTheGoalsBeforeHis)
{
    SetGoal(Game::BurnedIndian::kSaveGoal, 1, {Game::BurnedQuestIndian::kSpeakGoal});
    Step();
    EXPECT_FALSE(burned->selectable);
    ASSERT_TRUE(Complete(Game::BurnedQuestIndian::kSpeakGoal));
    Step();
    EXPECT_TRUE(burned->selectable);
    ASSERT_TRUE(Complete(Game::BurnedIndian::kSaveGoal));
    Step();
    EXPECT_FALSE(burned->selectable);
}

// Two settlers talk with him and both walk home, but only the first one's
// talk turns him into a walker, who stands where he stood; the walker leaves
// the level as he reaches the main building, counting the goal once.
TEST_F(BurnedIndianTest, TwoRescuersMakeOneWalkerWhoLeavesAtTheMainBuilding)
{
    gGame->objectsInfo.BurnedIndian.PeopelsCost = 2;
    AddSecondWorker();
    ClickBurned();
    Game::GlobalTask* job = JobOf(Level().workerTasks, burned);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    for (int32_t unit = 0; unit < 2; ++unit) {
        EXPECT_EQ(PlanStep(*job, unit, 0).action, String("talk"));
        EXPECT_EQ(LastPlanStep(*job, unit).action, String("move")) << "no idle";
    }
    const FloatPoint spot{burned->x + burned->GetHotSpot().x, burned->y + burned->GetHotSpot().y};
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return !burned->shown; }));
    EXPECT_FALSE(burned->selectable);
    ASSERT_EQ(Walkers(), 1u);
    const Game::NorthenIndian& walker = *ObjectsOf<Game::NorthenIndian>().at(0);
    // Made in the frame that ends the talk, and walked one stride in it.
    const float stride = 4.0f;
    EXPECT_NEAR(walker.x + walker.GetHotSpot().x, spot.x, stride);
    EXPECT_NEAR(walker.y + walker.GetHotSpot().y, spot.y, stride);

    size_t most = 0;
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] {
        most = std::max(most, Walkers());
        return Walkers() == 0;
    }));
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(Goal(Game::BurnedIndian::kSaveGoal).current, 1);
    EXPECT_TRUE(burned->goalLink.IsNull());
    Step(kStepsPerSecond);
    EXPECT_EQ(Goal(Game::BurnedIndian::kSaveGoal).current, 1);
}

// The quest Indian talks like the other characters and advances his goal.
TEST_F(BurnedIndianTest, TheQuestIndiansTalkAdvancesHisGoal)
{
    ASSERT_EQ(quest->speechClips.Count(), 1);
    EXPECT_TRUE(quest->figure->mirrorX);
    ClickAt(600, 520);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond,
                          [] { return !ObjectsOf<Game::NPCDialogDunmeli>().empty(); }));
    ObjectsOf<Game::NPCDialogDunmeli>().at(0)->OnSkip(Handle());
    Step();
    EXPECT_EQ(Goal(Game::BurnedQuestIndian::kSpeakGoal).current, 1);
    EXPECT_FALSE(quest->selectable);
}

// Walkers made in one frame stand out of step; the east facings are the
// west pictures mirrored; the walker hides on ground of kinds 3 and 4, and
// keeps what he showed while he waits.
TEST_F(BurnedIndianTest, TheWalkerHidesOnItsGroundsAndKeepsItWhileWaiting)
{
    const HandleOf<Game::NorthenIndian> walker = Game::NewNorthenIndian();
    const HandleOf<Game::NorthenIndian> other = Game::NewNorthenIndian();
    EXPECT_NE(walker->animationSet->sharedTime, other->animationSet->sharedTime);
    Handle set;
    ASSERT_TRUE(walker->animations.Find(String("move"), set));
    const auto& run = *Game::ObjectAs<Game::OrientedAnimation>(set);
    EXPECT_TRUE(run.Slot(2)->mirrorX);
    EXPECT_FALSE(run.Slot(6)->mirrorX);
    EXPECT_EQ(run.Slot(2)->sprite, run.Slot(6)->sprite);
    EXPECT_FLOAT_EQ(run.Slot(0)->frameTime, 0.05f);

    OpenWalkMap();
    walker->SetPosition({200.0f, 500.0f});
    Level().AddObject(walker);
    walker->NewTask();
    walker->AddStep(Level().mainBuilding);
    walker->SubmitTask();
    Step(5);
    EXPECT_TRUE(walker->outside);
    for (uint8_t hiding :
         {Game::NorthenIndian::kHiddenRouteTerrain, Game::NorthenIndian::kHiddenFootTerrain}) {
        PaintMap(hiding);
        Step(3);
        EXPECT_FALSE(walker->outside) << int(hiding);
        PaintMap(1);
        Step(3);
        EXPECT_TRUE(walker->outside) << int(hiding);
    }
    walker->waitTimer = 1.0f;
    PaintMap(Game::NorthenIndian::kHiddenFootTerrain);
    Step(10);
    EXPECT_TRUE(walker->outside) << "kept while waiting";
    Level().RemoveObject(walker);
}

// On a level path named for a shuttle or an air path the walker is hidden
// the whole way, over open ground; another path, or the prefix in another
// case, leaves him shown.
TEST_F(BurnedIndianTest, TheWalkerHidesOnShuttleAndAirPaths)
{
    struct Case {
        const char* path;
        bool hidden;
    };
    const Case cases[] = {{"shuttle_forward_0", true},
                          {"shuttle_back_1", true},
                          {"air_path_2", true},
                          {"Air_path_2", false},
                          {"forest_path_0", false}};
    OpenWalkMap();
    const HandleOf<Game::NorthenIndian> walker = Game::NewNorthenIndian();
    Level().AddObject(walker);
    for (const Case& c : cases) {
        MetadataNative::Spline path;
        path.Name = String(c.path);
        for (IntPoint point : {IntPoint{200, 500}, IntPoint{420, 300}}) {
            path.Points.Append(
                std::make_unique<MetadataNative::MetaSimpleListItem<IntPoint>>(point));
        }
        walker->SetPosition({200.0f, 500.0f});
        walker->NewTask();
        walker->AddStep(Level().mainBuilding);
        walker->SubmitTask();
        Step(2);
        walker->currentSpline = New<Game::Spline>(&path);
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            EXPECT_EQ(walker->outside, !c.hidden) << c.path << " frame " << frame;
        }
        walker->ClearRunQueue();
        walker->currentSpline.Release();
        walker->balloonMode = false;
        walker->balloonBlend = 0.0f;
    }
    Level().RemoveObject(walker);
}

} // namespace

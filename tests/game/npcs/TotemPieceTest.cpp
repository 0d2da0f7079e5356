// Totem pieces on level 1's grass beside the main building: when a piece may
// be clicked and sparkles, two workers picking one up (the first's work
// counts the goal, the second leaves later), and a piece of a look that has
// no picture.
#include "../buildings/QuestLevel.h"

#include "environment/ParticlesObject.h"
#include "framework/core/ObjectTable.h"
#include "npcs/TotemPiece.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Game::TotemPiece;

class TotemPieceTest : public buildingtest::QuestLevel {
protected:
    // Any goal: the pieces' goal waits for it.
    static constexpr int32_t kEarlierGoal = 68;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\quest_totem_pieces_1" type="3" x="600" y="520"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(kEarlierGoal, 1);
        SetGoal(TotemPiece::kGoal, 2, {kEarlierGoal});
        piece = TheOne<TotemPiece>();
        Step();
    }
    void TearDown() override
    {
        piece.Release();
        QuestLevel::TearDown();
    }

    HandleOf<TotemPiece> piece;
};

// Clickable only with nothing picked, no work running, the goal linked, its
// group complete and itself open; it sparkles only when also idle (a queued
// piece may still be clicked, to cancel, but does not sparkle).
TEST_F(TotemPieceTest, ClickableAndSparklingOnlyWhenEveryConditionHolds)
{
    ASSERT_TRUE(piece && piece->image && piece->sparkle);
    EXPECT_EQ(piece->outlineIndex, 0);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(piece->goalLink), &Goal(TotemPiece::kGoal));
    EXPECT_FALSE(piece->selectable) << "the goal's group is open";
    EXPECT_FALSE(piece->sparkle->playing);
    ASSERT_TRUE(Complete(kEarlierGoal));
    Step();
    EXPECT_TRUE(piece->selectable);
    EXPECT_TRUE(piece->sparkle->playing);

    struct Case {
        const char* what;
        float fade;
        float workProgress;
        bool linked;
        bool clickable;
        bool sparkling;
    };
    const Case cases[] = {
        {"lying and idle", 0.0f, -1.0f, true, true, true},
        {"queued", 0.0f, 0.0f, true, true, false},
        {"worked", 0.0f, 0.3f, true, false, false},
        {"faded a little", 0.01f, -1.0f, true, false, false},
        {"unlinked", 0.0f, -1.0f, false, false, false},
    };
    const Handle goal = piece->goalLink;
    for (const Case& c : cases) {
        piece->fade = c.fade;
        piece->workProgress = c.workProgress;
        piece->goalLink = c.linked ? goal : Handle();
        Step();
        EXPECT_EQ(piece->selectable, c.clickable) << c.what;
        EXPECT_EQ(piece->sparkle->playing, c.sparkling) << c.what;
    }

    piece->fade = 0.0f;
    piece->workProgress = -1.0f;
    piece->goalLink = goal;
    ASSERT_TRUE(Complete(TotemPiece::kGoal));
    Step();
    EXPECT_FALSE(piece->selectable) << "the goal is complete";
    EXPECT_FALSE(piece->sparkle->playing);
}

// Two workers: each plan is "action" for the row's time, idle, carry home;
// only the first's action reports, the first idles 0 s and the second
// 1 + u s. The goal counts when the first's action ends: the piece is gone
// (fade 1), blocks nothing and is never clickable again.
TEST_F(TotemPieceTest, TwoWorkersPickItUpAndTheFirstCountsTheGoal)
{
    ASSERT_TRUE(Complete(kEarlierGoal));
    AddSecondWorker();
    gGame->objectsInfo.TotemPiece.PeopelsCost = 2;
    Step();
    ASSERT_TRUE(piece->selectable);
    ClickCentre(*piece);
    Game::GlobalTask* job = JobOf(Level().workerTasks, piece);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    for (int32_t unit = 0; unit < 2; ++unit) {
        EXPECT_EQ(PlanStep(*job, unit, 0).action, String("action"));
        EXPECT_EQ(PlanStep(*job, unit, 0).duration, piece->actionInfo->TimeCost);
        EXPECT_EQ(PlanStep(*job, unit, 1).action, String("idle"));
        EXPECT_EQ(LastPlanStep(*job, unit).action, String("carry"));
    }
    EXPECT_FALSE(PlanStep(*job, 0, 0).onFinish.IsEmpty());
    EXPECT_TRUE(PlanStep(*job, 1, 0).onFinish.IsEmpty()) << "the second's work reports nothing";
    EXPECT_EQ(PlanStep(*job, 0, 1).duration, 0.0f);
    EXPECT_GE(PlanStep(*job, 1, 1).duration, 1.0f);
    EXPECT_LE(PlanStep(*job, 1, 1).duration, 1.5f);
    Step();
    EXPECT_FALSE(piece->sparkle->playing) << "queued";

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return piece->fade > 0.0f; }));
    EXPECT_LT(piece->fade, 1.0f) << "fading with the work";
    EXPECT_EQ(Goal(TotemPiece::kGoal).current, 0);
    ASSERT_TRUE(
        StepUntil(10 * kStepsPerSecond, [&] { return Goal(TotemPiece::kGoal).current == 1; }));
    EXPECT_EQ(piece->fade, 1.0f);
    EXPECT_EQ(piece->workProgress, -1.0f);
    EXPECT_EQ(piece->outlineIndex, TotemPiece::kPickedArea);
    EXPECT_TRUE(piece->goalLink.IsNull());
    EXPECT_TRUE(StepUntilEverybodyIsIn(40 * kStepsPerSecond));
    EXPECT_EQ(Goal(TotemPiece::kGoal).current, 1) << "counted once";
    EXPECT_FALSE(piece->selectable);
    EXPECT_FALSE(piece->sparkle->playing);
}

// A look outside 0 to 2 has neither picture nor sparkle, and its bounds are
// empty at the placed point; it still waits for the goal.
TEST_F(TotemPieceTest, AnUnknownLookHasNoPictureNoSparkleAndNoBounds)
{
    auto type = std::make_unique<Game::TotemPieceEditor>();
    type->Name = String("Objects\\made_here");
    type->Variant = 3;
    Game::GameObjectEditor placed;
    placed.X = 200;
    placed.Y = 300;
    HandleOf<TotemPiece> odd(Level().CreateObject(type.get(), &placed));
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->image);
    EXPECT_FALSE(odd->sparkle);
    odd->UpdateBounds();
    EXPECT_EQ(odd->w, 0.0f);
    EXPECT_EQ(odd->h, 0.0f);
    EXPECT_EQ(odd->x, 200.0f);
    EXPECT_EQ(odd->y, 300.0f);
    EXPECT_FALSE(odd->goalLink.IsNull());
    Game::ObjectOf(odd)->Unlink();
}

} // namespace

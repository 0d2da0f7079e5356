// The berry bush: gathered by the level's worker, who books its food at the
// bush and walks back empty-handed; its berries back in the last second of
// the regrowth; its shadow on a screen of its own placement; the gathering
// job's shape.
#include "FoodLevel.h"

#include "buildings/Bush.h"
#include "framework/core/New.h"
#include "objects/ObjectSelection.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// Runs on a level whose one placement is a bush at (400, 300), the point that the click and the
// shadow checks are measured from.
class BushTest : public FoodLevel {
protected:
    void SetUp() override
    {
        SetUpFood(R"(<editor name="Objects\bush" type="3" x="400" y="300"/>)");
    }

    // The bush is 64 wide, so x = 400 + 32 is its middle; y lies 40 below its placement.
    void ClickBush() { ClickAt(432, 340); }
};

TEST_F(BushTest, AWorkerGathersItAndItFillsAgainInTheLastSecondOfTheRegrowth)
{
    Game::Bush& bush = Only<Game::Bush>();
    const Game::ObjectInfo& row = gGame->objectsInfo.Bush;
    // The waits further down are worked out from 20 seconds of regrowth, so a changed table should
    // stop the test here.
    ASSERT_EQ(row.TimeUpdate, 20.0f);
    EXPECT_EQ(bush.foodShare, 1.0f);
    EXPECT_TRUE(bush.selectable);
    const int food = Food();
    // Counted before the click, so that GainShown can tell the new text from those already there.
    const size_t texts = ObjectsOf<Game::FloatText>().size();
    ClickBush();
    ASSERT_EQ(WorkerJobCount(), 1);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return bush.foodShare < 1.0f; }))
        << "the worker gathers";
    EXPECT_FALSE(bush.selectable);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return bush.justGathered; }));
    Step();
    EXPECT_EQ(Food(), food + row.FoodProfit) << "booked at the bush";
    EXPECT_TRUE(GainShown(texts, row.FoodProfit));
    EXPECT_FALSE(TheWorker().IsCarrying());
    EXPECT_EQ(bush.foodShare, 0.0f);

    // Just short of 19 s since the gathering, so the share is still 0. Half a second more lands at
    // about 19.3 s, roughly 0.3 into the last second, which the bounds of 0.2 and 1 allow for.
    Seconds(18.8f);
    EXPECT_EQ(bush.foodShare, 0.0f);
    EXPECT_FALSE(bush.selectable) << "not gatherable for 19 s";
    Seconds(0.5f);
    EXPECT_GT(bush.foodShare, 0.2f);
    EXPECT_LT(bush.foodShare, 1.0f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return bush.foodShare == 1.0f; }));
    EXPECT_TRUE(bush.selectable);
    EXPECT_FALSE(bush.selectionRing->suppressed);
    EXPECT_FALSE(bush.justGathered);
    EXPECT_GE(bush.highlightPulse, 0.0f) << "the full bush blinks once";
}

TEST_F(BushTest, OnlyTheFirstWorkersStepReportsAndEveryPlanWalksBack)
{
    Game::Bush& bush = Only<Game::Bush>();
    // Raised before DoAction, which plans one worker for each of the two; a single worker could
    // not show the difference between the slots.
    gGame->objectsInfo.Bush.PeopelsCost = 2;
    bush.DoAction();
    for (int32_t slot = 0; slot < 2; ++slot) {
        ASSERT_EQ(PlanLength(slot), 3) << slot;
        const Game::Task& gather = PlanStep(slot, 0);
        EXPECT_TRUE(gather.onStart.IsEmpty()) << "no start callback";
        EXPECT_EQ(gather.onProgress.IsEmpty(), slot != 0) << slot;
        EXPECT_EQ(gather.onFinish.IsEmpty(), slot != 0) << slot;
        EXPECT_EQ(gather.usesWorkBonus, 1);
        const float idle = PlanStep(slot, 1).duration;
        // The wait staggers the workers: slot 0 leaves at once, with both bounds at 0, and slot 1
        // waits between 1 and 1.5 seconds.
        EXPECT_GE(idle, static_cast<float>(slot)) << slot;
        EXPECT_LE(idle, slot == 0 ? 0.0f : slot + 0.5f) << slot;
        EXPECT_EQ(PlanStep(slot, 2).finalTarget, Level().mainBuilding) << slot;
    }

    // A unit that is not a worker gathers no food.
    const int food = Food();
    // Called directly with a druid as the unit: the bush is emptied all the same, but no food is
    // booked.
    bush.OnGatherDone(DoneStep(Handle(New<Game::Druid>()), 3.0f));
    EXPECT_TRUE(bush.justGathered);
    EXPECT_EQ(bush.foodShare, 0.0f);
    // Gives a late booking the chance to show before the stock is compared.
    Step();
    EXPECT_EQ(Food(), food);
}

TEST_F(BushTest, ItsShadowLiesUnderItAndLeavesWithIt)
{
    Game::Bush& bush = Only<Game::Bush>();
    // The handle is kept apart from the bush, so the shadow can still be looked up after the bush
    // has left the level.
    HandleOf<Game::AnimationObject> shadow = bush.shadow;
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->layer, -2);
    // The shadow points to a placement held inside the bush, which carries the bush's own
    // coordinates.
    EXPECT_EQ(shadow->instanceDescriptor, &bush.shadowPlacement);
    EXPECT_EQ(bush.shadowPlacement.X, 400);
    EXPECT_EQ(bush.shadowPlacement.Y, 300);
    EXPECT_FALSE(bush.shadowPlacement.Visible);
    EXPECT_GE(Level().objects.IndexOf(shadow), 0);
    EXPECT_EQ(bush.x, 400.0f);
    EXPECT_EQ(bush.w, 64.0f);

    Game::GameScreen::Remove(gGame->currentLevel, Handle(bush.ownIndex));
    // Only the bush was removed by name, so the shadow's absence shows that the bush takes it
    // along.
    EXPECT_LT(Level().objects.IndexOf(shadow), 0);
}

} // namespace
} // namespace buildingtest

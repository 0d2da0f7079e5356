// The food field played by the level's worker through its stages: built,
// sown and watered, grown over the last seconds of its growth time, harvested
// into the food counter and sown again on the time left over; its jobs'
// shape, the harvest booked only for workers, and its looks read back from
// the frame.
#include "FoodLevel.h"

#include "buildings/FoodField.h"
#include "framework/core/New.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// The field's picture: 128 by 64 at (400, 420).
constexpr FloatRect kField = {400.0f, 420.0f, 128.0f, 64.0f};

// Takes one field through its stages, by clicks and a real worker in the long test and by direct
// calls in the others. The direct tests set buildProgress, ready and wheatShare by hand to jump to
// a stage, then look at the queued job, the callbacks or the drawn frame. The stages are tied to
// the shared cost rows, the goals and the level's blocked ground, so the long test checks these at
// each change of stage.
class FoodFieldTest : public FoodLevel {
protected:
    void SetUp() override
    {
        SetUpFood(R"(<editor name="Objects\food_field_0" type="3" x="400" y="420"/>)");
    }

    void ClickField() { ClickAt(464, 452); }
    // Frames until the field's stage work is over.
    bool WorkDone(Game::FoodField& field, const std::function<bool()>& stage)
    {
        // Both must hold in the same frame: workProgress is negative when no job is on the field,
        // and the stage flag alone could end the wait while the field is still taken.
        return StepUntil(20 * kStepsPerSecond,
                         [&] { return stage() && field.workProgress < 0.0f; });
    }
};

TEST_F(FoodFieldTest, AWorkerBuildsSowsAndHarvestsItAndTheWheatGrowsInTheLastFourSeconds)
{
    Game::FoodField& field = Only<Game::FoodField>();
    Game::ObjectsInfo& rows = gGame->objectsInfo;
    // A target of 5 stays open through the one building and two sowings played here, so the field
    // can link to the sowing goal again after the first sowing.
    Game::GoalItem& built = Goal(Game::FoodField::kBuildGoal, 5);
    Game::GoalItem& sown = Goal(Game::FoodField::kSowGoal, 5);
    // Wood alone is in stock, which is enough for the build. Its price of 10 is taken at the
    // click, before the worker arrives, leaving 90.
    SetStock(0, 100, 0, 0);
    EXPECT_EQ(field.actionInfo, &rows.FoodFieldPlace);
    EXPECT_EQ(field.layer, -2);
    EXPECT_EQ(field.goalLink.Index(), built.ownIndex);
    EXPECT_TRUE(Blocked(464.0f, 450.0f)) << "the rubbish blocks the middle";
    // This point lies inside the picture but beside the rubbish. It is free now, blocked once the
    // rows are built and free again after the harvest.
    EXPECT_FALSE(Blocked(425.0f, 441.0f));

    ClickField();
    EXPECT_EQ(Level().ResourceAmounts()[1], 90);
    ASSERT_TRUE(WorkDone(field, [&] { return field.IsBuilt(); }));
    EXPECT_EQ(field.actionInfo, &rows.FoodFieldNeedWater);
    EXPECT_EQ(field.textKey, String("food field need water"));
    EXPECT_EQ(field.outlineIndex, 1);
    EXPECT_TRUE(Blocked(425.0f, 441.0f)) << "the built field blocks its rows";
    EXPECT_EQ(built.current, 1);
    EXPECT_EQ(field.goalLink.Index(), sown.ownIndex);
    EXPECT_TRUE(field.selectable);
    // The 10 s are set but do not run before the field is sown.
    EXPECT_EQ(field.growthTimer, 10.0f);

    ClickField();
    ASSERT_TRUE(WorkDone(field, [&] { return field.ready; }));
    EXPECT_EQ(sown.current, 1);
    EXPECT_FALSE(field.goalLink);
    EXPECT_EQ(field.actionInfo, &rows.FoodFieldReady);
    EXPECT_FALSE(field.selectable);

    Seconds(5.9f);
    EXPECT_EQ(field.wheatShare, 0.0f) << "nothing shows for 6 s";
    ClickField();
    EXPECT_EQ(WorkerJobCount(), 0) << "a growing field takes no click";
    // About 7.4 s have now passed since the sowing. The wheat starts at 6 s and takes 4 s, so its
    // share is near 1.4 / 4 = 0.35, inside the two bounds.
    Seconds(1.5f);
    EXPECT_GT(field.wheatShare, 0.3f);
    EXPECT_LT(field.wheatShare, 0.5f);
    EXPECT_FALSE(field.selectable);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return field.wheatShare == 1.0f; }));
    EXPECT_LE(field.growthTimer, 0.1f) << "full at the end of the 10 s";
    EXPECT_TRUE(field.selectable);
    EXPECT_EQ(field.goalLink.Index(), sown.ownIndex);
    EXPECT_GE(field.highlightPulse, 0.0f) << "the grown field blinks";

    const int food = Food();
    const size_t texts = ObjectsOf<Game::FloatText>().size();
    Step();
    ClickField();
    // The harvest clears both the ready flag and the wheat. Checking the two together tells this
    // state from a field just sown, which has no wheat either but is ready.
    ASSERT_TRUE(WorkDone(field, [&] { return !field.ready && field.wheatShare == 0.0f; }));
    Step();
    EXPECT_EQ(Food(), food + 15);
    EXPECT_TRUE(GainShown(texts, 15)) << "the harvest shows over the worker";
    EXPECT_EQ(field.outlineIndex, 0);
    EXPECT_FALSE(Blocked(425.0f, 441.0f));
    EXPECT_EQ(field.actionInfo, &rows.FoodFieldNeedWater);
    EXPECT_LT(field.growthTimer, 0.05f) << "the growth timer is not reset";

    ClickField();
    ASSERT_TRUE(WorkDone(field, [&] { return field.ready; }));
    EXPECT_EQ(sown.current, 2);
    // With the timer already run out, the 6 s without wheat are skipped: 3.5 s of the 4 s of
    // growth give about 0.875, and the rest fits into the next second.
    Seconds(3.5f);
    EXPECT_GT(field.wheatShare, 0.8f) << "the next growth starts at once";
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return field.wheatShare == 1.0f; }));
}

TEST_F(FoodFieldTest, OnlyTheFirstWorkersStepReportsAndOnlyTheHarvestWalksBack)
{
    Game::FoodField& field = Only<Game::FoodField>();
    Game::ObjectsInfo& rows = gGame->objectsInfo;
    // The field points at these shared rows, so the new worker counts reach it without making it
    // again.
    rows.FoodFieldPlace.PeopelsCost = 3;
    rows.FoodFieldReady.PeopelsCost = 2;
    SetStock(100, 100, 100, 100);
    field.DoAction();
    ASSERT_EQ(PlanLength(0), 2);
    for (int32_t slot = 0; slot < 3; ++slot) {
        const Game::Task& work = PlanStep(slot, 0);
        EXPECT_EQ(work.action, String("action"));
        EXPECT_EQ(work.duration, rows.FoodFieldPlace.TimeCost);
        // Three workers share one build, but the callbacks hang on slot 0 alone; if the others
        // carried them too, one build would be reported three times.
        EXPECT_EQ(work.onStart.IsEmpty(), slot != 0) << slot;
        EXPECT_EQ(work.onFinish.IsEmpty(), slot != 0) << slot;
        // The idle step spreads the workers out: slot 0 waits exactly 0 s, slot 1 between 1 and
        // 1.5 s, slot 2 between 2 and 2.5 s.
        const float idle = PlanStep(slot, 1).duration;
        EXPECT_GE(idle, static_cast<float>(slot)) << slot;
        EXPECT_LE(idle, slot == 0 ? 0.0f : slot + 0.5f) << slot;
    }

    // Jumps to the harvest without playing the growth. PlanStep and PlanLength read the last
    // queued job, so from here on they see this second one.
    field.buildProgress = 1.0f;
    field.ready = true;
    field.DoAction();
    ASSERT_EQ(PlanLength(1), 3);
    // Read from slot 1, which reports nothing, to show that a helper also carries to the main
    // building.
    const Game::Task& carry = PlanStep(1, 2);
    EXPECT_EQ(carry.action, String("carry"));
    EXPECT_EQ(carry.finalTarget, Level().mainBuilding);
    EXPECT_EQ(PlanStep(0, 0).duration, rows.FoodFieldReady.TimeCost);
}

TEST_F(FoodFieldTest, TheHarvestIsBookedOnlyForAWorkerAndAnEmptyBuildStillBuilds)
{
    Game::FoodField& field = Only<Game::FoodField>();
    for (const bool byWorker : {false, true}) {
        // The same finished step is handed over for a druid and then for a worker. Both put the
        // outline back to 0, but the food is booked for the worker alone.
        const Handle unit = byWorker ? Handle(TheWorker().ownIndex) : Handle(New<Game::Druid>());
        const int food = Food();
        field.OnHarvested(DoneStep(unit, 4.0f));
        Step();
        EXPECT_EQ(Food(), food + (byWorker ? 15 : 0)) << byWorker;
        EXPECT_EQ(field.outlineIndex, 0);
    }

    // A build row without time reports no share; the field is built anyway.
    field.buildProgress = 0.0f;
    field.OnBuildStarted(Handle());
    field.OnBuildProgress(DoneStep(Handle(), 0.0f));
    // Dividing the elapsed time by a duration of 0 gives no usable share, so -1 stands in its
    // place. OnBuilt therefore has to complete the field by itself and cannot wait for a share of
    // 1.
    EXPECT_EQ(field.buildProgress, -1.0f);
    field.OnBuilt(Handle());
    EXPECT_TRUE(field.IsBuilt());
    EXPECT_FALSE(field.dust->playing);
}

TEST_F(FoodFieldTest, ItsRubbishAndSignGoOnceBuiltAndItsWheatFadesIn)
{
    Game::FoodField& field = Only<Game::FoodField>();
    ASSERT_TRUE(field.settings);
    EXPECT_EQ(field.settings->TrashCount(), 2);
    // The sign starts 14 pixels above the field's picture, so it needs a rectangle of its own.
    const FloatRect sign = {494.0f, 406.0f, 32.0f, 40.0f};
    const platform::PixelImage place = DrawFrame();
    // Nothing steps between the three draws, so each difference comes from the one field changed
    // before it.
    field.buildProgress = 1.0f;
    const platform::PixelImage builtField = DrawFrame();
    EXPECT_GT(Differing(place, builtField, sign), 100) << "the sign is gone";
    EXPECT_GT(Differing(place, builtField, kField), 1000) << "the rows show";
    field.wheatShare = 1.0f;
    EXPECT_GT(Differing(builtField, DrawFrame(), kField), 300) << "the wheat shows";
}

TEST_F(FoodFieldTest, AVariantWithoutSettingsHasNoRubbishAndSaysSo)
{
    kind.Variant = 7;
    HandleOf<Game::FoodField> field = New<Game::FoodField>(&kind);
    EXPECT_FALSE(field->settings);
    field->SetPosition({600.0f, 100.0f});
    Game::GameScreen::Add(gGame->currentLevel, field);
    // Set by hand because no step runs before the draw, which has to get through without any
    // settings.
    field->readyToDraw = true;
    DrawFrame();
    EXPECT_NE(Log().find("Food field: variant 7 has no settings"), std::string::npos);
    Game::GameScreen::Remove(gGame->currentLevel, field);
}

} // namespace
} // namespace buildingtest

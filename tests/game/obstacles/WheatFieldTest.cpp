// Corrupted wheat fields on level 1's grass with a druids' hut: locked until
// their goal's group is done and never clickable once their goal is, healed
// by a druid's cast while the healthy field fades in, the cancel that
// refunds and leaves them clickable.
#include "../buildings/QuestLevel.h"

#include "hud/GoalAdvancers.h"
#include "obstacles/WheatField.h"

#include <gtest/gtest.h>

namespace {

using Game::WheatField;

// The restore goal is set with this one as its group, so the field stays locked until a test
// completes it.
constexpr int32_t kWheatEarlierGoal = 8;

class WheatFieldTest : public buildingtest::QuestLevel {
protected:
    // The object list is filled before the base SetUp and the field looked up after it, once the
    // level holds it. Both goals need a count of 1, so one healed field is enough.
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>
                          <editor name="Objects\WheatField\field_1" type="3" x="560" y="480"/>)";
        QuestLevel::SetUp();
        SetGoal(kWheatEarlierGoal, 1);
        SetGoal(WheatField::kRestoreWheatFieldGoal, 1, {kWheatEarlierGoal});
        SetStock(100, 0, 0, 0);
        Step();
        field = ObjectsOf<WheatField>().at(0);
    }
    // A druid's step of 2 s, stopped at the given share: 0.5 gives 1 s elapsed, which the field
    // reads as progress 0.5.
    static HandleOf<Game::Task> CastAt(float share)
    {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("cast"), false, 2.0f);
        step->elapsed = 2.0f * share;
        return step;
    }

    // Borrowed from the level and looked up anew for each test.
    WheatField* field = nullptr;
};

TEST_F(WheatFieldTest, ClickableOnlyOnceItsGroupIsDoneAndWhileItsGoalIsOpen)
{
    EXPECT_TRUE(field->usesDruids);
    EXPECT_EQ(field->textKey, String("corrupted wheat field"));
    EXPECT_EQ(field->actionInfo, &gGame->objectsInfo.WheatField);
    EXPECT_TRUE(Game::CanAdvanceGoal(WheatField::kRestoreWheatFieldGoal, *field));
    EXPECT_FALSE(field->selectable);
    ASSERT_TRUE(Complete(kWheatEarlierGoal));
    Step();
    EXPECT_TRUE(field->selectable);
}

// Its goal reached before its group was set: once the group is done the
// goal is complete already, and the field stays corrupted.
TEST_F(WheatFieldTest, AFieldWhoseGoalIsCompleteStaysLocked)
{
    // Set without a group first, so the progress is added while nothing holds the goal back; the
    // second call then puts the group on.
    SetGoal(WheatField::kRestoreWheatFieldGoal, 1);
    Goal(WheatField::kRestoreWheatFieldGoal).AddProgress(1, Handle());
    SetGoal(WheatField::kRestoreWheatFieldGoal, 1, {kWheatEarlierGoal});
    // Completion is waited for, and the earlier goal is finished only afterwards, so the field
    // never sees its group done while its own goal is open.
    ASSERT_TRUE(StepUntil(15 * kStepsPerSecond,
                          [] { return Goal(WheatField::kRestoreWheatFieldGoal).IsCompleted(); }));
    ASSERT_TRUE(Complete(kWheatEarlierGoal));
    Step(10);
    EXPECT_FALSE(field->selectable);
}

TEST_F(WheatFieldTest, ACancelWhileQueuedRefundsAndItStaysClickable)
{
    ASSERT_TRUE(Complete(kWheatEarlierGoal));
    // Read before the click, so the charge and the refund are both measured from the same amount.
    const int food = Level().ResourceAmounts()[0];
    ClickCentre(*field);
    // 0 means queued with no work done yet; -1, checked after the cancel, means no job at all.
    ASSERT_EQ(field->workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts()[0], food - gGame->objectsInfo.WheatField.FoodCost);
    const Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(field->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, FirstHutCastPlay());

    Click(static_cast<int>(field->x + field->w / 2.0f),
          static_cast<int>(field->y + field->h / 2.0f), true);
    Step();
    EXPECT_EQ(Level().ResourceAmounts()[0], food);
    EXPECT_EQ(field->workProgress, -1.0f);
    EXPECT_TRUE(field->selectable);
}

// Half-way through the cast both pictures show at alpha 127: the corrupted
// field over the grass, the healed one over that.
TEST_F(WheatFieldTest, TheHealedFieldFadesInWithTheCast)
{
    ASSERT_TRUE(Complete(kWheatEarlierGoal));
    const int px = static_cast<int>(field->x) + 128;
    const int py = static_cast<int>(field->y) + 64;
    // Leaves healedLevel at the last value passed and draws without stepping the level.
    const auto colourAt = [&](float level) {
        field->healedLevel = level;
        return leveltest::Pixel(DrawFrame(), px, py);
    };
    const leveltest::Rgb corrupted = colourAt(0.0f);
    const leveltest::Rgb healed = colourAt(1.0f);
    // With the corrupted picture taken out and the healed level at 0, only the grass is left at
    // the sampled point. The picture must be back before the half-way frame.
    const HandleOf<Game::Animation> keep = field->corruptedImage;
    field->corruptedImage = HandleOf<Game::Animation>();
    const leveltest::Rgb grass = colourAt(0.0f);
    field->corruptedImage = keep;

    field->OnPlainWorkStarted(CastAt(0.0f));
    field->OnHealProgress(CastAt(0.5f));
    EXPECT_EQ(field->healedLevel, 0.5f);
    EXPECT_EQ(field->workProgress, 0.5f);
    const leveltest::Rgb half = leveltest::Pixel(DrawFrame(), px, py);
    // Alpha 127 of 255: 100 under 200 gives about 149.8.
    const auto blend = [](float under, float over) {
        return under + (over - under) * 127.0f / 255.0f;
    };
    // The order matters: healed weighs about 0.50, corrupted and grass about 0.25 each. The
    // tolerance of 3 leaves room for rounding in the two blends.
    EXPECT_NEAR(half.r, blend(blend(grass.r, corrupted.r), healed.r), 3.0f);
    EXPECT_NEAR(half.g, blend(blend(grass.g, corrupted.g), healed.g), 3.0f);
    EXPECT_NEAR(half.b, blend(blend(grass.b, corrupted.b), healed.b), 3.0f);
    EXPECT_GT(healed.r, corrupted.r + 40) << "golden over grey";

    field->OnHealed(CastAt(1.0f));
    EXPECT_EQ(field->healedLevel, 1.0f);
    EXPECT_EQ(field->workProgress, -1.0f);
    EXPECT_EQ(Goal(WheatField::kRestoreWheatFieldGoal).current, 1);
    EXPECT_FALSE(field->goalLink);
    Step();
    EXPECT_FALSE(field->selectable) << "never clickable again";
}

} // namespace

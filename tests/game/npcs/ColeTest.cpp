// The cabbage plot on level 1's grass south-east of the main building: its cycle
// from the druids' dig to the harvest's silver token, the weeds that take a
// cabbage left alone, and the ripening pop.
#include "../buildings/QuestLevel.h"

#include "framework/render/TweenCurve.h"
#include "npcs/Cole.h"
#include "npcs/TreasureSilver.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

namespace {

class ColeTest : public buildingtest::QuestLevel {
protected:
    static constexpr float kDt = 0.017f;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\cole_place" type="3" x="660" y="600"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(Game::Cole::kGoal, 3);
        plot = TheOne<Game::Cole>();
        Step();
    }
    void TearDown() override
    {
        plot.Release();
        QuestLevel::TearDown();
    }

    static const Game::ObjectInfo& Row(const Game::ObjectInfo Game::ObjectsInfo::*row)
    {
        return gGame->objectsInfo.*row;
    }
    // Each between once and twice its row's time_update.
    void ExpectTimesDrawn() const
    {
        const float grow = Row(&Game::ObjectsInfo::Cole).TimeUpdate;
        const float weed = Row(&Game::ObjectsInfo::ColeWeed).TimeUpdate;
        EXPECT_GE(plot->growthTime, grow);
        EXPECT_LE(plot->growthTime, 2.0f * grow);
        EXPECT_GE(plot->weedTime, weed);
        EXPECT_LE(plot->weedTime, 2.0f * weed);
    }
    // Dug by the druids, grown, and ripe for a second.
    void GrowCabbage()
    {
        plot->OnWorkStarted(Handle());
        plot->OnWorkFinished(Handle());
        ASSERT_TRUE(StepUntil(static_cast<int>(plot->growthTime / kDt) + 10,
                              [&] { return plot->stage == Game::Cole::Cabbage; }));
        Step(kStepsPerSecond + 2);
        ASSERT_EQ(plot->progress, 1.0f);
    }
    std::vector<Game::TreasureSilver*> Tokens() { return ObjectsOf<Game::TreasureSilver>(); }

    HandleOf<Game::Cole> plot;
};

// Empty, the plot waits for the druids to "dig" (then idle); dug, the sprout
// grows alone, unworkable, and the ripe cabbage waits for workers with
// "action" and no idle. The harvest throws a silver token of the cole row's
// silver_profit and steps goal 68, keeping the link; the plot is empty again
// with new times.
TEST_F(ColeTest, TheHarvestGivesASilverTokenAndTheGoalEveryTime)
{
    EXPECT_EQ(plot->stage, Game::Cole::Empty);
    EXPECT_TRUE(plot->usesDruids);
    EXPECT_EQ(plot->actionInfo, &gGame->objectsInfo.ColePlace);
    EXPECT_EQ(plot->textKey, String("cole place info"));
    EXPECT_TRUE(plot->selectable);
    ExpectTimesDrawn();

    AddHut();
    plot->DoAction();
    Game::GlobalTask* dig = JobOf(Level().druidTasks, plot);
    ASSERT_NE(dig, nullptr);
    EXPECT_EQ(PlanStep(*dig, 0, 0).action, String("dig"));
    EXPECT_EQ(LastPlanStep(*dig, 0).action, String("idle"));
    plot->CancelAction();

    plot->OnWorkStarted(Handle());
    EXPECT_FALSE(plot->selectable);
    plot->OnWorkFinished(Handle());
    EXPECT_EQ(plot->stage, Game::Cole::Sprout);
    EXPECT_EQ(plot->actionInfo, &gGame->objectsInfo.Sprout);
    EXPECT_FALSE(plot->usesDruids);
    Step(kStepsPerSecond);
    EXPECT_FALSE(plot->selectable) << "a sprout is not workable";
    EXPECT_NEAR(plot->progress, 60 * kDt / plot->growthTime, 1e-3);

    ASSERT_TRUE(StepUntil(static_cast<int>(plot->growthTime / kDt) + 10,
                          [&] { return plot->stage == Game::Cole::Cabbage; }));
    EXPECT_EQ(plot->actionInfo, &gGame->objectsInfo.Cole);
    EXPECT_FALSE(plot->selectable) << "still popping up";
    Step(kStepsPerSecond + 2);
    EXPECT_TRUE(plot->selectable);

    plot->DoAction();
    Game::GlobalTask* harvest = JobOf(Level().workerTasks, plot);
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(PlanStep(*harvest, 0, 0).action, String("action"));
    EXPECT_EQ(&PlanStep(*harvest, 0, 0), &LastPlanStep(*harvest, 0)) << "no idle";
    plot->CancelAction();

    const float oldGrowth = plot->growthTime;
    plot->OnWorkStarted(Handle());
    plot->OnWorkFinished(Handle());
    ASSERT_EQ(Tokens().size(), 1u);
    EXPECT_EQ(Tokens().at(0)->amount, gGame->objectsInfo.Cole.SilverProfit);
    EXPECT_EQ(Goal(Game::Cole::kGoal).current, 1);
    EXPECT_FALSE(plot->goalLink.IsNull()) << "every harvest counts";
    EXPECT_EQ(plot->stage, Game::Cole::Empty);
    EXPECT_TRUE(plot->usesDruids);
    EXPECT_TRUE(plot->selectable);
    EXPECT_NE(plot->growthTime, oldGrowth);
    ExpectTimesDrawn();

    GrowCabbage();
    plot->OnWorkFinished(Handle());
    EXPECT_EQ(Goal(Game::Cole::kGoal).current, 2);
    EXPECT_EQ(Tokens().size(), 2u);
}

// The token hops up from the plot and comes to rest after its bounces;
// clicked, it adds the plot's silver with a "+N" over it, fades out and
// leaves the level.
TEST_F(ColeTest, ClickingTheTokenCreditsItsSilver)
{
    GrowCabbage();
    plot->OnWorkFinished(Handle());
    ASSERT_EQ(Tokens().size(), 1u);
    Game::TreasureSilver* token = Tokens().at(0);
    const float start = token->y;
    Step(5);
    EXPECT_LT(token->y, start) << "in the air";
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return token->bounces == 2; }));

    const int32_t silver = Level().ResourceAmounts()[3];
    const size_t textsBefore = ObjectsOf<Game::FloatText>().size();
    ClickCentre(*token);
    EXPECT_EQ(Level().ResourceAmounts()[3], silver + gGame->objectsInfo.Cole.SilverProfit);
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    bool shown = false;
    for (size_t i = textsBefore; i < texts.size(); ++i) {
        shown =
            shown || Spells(*texts[i],
                            WString(u"+") + WString::FromInt(gGame->objectsInfo.Cole.SilverProfit));
    }
    EXPECT_TRUE(shown);
    Step(kStepsPerSecond / 4);
    EXPECT_TRUE(Tokens().empty());
}

// A ripe cabbage's weed clock runs only while no job is queued or running;
// out of time the weeds take it: no silver, no goal, the "cole weed" row and
// an "axe" job; cleared, the plot is empty again, still without a reward.
TEST_F(ColeTest, WeedsTakeACabbageLeftAlone)
{
    GrowCabbage();
    const float weed = plot->weedTime;
    plot->workProgress = 0.0f;
    Step(kStepsPerSecond);
    EXPECT_EQ(plot->weedTime, weed) << "queued: the clock stands";
    plot->workProgress = -1.0f;
    Step(kStepsPerSecond);
    EXPECT_LT(plot->weedTime, weed) << "cancelled: it runs on";

    ASSERT_TRUE(StepUntil(static_cast<int>(plot->weedTime / kDt) + 10,
                          [&] { return plot->stage == Game::Cole::Weeds; }));
    EXPECT_EQ(plot->actionInfo, &gGame->objectsInfo.ColeWeed);
    EXPECT_EQ(plot->textKey, String("cole weed info"));
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(Goal(Game::Cole::kGoal).current, 0);

    plot->DoAction();
    Game::GlobalTask* clear = JobOf(Level().workerTasks, plot);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(PlanStep(*clear, 0, 0).action, String("axe"));
    plot->CancelAction();
    plot->OnWorkFinished(Handle());
    EXPECT_EQ(plot->stage, Game::Cole::Empty);
    EXPECT_TRUE(plot->usesDruids);
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(Goal(Game::Cole::kGoal).current, 0);
}

// The pop of a ripening cabbage grows from nothing past full size and
// settles, with a wobble, upright at full size.
TEST_F(ColeTest, TheRipeningPopSettlesUprightAtFullSize)
{
    const TweenCurve& turn = Game::Cole::RotationCurve();
    const TweenCurve& scale = Game::Cole::ScaleCurve();
    EXPECT_EQ(scale.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(scale.Evaluate(0.3f), 1.25f);
    EXPECT_FLOAT_EQ(scale.Evaluate(0.7f), 0.9f);
    EXPECT_FLOAT_EQ(scale.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(turn.Evaluate(0.6f), 0.05f);
    EXPECT_FLOAT_EQ(turn.Evaluate(0.9f), -0.025f);
    EXPECT_EQ(turn.Evaluate(1.0f), 0.0f);

    // The plot's bed is earth; the ripe head over it is green.
    const int cx = 660 + 64;
    const int cy = 600 + 25;
    const leveltest::Rgb earth = leveltest::Pixel(DrawFrame(), cx, cy);
    EXPECT_GT(earth.r, earth.g);
    GrowCabbage();
    const leveltest::Rgb cabbage = leveltest::Pixel(DrawFrame(), cx, cy);
    EXPECT_GT(cabbage.g, cabbage.r);
}

} // namespace

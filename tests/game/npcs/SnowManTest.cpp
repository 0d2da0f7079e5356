// The snowman on level 1's grass beside the main building: its two looks
// drawn at set-up, its three stages each paid with its own row, the goal
// after the third, the next stage fading in with the work, and the hover
// glow only while a blink runs.
#include "../buildings/QuestLevel.h"

#include "environment/ParticlesObject.h"
#include "framework/core/ObjectTable.h"
#include "framework/render/Random.h"
#include "npcs/SnowMan.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "tools/levelplay/TraceObserver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Game::SnowMan;

class SnowManTest : public buildingtest::QuestLevel {
protected:
    static constexpr int kX = 600;
    static constexpr int kY = 400;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\snowman" type="3" x="600" y="400"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(SnowMan::kGoal, 1);
        snowman = TheOne<SnowMan>();
        Step();
    }
    void TearDown() override
    {
        snowman.Release();
        QuestLevel::TearDown();
    }
    static const void* SpriteOf(const char* name)
    {
        return Game::NewAnimation(String("data\\images\\objects\\questitems\\snowman\\snowman_") +
                                  String(name))
            ->sprite.Get();
    }
    static int Stock(int32_t resource) { return Level().ResourceAmounts()[resource]; }

    HandleOf<SnowMan> snowman;
};

// After the map object's own draw, the first and the last picture each
// take one Random::Int(0, 2), in that order.
TEST_F(SnowManTest, TheFirstAndLastPicturesAreTwoDraws)
{
    const char* firsts[] = {"0_0", "0_1", "0_2"};
    const char* lasts[] = {"3_0", "3_1", "3_2"};
    for (uint32_t seed : {1u, 7u, 99u, 12345u, 777777u}) {
        ObjectTable::Instance->randomState = seed;
        HandleOf<SnowMan> made = New<SnowMan>();
        ObjectTable::Instance->randomState = seed;
        Random::Step();
        const int32_t first = Random::Int(0, 2);
        const int32_t last = Random::Int(0, 2);
        EXPECT_EQ(made->stageImages.At(0)->sprite.Get(), SpriteOf(firsts[first])) << seed;
        EXPECT_EQ(made->stageImages.At(1)->sprite.Get(), SpriteOf("1"));
        EXPECT_EQ(made->stageImages.At(2)->sprite.Get(), SpriteOf("2"));
        EXPECT_EQ(made->stageImages.At(3)->sprite.Get(), SpriteOf(lasts[last])) << seed;
        Game::ObjectOf(made)->Unlink();
    }
}

// A worker builds the three stages: each click pays the stage's row
// (snowman0, 1, 2), and the text follows; the goal counts only after the
// third, which leaves the snowman unclickable and unbound. Every stage ends
// with "work_finish".
TEST_F(SnowManTest, ThreeStagesPaidRowByRowAndTheGoalAfterTheLast)
{
    const Game::ObjectInfo* rows[] = {&gGame->objectsInfo.Snowman0, &gGame->objectsInfo.Snowman1,
                                      &gGame->objectsInfo.Snowman2};
    const char* texts[] = {"snowman0 info", "snowman1 info", "snowman2 info"};
    EXPECT_TRUE(snowman->goalBound);
    for (int32_t stage = 0; stage < SnowMan::kBuilt; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(snowman->stage, stage);
        EXPECT_EQ(snowman->actionInfo, rows[stage]);
        EXPECT_EQ(snowman->textKey, String(texts[stage]));
        ASSERT_TRUE(snowman->selectable);
        const int food = Stock(0);
        const int wood = Stock(1);
        ClickCentre(*snowman);
        EXPECT_EQ(Stock(0), food - rows[stage]->FoodCost);
        EXPECT_EQ(Stock(1), wood - rows[stage]->WoodCost);
        Game::GlobalTask* job = JobOf(Level().workerTasks, snowman);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
        EXPECT_EQ(PlanStep(*job, 0, 0).duration, rows[stage]->TimeCost);
        ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return !snowman->selectable; }));
        EXPECT_TRUE(snowman->dust->playing);
        const int finishes = PlaysStartedUntil("work_finish", 20 * kStepsPerSecond,
                                               [&] { return snowman->stage > stage; });
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(snowman->dust->playing);
        EXPECT_EQ(snowman->progress, 0.0f);
        EXPECT_EQ(snowman->workProgress, -1.0f);
        EXPECT_EQ(Goal(SnowMan::kGoal).current, stage + 1 == SnowMan::kBuilt ? 1 : 0);
        ASSERT_TRUE(StepUntilEverybodyIsIn(40 * kStepsPerSecond));
    }
    EXPECT_FALSE(snowman->selectable);
    EXPECT_TRUE(snowman->goalLink.IsNull());
    EXPECT_FALSE(snowman->goalBound);
}

// While a stage is worked at 0.5 the next picture lies at half strength
// over the current one: the heap's first ball shows half way between the
// grass and the snow.
TEST_F(SnowManTest, TheNextStageFadesInWithTheWork)
{
    const int px = kX + 32;
    const int py = kY + 86;
    const leveltest::Rgb grass = leveltest::Pixel(DrawFrame(), px, py);
    snowman->progress = 1.0f;
    const leveltest::Rgb snow = leveltest::Pixel(DrawFrame(), px, py);
    ASSERT_FALSE(leveltest::Near(grass, snow, 40));
    snowman->progress = 0.5f;
    const leveltest::Rgb half = leveltest::Pixel(DrawFrame(), px, py);
    const auto mix = [](int under, int over) { return (under * 128 + over * 127) / 255; };
    EXPECT_TRUE(leveltest::Near(
        half, {mix(grass.r, snow.r), mix(grass.g, snow.g), mix(grass.b, snow.b)}, 3))
        << half.r << "," << half.g << "," << half.b;
}

// The hover glow's pass draws the snowman only while a blink runs: a glow
// at full strength with both blinks off leaves the frame as it was, one
// with the first blink on brightens it (a grey stone of the heap).
TEST_F(SnowManTest, TheGlowPassDrawsItOnlyWhileABlinkRuns)
{
    snowman->stageImages.At(0) =
        Game::NewAnimation(String("data\\images\\objects\\questitems\\snowman\\snowman_0_0"));
    const int px = kX + 14;
    const int py = kY + 114;
    const leveltest::Rgb plain = leveltest::Pixel(DrawFrame(), px, py);
    snowman->hoverFade = 1.0f;
    ASSERT_EQ(snowman->highlightPulse, -1.0f);
    ASSERT_EQ(snowman->attentionPulse, -1.0f);
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(DrawFrame(), px, py), plain, 1));
    snowman->highlightPulse = 0.5f;
    const leveltest::Rgb glowing = leveltest::Pixel(DrawFrame(), px, py);
    EXPECT_GT(glowing.r + glowing.g + glowing.b, plain.r + plain.g + plain.b + 30);
}

// The trace shows each stage built.
TEST_F(SnowManTest, TheTraceShowsTheStagesBuilt)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    std::ostringstream out;
    snowman->OnWorkStarted(Handle());
    snowman->OnWorkFinished(Handle());
    Step();
    observer.AfterStep(Level(), 17, out);
    EXPECT_NE(out.str().find("Objects\\snowman#0 stage 1\n"), std::string::npos) << out.str();
}

} // namespace

// The stone pillars on level 1's grass beside the main building: locked
// until the goals before theirs are done, repaired by a worker with
// "build", the first pillar switching to whole only at the end, the finish
// sound only on a free effect channel, and the looks the factory knows.
#include "../buildings/QuestLevel.h"

#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "factory/ObjectFactory.h"
#include "framework/media/Resources.h"
#include "npcs/StonePillar.h"
#include "objects/AnimationObject.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Game::StonePillar;

class StonePillarTest : public buildingtest::QuestLevel {
protected:
    static constexpr int32_t kEarlierGoal = 68;
    static constexpr int kX = 600;
    static constexpr int kY = 420;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\StonePillar_0" type="3" x="600" y="420"/>)";
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(kEarlierGoal, 1);
        SetGoal(StonePillar::kGoal, 1, {kEarlierGoal});
        pillar = TheOne<StonePillar>();
        Step();
    }
    void TearDown() override
    {
        pillar.Release();
        QuestLevel::TearDown();
    }
    void Repair()
    {
        ASSERT_TRUE(Complete(kEarlierGoal));
        Step();
        ASSERT_TRUE(pillar->selectable);
        ClickCentre(*pillar);
        ASSERT_NE(JobOf(Level().workerTasks, pillar), nullptr);
    }

    HandleOf<StonePillar> pillar;
};

// Locked, untouchable and unclickable while the goal's group is open; then
// a worker "build"s it for the row's time with the dust up, the goal counts
// once, its link goes, "work_finish" plays, and it is never clickable again.
TEST_F(StonePillarTest, LockedUntilTheGroupIsDoneThenRepairedOnce)
{
    EXPECT_FALSE(pillar->selectable);
    EXPECT_FALSE(pillar->acceptsTouch);
    EXPECT_FALSE(pillar->hoverHighlight);
    Step(kStepsPerSecond);
    EXPECT_FALSE(pillar->selectable);
    Repair();
    const Game::GlobalTask& job = *JobOf(Level().workerTasks, pillar);
    EXPECT_EQ(PlanStep(job, 0, 0).action, String("build"));
    EXPECT_EQ(PlanStep(job, 0, 0).duration, gGame->objectsInfo.StonePillar.TimeCost);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return pillar->progress > 0.0f; }));
    EXPECT_FALSE(pillar->selectable);
    EXPECT_FALSE(pillar->acceptsTouch);
    EXPECT_TRUE(pillar->dust->playing);
    const int finishes = PlaysStartedUntil("work_finish", 20 * kStepsPerSecond,
                                           [&] { return pillar->progress == 1.0f; });
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(pillar->workProgress, -1.0f);
    EXPECT_FALSE(pillar->dust->playing);
    EXPECT_EQ(Goal(StonePillar::kGoal).current, 1);
    EXPECT_TRUE(pillar->goalLink.IsNull());
    ASSERT_TRUE(StepUntilEverybodyIsIn(40 * kStepsPerSecond));
    EXPECT_FALSE(pillar->selectable);
    EXPECT_EQ(Goal(StonePillar::kGoal).current, 1);
}

// At 0.99 the first pillar still shows broken; at 1 it is whole at once,
// while the second pillar has crossed over fully: the column above the
// break shows stone where it showed grass.
TEST_F(StonePillarTest, TheFirstPillarTurnsWholeOnlyAtTheEnd)
{
    const int px = kX + 64 + 32;
    const int py = kY + 30;
    const leveltest::Rgb grass = leveltest::Pixel(DrawFrame(), px, py);
    struct Case {
        float progress;
        uint8_t whole;
    };
    // -1: a work step without a length.
    for (const Case c : {Case{-1.0f, 0}, Case{0.0f, 0}, Case{0.99f, 0}, Case{1.0f, 255}}) {
        pillar->progress = c.progress;
        Step();
        EXPECT_EQ(pillar->firstWhole->colour.a, c.whole) << c.progress;
        EXPECT_EQ(pillar->firstBroken->colour.a, 255 - c.whole) << c.progress;
        EXPECT_EQ(pillar->firstWhole->PlacedPosition().x, static_cast<float>(kX));
        EXPECT_EQ(pillar->firstWhole->PlacedPosition().y, static_cast<float>(kY));
    }
    const leveltest::Rgb stone = leveltest::Pixel(DrawFrame(), px, py);
    EXPECT_FALSE(leveltest::Near(stone, grass, 40));
    EXPECT_GT(stone.r, grass.r);
}

// The hover glow adds half the picture's colour again: the pillar's stone
// brightens where it is drawn but keeps its grey, none of it turns white.
TEST_F(StonePillarTest, TheHoverGlowBrightensTheStoneWithoutBleachingIt)
{
    const platform::PixelImage plain = DrawFrame();
    pillar->hoverFade = 1.0f;
    const platform::PixelImage glowing = DrawFrame();
    int brightened = 0;
    int white = 0;
    for (int y = static_cast<int>(pillar->y); y < pillar->y + pillar->h; y += 2) {
        for (int x = static_cast<int>(pillar->x); x < pillar->x + pillar->w; x += 2) {
            const leveltest::Rgb before = leveltest::Pixel(plain, x, y);
            const leveltest::Rgb after = leveltest::Pixel(glowing, x, y);
            if (after.r + after.g + after.b < before.r + before.g + before.b + 30) {
                continue;
            }
            ++brightened;
            white += std::min({after.r, after.g, after.b}) >= 225 ? 1 : 0;
        }
    }
    EXPECT_GT(brightened, 50);
    EXPECT_EQ(white, 0) << "of " << brightened << " brightened points";
}

// A notice sound on the effect channel keeps the finish silent.
TEST_F(StonePillarTest, TheFinishSoundWaitsForAFreeChannel)
{
    ASSERT_TRUE(Complete(kEarlierGoal));
    auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    ambient.noticeSounds.Add(Resources::GetSound(String("game_start"))->Play(true));
    ASSERT_FALSE(ambient.IsEffectChannelFree());
    pillar->OnWorkFinished(Handle());
    EXPECT_EQ(Played("work_finish"), 0);
    EXPECT_EQ(Goal(StonePillar::kGoal).current, 1);
}

// Looks 0 to 3 are made; another has no pictures: the factory makes
// nothing and says so.
TEST_F(StonePillarTest, TheFactoryMakesOnlyTheKnownLooks)
{
    auto type = std::make_unique<Game::StonePillarEditor>();
    type->Name = String("Objects\\pillar_here");
    Game::GameObjectEditor placed;
    for (int32_t variant : {1, 2, 3}) {
        type->Variant = variant;
        Handle made = Level().CreateObject(type.get(), &placed);
        EXPECT_NE(Game::ObjectAs<StonePillar>(made), nullptr) << variant;
        Game::ObjectOf(made)->Unlink();
    }
    type->Variant = 4;
    EXPECT_TRUE(Level().CreateObject(type.get(), &placed).IsNull());
    EXPECT_NE(Log().find("\"Objects\\pillar_here\" is a Game::StonePillar of variant 4"),
              std::string::npos)
        << Log();
}

} // namespace

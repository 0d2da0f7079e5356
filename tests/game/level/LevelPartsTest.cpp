// Pieces of the level screen that need no level: the caustics plan, the red
// strip's blinks and the rectangle rules of the link passes.
#include "descriptors/KindEditor.h"
#include "flow/Level.h"
#include "flow/LevelOverlap.h"
#include "flow/LevelScreenRedStrip.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Game::CausticsDraw;

TEST(LevelCaustics, FramesBlendByTheirPhase)
{
    // waterTime 1.0: the first layer blends frames 2 and 3 about half and
    // half; the second shows frame 2 whole and frame 3 not at all.
    std::vector<CausticsDraw> draws = Game::PlanCaustics(1.0f, 0, false, 1024.0f, 768.0f);
    // 3 x 3 x 2 = 18 draws of the first layer come first, so indexes 18 and 19 are the second
    // layer's single tile. Within a tile the earlier frame has the even index and the later one
    // the odd.
    ASSERT_EQ(draws.size(), 20u) << "3 x 3 tiles of two frames, then one tile of two";
    EXPECT_EQ(draws[0].frame, 2);
    EXPECT_EQ(draws[1].frame, 3);
    EXPECT_NEAR(draws[0].alpha, 50, 1);
    EXPECT_NEAR(draws[1].alpha, 50, 1);
    // Index 2 is the second tile. Its y is 768 / 3 = 256, so the plan goes down a column before
    // moving to the next.
    EXPECT_FLOAT_EQ(draws[2].rect.y, 256.0f) << "columns outer, rows inner";
    EXPECT_FLOAT_EQ(draws[2].rect.width, 1024.0f / 3.0f);
    EXPECT_EQ(draws[18].frame, 2);
    EXPECT_EQ(draws[18].alpha, 100);
    EXPECT_EQ(draws[19].frame, 3);
    EXPECT_EQ(draws[19].alpha, 0);
    EXPECT_FLOAT_EQ(draws[19].rect.width, 1024.0f);

    // waterTime 6.5: 16 wraps to frame 0, blended with frame 1.
    draws = Game::PlanCaustics(6.5f, 0, false, 1024.0f, 768.0f);
    // The first layer moves 2.5 frames a second: 6.5 x 2.5 = 16.25, where 16 wraps to 0 and the
    // quarter left over leaves frame 0 at 75. The second moves 2 a second, which gives frame 13.
    EXPECT_EQ(draws[0].frame, 0);
    EXPECT_EQ(draws[1].frame, 1);
    EXPECT_NEAR(draws[0].alpha, 75, 1);
    EXPECT_EQ(draws[18].frame, 13);
}

TEST(LevelCaustics, LevelSevenIsFaintAndLavaSkipsTheFirstLayer)
{
    // The second argument is the level's index from 0, so 6 means level seven. At time 0 the first
    // frame of each pair has its layer's full alpha, here 20 and 75.
    const std::vector<CausticsDraw> faint = Game::PlanCaustics(0.0f, 6, false, 1024.0f, 768.0f);
    EXPECT_EQ(faint[0].alpha, 20);
    EXPECT_EQ(faint[18].alpha, 75);
    const std::vector<CausticsDraw> lava = Game::PlanCaustics(0.0f, 0, true, 1000.0f, 700.0f);
    // 10 x 10 x 2 x 2 = 400, with none of the 18 draws of the 3 x 3 layer among them. A tile is a
    // tenth of the screen, so 700 gives a height of 70.
    ASSERT_EQ(lava.size(), 400u) << "10 x 10 tiles, two passes, two frames";
    EXPECT_EQ(lava[0].alpha, 255);
    EXPECT_FLOAT_EQ(lava[2].rect.height, 70.0f);
}

class RedStripTest : public ::testing::Test {
protected:
    // The objects made by these tests need a running game, so each test gets a fresh one. It is
    // destructed before its memory block is released.
    void SetUp() override { CreateGame(); }
    void TearDown() override
    {
        DestructGame();
        ReleaseGameBlock();
    }
};

TEST_F(RedStripTest, ABlinkDuringTheSecondMakesThreeAndNeverJumps)
{
    HandleOf<Game::LevelScreenRedStrip> strip = New<Game::LevelScreenRedStrip>();
    EXPECT_EQ(strip->layer, 99);
    strip->Update(0.1f);
    EXPECT_EQ(strip->strength, 0.0f) << "nothing before the first blink";
    strip->Blink();
    // A peak is counted when rising turns to falling. The strip starts a blink rising, so
    // wasRising begins as true.
    int peaks = 0;
    bool wasRising = true;
    float last = 0.0f;
    // The limit of 400 steps, 6.8 seconds, ends the loop if the blinks never run out.
    for (int step = 0; step < 400 && strip->blinksLeft > 0; ++step) {
        // At 3 a second and 0.017 s a step, a rise takes about 20 steps and a fall as many. Step
        // 60 therefore falls near the top of the second blink, where a restart from 0 would show
        // as a jump.
        if (step == 60) { // in the second blink
            ASSERT_EQ(strip->blinksLeft, 1);
            strip->Blink();
        }
        strip->Update(0.017f);
        // One step may change the strength by at most 3 x 0.017 = 0.051; the small addition allows
        // for rounding.
        EXPECT_LE(std::abs(strip->strength - last), 3.0f * 0.017f + 1e-5f) << step;
        last = strip->strength;
        peaks += wasRising && !strip->rising ? 1 : 0;
        wasRising = strip->rising;
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_EQ(strip->blinksLeft, 0);
}

TEST_F(RedStripTest, ALongStepClampsAtFullAndFallsFromTheNext)
{
    HandleOf<Game::LevelScreenRedStrip> strip = New<Game::LevelScreenRedStrip>();
    strip->Blink();
    // Half a second would raise the strength to 1.5. It stops at 1 and the surplus is not spent on
    // falling; the next 0.1 s then takes off 0.3, leaving 0.7.
    strip->Update(0.5f);
    EXPECT_EQ(strip->strength, 1.0f);
    EXPECT_FALSE(strip->rising);
    strip->Update(0.1f);
    EXPECT_NEAR(strip->strength, 0.7f, 1e-5f);
}

// Derives from the strip's fixture for its game alone, which the objects made here need.
class OverlapTest : public RedStripTest {
protected:
    // An object of the kind at the rectangle, with the kind's touch rectangle.
    HandleOf<Game::GameObject> Make(Game::ObjectEditor& kind, const FloatRect& own)
    {
        HandleOf<Game::GameObject> object = New<Game::GameObject>();
        object->SetPosition({own.x, own.y});
        object->w = own.width;
        object->h = own.height;
        // The object keeps the kind's address, so a test declares the kind before the object and
        // lets it live longer.
        object->typeDescriptor = &kind;
        return object;
    }
};

TEST_F(OverlapTest, RectanglesOverlapTouchAndMiss)
{
    struct Case {
        FloatRect a;
        FloatRect b;
        FloatRect shared;
    };
    // An edge touch keeps its place and its length, here 40, while rectangles apart give four
    // zeros. The link passes tell the two cases apart by that length.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{0, 0, 10, 40}, {10, 0, 10, 40}, {10, 0, 0, 40}}, // an edge: width 0
        {{0, 0, 10, 10}, {11, 0, 10, 10}, {0, 0, 0, 0}},   // apart
        {{0, 0, 10, 10}, {0, 12, 10, 10}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const FloatRect shared = Game::Overlap(c.a, c.b);
        EXPECT_EQ(shared.x, c.shared.x);
        EXPECT_EQ(shared.y, c.shared.y);
        EXPECT_EQ(shared.width, c.shared.width);
        EXPECT_EQ(shared.height, c.shared.height);
    }
}

TEST_F(OverlapTest, BlockersTargetsAndTheTreesLowerMiddle)
{
    Game::RoadStoneEditor stone;
    stone.TouchX = 10.0f;
    stone.TouchWidth = 0.0f;
    stone.TouchHeight = 30.0f;
    const HandleOf<Game::GameObject> thin = Make(stone, {100, 100, 50, 50});
    FloatRect rect = Game::BlockerRect(*thin);
    // 100 + 10 = 110: the touch rectangle is measured from the object's corner.
    EXPECT_EQ(rect.x, 110.0f) << "a blocker takes its touch rectangle, width 0 and all";
    EXPECT_EQ(rect.width, 0.0f);
    rect = Game::TargetRect(*thin);
    EXPECT_EQ(rect.x, 100.0f) << "a target needs both touch sizes";
    EXPECT_EQ(rect.width, 50.0f);

    Game::TreeEditor oak;
    const HandleOf<Game::GameObject> tree = Make(oak, {0, 0, 128, 256});
    // A tree blocks with the middle half of its width and the lowest quarter of its height: 128 /
    // 4 = 32 and 256 x 3 / 4 = 192, each side 64 long.
    rect = Game::BlockerRect(*tree);
    EXPECT_EQ(rect.x, 32.0f);
    EXPECT_EQ(rect.y, 192.0f);
    EXPECT_EQ(rect.width, 64.0f);
    EXPECT_EQ(rect.height, 64.0f);
}

} // namespace

// Sprite animations: frames and cycles by play mode, frame count and cycle
// limit; the plain animated object; direction sets.
#include "ObjectTest.h"

#include "descriptors/GameObjectEditor.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/OrientedAnimation.h"

#include <gtest/gtest.h>

namespace {

using objecttest::ObjectTest;

// Writes small sprites of known frame counts, sets a time by hand and checks which frame and cycle
// each play mode gives. The expected numbers rest on 0.1 s a frame, so 0.95 s is step 9.
// UpdateFrame derives both frame and cycles from elapsed, so a test can jump to a time without
// stepping there, but IsCycleDone also needs previousFrame saved first. The direction set tests
// run eight such animations through Advance, where a turn carries the time over to the new facing.
// Sprites are written before the load that names them.
class AnimationTest : public ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        WriteSprites("anim", {{"one", 1}, {"three", 3}, {"four", 4}, {"five", 5}, {"ten", 10}});
    }

    // The default limit of -1 lets cycles run on without end. Mode and limit are set after the
    // animation is made, so frame and cycles reflect them only once the caller has run
    // UpdateFrame.
    static HandleOf<Game::Animation> Make(const char* name, int32_t mode, int32_t limit = -1)
    {
        HandleOf<Game::Animation> animation =
            Game::NewAnimation((std::string("data\\anim\\") + name).c_str());
        animation->playMode = mode;
        animation->cycleLimit = limit;
        return animation;
    }
};

struct FrameCase {
    const char* sprite;
    int32_t mode;
    int32_t limit;
    float elapsed;
    int32_t frame;
    int32_t cycles;
};

TEST_F(AnimationTest, FramesAndCyclesFollowModeCountAndLimit)
{
    // With n frames, step s = elapsed / 0.1 shows s % n forward and n - 1 - s % n in reverse. Mode
    // 3 folds back: four frames have a period of 6, so step 4 shows 6 - 4 = 2. Mode 4 runs the
    // same path one step ahead, so step 5 already shows 0. Past its limit an animation stays on
    // the final step of its last allowed cycle: five frames with limit 2 at step 10 keep frame 4
    // and cycle 1.
    const FrameCase cases[] = {
        {"ten", 1, -1, 0.95f, 9, 0},
        {"ten", 1, -1, 1.05f, 0, 1},
        {"ten", 0, -1, 0.35f, 3, 0}, // mode 0 reads as forward
        {"one", 3, -1, 0.55f, 0, 5}, // one frame: forward, period 1
        {"three", 2, -1, 0.05f, 2, 0},
        {"three", 2, -1, 0.15f, 1, 0},
        {"three", 2, -1, 0.25f, 0, 0},
        {"three", 2, -1, 0.35f, 2, 1},
        {"four", 3, -1, 0.35f, 3, 0},
        {"four", 3, -1, 0.45f, 2, 0},
        {"four", 3, -1, 0.65f, 0, 1}, // ping-pong: period 2n - 2
        {"four", 4, -1, 0.05f, 1, 0},
        {"four", 4, -1, 0.25f, 3, 0},
        {"four", 4, -1, 0.55f, 0, 0},
        {"four", 4, -1, 0.65f, 1, 1},
        {"five", 1, 2, 1.0f, 4, 1},
        {"five", 1, 2, 30.0f, 4, 1}, // the limit holds the last frame
        {"four", 3, 1, 1.0f, 1, 0},  // the limit counts ping-pong periods
        {"five", 2, -1, 0.0f, 4, 0}, // time 0: the mode's first frame
    };
    for (const FrameCase& c : cases) {
        // A new animation for each row keeps the frame and cycles of one case out of the next.
        HandleOf<Game::Animation> animation = Make(c.sprite, c.mode, c.limit);
        animation->elapsed = c.elapsed;
        animation->UpdateFrame();
        EXPECT_EQ(animation->frame, c.frame)
            << c.sprite << " mode " << c.mode << " at " << c.elapsed;
        EXPECT_EQ(animation->cycles, c.cycles)
            << c.sprite << " mode " << c.mode << " at " << c.elapsed;
    }
}

TEST_F(AnimationTest, AnUnknownModeCountsCyclesAndKeepsTheFrame)
{
    // At 1.25 s five frames have run 12 steps, which is 2 whole cycles. Frame starts at 3 because
    // a default of 0 could not be told from a frame that was reset.
    HandleOf<Game::Animation> animation = Make("five", 7);
    animation->frame = 3;
    animation->elapsed = 1.25f;
    animation->UpdateFrame();
    EXPECT_EQ(animation->frame, 3);
    EXPECT_EQ(animation->cycles, 2);
}

// Advances the way a direction set does: the old frame first.
bool AdvanceTo(Game::Animation& animation, float elapsed)
{
    // UpdateFrame overwrites frame, so the old value has to be saved before it; saved afterwards,
    // both would be equal and no wrap could be seen.
    animation.previousFrame = animation.frame;
    animation.elapsed = elapsed;
    animation.UpdateFrame();
    return animation.IsCycleDone();
}

TEST_F(AnimationTest, ACycleIsDoneOnTheAdvanceThatWraps)
{
    HandleOf<Game::Animation> forward = Make("ten", 1);
    EXPECT_FALSE(AdvanceTo(*forward, 0.95f));
    EXPECT_TRUE(AdvanceTo(*forward, 1.05f)) << "frame 9 to frame 0";
    // At 1.07 s cycles is still 1, but the frame went from 0 to 0, so the wrap is reported for one
    // advance and not for the whole second cycle.
    EXPECT_FALSE(AdvanceTo(*forward, 1.07f));

    HandleOf<Game::Animation> reverse = Make("three", 2);
    EXPECT_FALSE(AdvanceTo(*reverse, 0.25f));
    EXPECT_TRUE(AdvanceTo(*reverse, 0.35f)) << "2 follows 0";

    // One frame plays forward, but the raw ping-pong mode asks for 0 after 1.
    HandleOf<Game::Animation> single = Make("one", 3);
    for (float t : {0.05f, 0.15f, 0.25f}) {
        EXPECT_FALSE(AdvanceTo(*single, t)) << t;
    }
}

TEST_F(AnimationTest, AMissingSpriteThrowsWithItsName)
{
    try {
        Game::NewAnimation("data\\anim\\nowhere");
        // FAIL records the failure and returns from the test, so the lookup below runs only after
        // the expected throw.
        FAIL() << "no throw";
    } catch (const ProgramError& error) {
        EXPECT_NE(std::string(error.what()).find("data\\anim\\nowhere"), std::string::npos)
            << error.what();
    }
    HandleOf<Game::Animation> found = Game::NewAnimation("DATA\\Anim\\Ten");
    EXPECT_EQ(found->sprite->FrameCount(), 10) << "names compare in lower case";
}

TEST_F(AnimationTest, APlainObjectTakesItsPlacementAndNeverAdvancesItsTime)
{
    Game::GameObjectEditor placement;
    placement.X = 100;
    placement.Y = 200;
    HandleOf<Game::AnimationObject> object = New<Game::AnimationObject>("data\\anim\\ten");
    EXPECT_FLOAT_EQ(object->w, 40.0f);
    EXPECT_FLOAT_EQ(object->h, 60.0f);
    object->instanceDescriptor = &placement;
    object->UpdateBounds();
    // The sprite's offset is -20 across and -50 down: 100 - 20 = 80 and 200 - 50 = 150.
    EXPECT_FLOAT_EQ(object->x, 80.0f) << "the placement plus the sprite's offset";
    EXPECT_FLOAT_EQ(object->y, 150.0f);
    object->Update(1.0f);
    EXPECT_EQ(object->animation->elapsed, 0.0f);
    EXPECT_THROW(New<Game::AnimationObject>("data\\anim\\nowhere"), ProgramError);
}

class DirectionSetTest : public ObjectTest {};

TEST_F(DirectionSetTest, TheWestSideMirrorsTheEastAndATurnKeepsThePhase)
{
    WriteSprites("walk", {{"n", 6}, {"ne", 6}, {"e", 6}, {"se", 6}, {"s", 6}});
    HandleOf<Game::OrientedAnimation> set = Game::NewOrientedAnimation();
    set->Load(String("data\\walk"));
    for (int32_t slot : {5, 6, 7}) {
        // Slots run clockwise from north, so a western slot and its eastern twin add up to 8: 5
        // takes from 3, 6 from 2 and 7 from 1. The two share one sprite and differ in mirrorX.
        const int32_t source = 8 - slot;
        EXPECT_EQ(set->Slot(slot)->sprite.Get(), set->Slot(source)->sprite.Get()) << slot;
        EXPECT_TRUE(set->Slot(slot)->mirrorX) << slot;
        EXPECT_FALSE(set->Slot(source)->mirrorX) << source;
    }
    // Twenty steps come to 0.34 s, which is frame 3. The turn to slot 6 brings the time to 0.357
    // s, still frame 3; a facing that started its own clock would show frame 0.
    for (int i = 0; i < 20; ++i) {
        set->Advance(2, 0.017f);
    }
    const int32_t eastFrame = set->Slot(2)->frame;
    set->Advance(6, 0.017f);
    EXPECT_EQ(set->currentDirection, 6);
    EXPECT_EQ(set->Slot(6)->frame, eastFrame) << "21 steps of 17 ms: still frame 3";
    EXPECT_EQ(eastFrame, 3);
}

TEST_F(DirectionSetTest, MissingFacingsDrawNothingButAllMissingThrows)
{
    WriteSprites("idle", {{"n", 2}, {"s", 2}});
    HandleOf<Game::OrientedAnimation> set = Game::NewOrientedAnimation();
    set->Load(String("data\\idle\\")); // a trailing '\' names the same sprites
    EXPECT_FALSE(set->Slot(0)->sprite.IsNull());
    EXPECT_FALSE(set->Slot(4)->sprite.IsNull());
    for (int32_t slot : {1, 2, 3, 5, 6, 7}) {
        EXPECT_TRUE(set->Slot(slot)->sprite.IsNull()) << slot;
    }
    // Advancing toward a facing with no sprite is allowed and still makes it the current
    // direction. Only an index outside 0 to 7 throws, as the last check shows with 8.
    set->Advance(3, 0.5f);
    EXPECT_EQ(set->currentDirection, 3);
    EXPECT_THROW(set->Load(String("data\\nothing")), ProgramError);
    EXPECT_THROW(set->Advance(8, 0.1f), ProgramError);
}

TEST_F(DirectionSetTest, IsAtFrameHoldsForOneAdvancePerPass)
{
    WriteSprites("work", {{"s", 6}});
    HandleOf<Game::OrientedAnimation> set = Game::NewOrientedAnimation();
    set->Load(String("data\\work"));
    int hits = 0;
    for (int i = 0; i < 70; ++i) { // 1.19 s: two passes over six frames
        set->Advance(4, 0.017f);
        // Frame 3 is entered at 0.306 s and again at 0.901 s, and stays for six advances each
        // time. Counting every advance that shows it would give 12 hits, not 2.
        hits += set->IsAtFrame(3) ? 1 : 0;
    }
    EXPECT_EQ(hits, 2);
    set->Reset();
    EXPECT_EQ(set->sharedTime, 0.0f);
    EXPECT_EQ(set->Slot(4)->frame, 0);
}

} // namespace

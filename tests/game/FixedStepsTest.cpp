/*
 * Waits on the manual clock, runs GameFrame and compares the calls the recording screen received
 * with the whole 17 ms steps that fell due.
 */
#include "GameFixture.h"

#include "framework/main/FixedSteps.h"
#include "framework/main/GameMain.h"

namespace gametest {
namespace {

using FixedStepsTest = GameTest;

// Each step updates the screen and replays the last hover position to it.
std::vector<std::string> Updates(size_t n)
{
    std::vector<std::string> calls;
    for (size_t i = 0; i < n; ++i) {
        calls.insert(calls.end(), {"update 0.017", "hover -10000,-10000"});
    }
    return calls;
}

TEST_F(FixedStepsTest, AFrameRunsTheWholeStepsThatAreDue)
{
    struct Case {
        uint32_t waitMs;
        size_t steps;
    };
    // The waits add up across frames: 16 ms gives no step, 1 ms more makes 17 and gives one, 34
    // gives two.
    for (const Case& c : {Case{16, 0}, Case{1, 1}, Case{34, 2}, Case{16, 0}, Case{1, 1}}) {
        calls.clear();
        Wait(c.waitMs);
        GameFrame();
        EXPECT_EQ(calls, Updates(c.steps)) << "after waiting " << c.waitMs << " ms";
    }
}

TEST_F(FixedStepsTest, ALongStallRunsTenStepsAndResynchronises)
{
    Wait(2000);
    GameFrame();
    EXPECT_EQ(calls, Updates(10));
    // Ten steps cover only 170 of the 2000 ms. The rest is dropped, so the next step is due at
    // 2017.
    EXPECT_EQ(gFrameClock.lastStepTime, 2000u);

    calls.clear();
    Wait(16);
    GameFrame();
    EXPECT_TRUE(calls.empty());
    Wait(1);
    GameFrame();
    EXPECT_EQ(calls, Updates(1));
}

TEST_F(FixedStepsTest, NothingIsDrawnBeforeTheFirstStep)
{
    Wait(16);
    GameFrame();
    EXPECT_FALSE(gFrameClock.stepped);
    Wait(1);
    GameFrame();
    EXPECT_TRUE(gFrameClock.stepped);
}

TEST_F(FixedStepsTest, StepsAreCountedFromWhenTheFrameStateWasReset)
{
    // Without the reset, 1020 ms would be due and ten steps would run instead of one.
    Wait(1000);
    ResetFrameState();
    Wait(20);
    GameFrame();
    EXPECT_EQ(calls, Updates(1));
}

TEST_F(FixedStepsTest, QuitRequestClosesTheProgramAtTheNextFrame)
{
    EXPECT_EQ(GameFrame(), 0);
    gQuitRequested = true;
    EXPECT_EQ(GameFrame(), 1);
}

} // namespace
} // namespace gametest

/*
 * Checks window timers against a manual clock, so that periods of any length pass at once and to
 * the exact tick. Each test sets timers, advances the clock, then pumps and looks at the WM_TIMER
 * messages, whose wParam is the timer's id. Timers shows what is due at the current clock value
 * and uses it up.
 */
#include "WindowFixture.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

namespace windowtest {
namespace {

using namespace platform;

// The manual clock is in place before the window is created and stays until it is destroyed, so no
// part of the window's life mixes the two clocks.
class WindowTimerTest : public WindowTest {
protected:
    void SetUp() override
    {
        UseManualClock(1000);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        UseSystemClock();
    }

    std::vector<WParam> Timers()
    {
        std::vector<WParam> ids;
        for (const Msg& msg : PumpOnly({WM_TIMER})) {
            ids.push_back(msg.wParam);
        }
        return ids;
    }
};

// Set at 1000, the timer is due at 51000: at 50999 nothing comes, one tick later it fires once,
// and a second look at the same time finds nothing.
TEST_F(WindowTimerTest, FiresOncePerPeriodOfTheClock)
{
    ASSERT_EQ(SetTimer(window, 1001, 50000), 1001u);
    AdvanceManualClock(49999);
    EXPECT_TRUE(Timers().empty());
    AdvanceManualClock(1);
    EXPECT_EQ(Timers(), std::vector<WParam>{1001});
    EXPECT_TRUE(Timers().empty());
    // However late the pump looks, one message per timer.
    AdvanceManualClock(150000);
    EXPECT_EQ(Timers(), std::vector<WParam>{1001});
    EXPECT_TRUE(KillTimer(window, 1001));
    AdvanceManualClock(50000);
    EXPECT_TRUE(Timers().empty());
    EXPECT_FALSE(KillTimer(window, 1001));
}

// WM_NULL is posted when both timers are already due, yet it is taken first.
TEST_F(WindowTimerTest, TimersWaitBehindOtherMessages)
{
    SetTimer(window, 7, 10);
    SetTimer(window, 8, 20);
    AdvanceManualClock(20);
    PostMessage(window, WM_NULL, 5, 0);
    std::vector<Msg> seen = PumpOnly({WM_NULL, WM_TIMER});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, WM_NULL);
    EXPECT_EQ(seen[1].wParam, 7u);
    EXPECT_EQ(seen[2].wParam, 8u);
}

TEST_F(WindowTimerTest, WaitReturnsForADueTimer)
{
    SetTimer(window, 1, 100);
    AdvanceManualClock(100);
    // The clock stands still during the wait, so the timer must be due beforehand for this call to
    // return.
    WaitMessage();
    EXPECT_EQ(Timers(), std::vector<WParam>{1});
}

TEST_F(WindowTimerTest, DestroyedWindowLosesItsTimers)
{
    SetTimer(window, 1, 10);
    DestroyWindow(window);
    AdvanceManualClock(10);
    EXPECT_TRUE(Timers().empty());
    EXPECT_EQ(SetTimer(window, 1, 10), 0u);
}

} // namespace
} // namespace windowtest

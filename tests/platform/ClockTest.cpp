/*
 * Checks that sleeping moves a manual clock by the exact amount, and the system clock by roughly
 * that.
 */
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockMovesOnlyWhenTold)
{
    platform::UseManualClock(1000);
    EXPECT_EQ(platform::TickCount(), 1000u);
    platform::AdvanceManualClock(17);
    EXPECT_EQ(platform::TickCount(), 1017u);
    platform::SleepMs(100);
    EXPECT_EQ(platform::TickCount(), 1117u);
    platform::UseSystemClock();
    EXPECT_FALSE(platform::IsManualClock());
}

TEST(Clock, SystemClockAdvances)
{
    uint32_t start = platform::TickCount();
    platform::SleepMs(20);
    // 15 rather than 20 leaves room for coarse ticks.
    EXPECT_GE(platform::TickCount() - start, 15u);
}

/*
 * Checks that a recursive mutex counts its owner's locks and lets another thread in only when the
 * last is undone, and that a thread can't unlock what it doesn't hold.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/system/RecursiveMutex.h"

TEST(SystemRecursiveMutex, WaitsForTheOwnerToReleaseEveryLevel)
{
    platform::RecursiveMutex mutex;
    ASSERT_EQ(mutex.Lock(-1), platform::kWaitObject0);
    ASSERT_EQ(mutex.Lock(0), platform::kWaitObject0);

    std::atomic<bool> acquired{false};
    std::thread waiter([&] {
        EXPECT_EQ(mutex.Lock(-1), platform::kWaitObject0);
        acquired = true;
        EXPECT_TRUE(mutex.Unlock());
    });
    EXPECT_TRUE(mutex.Unlock());
    // One level is still held; the pause gives the waiter time to get in wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(acquired.load());
    EXPECT_TRUE(mutex.Unlock());
    waiter.join();
    EXPECT_TRUE(acquired.load());
}

TEST(SystemRecursiveMutex, UnlockWithoutOwnershipFails)
{
    platform::RecursiveMutex mutex;
    EXPECT_FALSE(mutex.Unlock());
    ASSERT_EQ(mutex.Lock(-1), platform::kWaitObject0);
    // Starts true, so the thread must have stored the refusal.
    bool otherUnlocked = true;
    std::thread([&] { otherUnlocked = mutex.Unlock(); }).join();
    EXPECT_FALSE(otherUnlocked);
    EXPECT_TRUE(mutex.Unlock());
}

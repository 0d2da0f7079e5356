/*
 * Checks a re-entrant mutex from two threads: the owner may lock twice, while another thread's
 * timed lock returns 0x102 until both holds are released.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/text/gSynchMutex.h"

TEST(gSynchMutex, OwnerLocksAgainOthersWait)
{
    gSynchMutex mutex;
    EXPECT_EQ(mutex.Name(), "");
    ASSERT_EQ(mutex.Lock(-1), 0u);
    ASSERT_EQ(mutex.Lock(-1), 0u);

    uint32_t otherResult = 0;
    // Joining at once means otherResult is read only after the other thread has written it.
    std::thread([&] { otherResult = mutex.Lock(10); }).join();
    EXPECT_EQ(otherResult, 0x102u);

    EXPECT_TRUE(mutex.Unlock());
    std::thread([&] { otherResult = mutex.Lock(10); }).join();
    EXPECT_EQ(otherResult, 0x102u) << "still held once";

    EXPECT_TRUE(mutex.Unlock());
    bool otherUnlocked = false;
    std::thread([&] {
        otherResult = mutex.Lock(10);
        otherUnlocked = mutex.Unlock();
    }).join();
    EXPECT_EQ(otherResult, 0u);
    EXPECT_TRUE(otherUnlocked);
    EXPECT_FALSE(mutex.Unlock()) << "not owned";
}

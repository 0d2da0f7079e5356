// The route search's open list: every take is the lowest entry held, whether
// the one waiting beside the heap or the heap's top.
#include "units/navigation/OpenList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

TEST(OpenList, EveryTakeIsTheLowestEntryHeldThroughAnyMixOfPushesAndTakes)
{
    OpenList list;
    std::multiset<uint64_t> held;
    uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    // Runs of pushes and takes of random lengths, then the rest taken.
    for (int run = 0; run < 2000; ++run) {
        const bool pushes = held.empty() || next() % 2 == 0;
        for (uint32_t n = 1 + next() % 8; n > 0 && (pushes || !held.empty()); --n) {
            if (pushes) {
                const uint64_t entry = next() % 5000;
                list.Push(entry);
                held.insert(entry);
            } else {
                ASSERT_EQ(list.Pop(), *held.begin()) << "run " << run;
                held.erase(held.begin());
            }
            ASSERT_EQ(list.Empty(), held.empty()) << "run " << run;
        }
    }
    for (; !held.empty(); held.erase(held.begin())) {
        ASSERT_EQ(list.Pop(), *held.begin());
    }
    EXPECT_TRUE(list.Empty());

    // A clear drops the waiting entry with the heap.
    list.Push(9);
    list.Push(3);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    list.Push(5);
    EXPECT_EQ(list.Pop(), 5u);
    EXPECT_TRUE(list.Empty());
}

} // namespace

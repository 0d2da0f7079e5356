/*
 * Checks the table that hands out numbered, zero-filled blocks with a reference count. Allocation
 * searches from the cursor, wraps after the last index to 1 and throws when nothing is free. Raw
 * blocks taken with Allocate have no handle to release them, so the tests free them by index at
 * the end, before the fresh table goes away.
 */
#include "FreshObjectTable.h"

#include "framework/core/Handle.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

namespace {

class ObjectTableTest : public ::testing::Test {
protected:
    // Releases raw blocks the test allocated directly.
    void FreeAll(const std::vector<int32_t>& indexes)
    {
        for (int32_t i : indexes) {
            // Allocate already set a count of 1. Passing false takes that count over, so this
            // release is the last one and frees the block.
            Handle(i, false).ReleaseBlock();
        }
    }
    FreshObjectTable fresh;
};

TEST_F(ObjectTableTest, StartsAtOneAndNeverHandsOutZero)
{
    ObjectTable& table = fresh.Table();
    EXPECT_EQ(table.cursor, 1);
    EXPECT_EQ(table.trackResources, 1);
    const int32_t a = table.Allocate(8);
    const int32_t b = table.Allocate(8);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(fresh.CountOf(a), 1);
    EXPECT_EQ(table.entries[0].block, nullptr);
    FreeAll({a, b});
}

TEST_F(ObjectTableTest, BlocksAreZeroFilled)
{
    Handle block = NewBlockHandle(64);
    const auto* bytes = static_cast<const unsigned char*>(block.Get());
    for (int i = 0; i < 64; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    EXPECT_EQ(fresh.CountOf(block.Index()), 1);
    EXPECT_EQ(fresh.Table().entries[block.Index()].flags & 1, 0);
    block.ReleaseBlock();
}

TEST_F(ObjectTableTest, FreedEntriesBehindTheCursorComeBackOnlyAfterTheWrap)
{
    ObjectTable& table = fresh.Table();
    const int32_t first = table.Allocate(4);
    const int32_t second = table.Allocate(4);
    Handle(first, false).ReleaseBlock();
    // The cursor rests on the entry just taken, so the next search moves on.
    const int32_t third = table.Allocate(4);
    EXPECT_EQ(third, 3);
    // Jumping to the last index avoids filling the table. The entry there is free, so it is taken
    // before the search wraps.
    table.cursor = ObjectTable::kEntryCount - 1;
    const int32_t last = table.Allocate(4);
    EXPECT_EQ(last, ObjectTable::kEntryCount - 1);
    // After the last index the search continues at 1, which is free again.
    const int32_t wrapped = table.Allocate(4);
    EXPECT_EQ(wrapped, 1);
    EXPECT_EQ(table.cursor, 1);
    FreeAll({second, third, last, wrapped});
}

TEST_F(ObjectTableTest, FullTableThrowsAndRecoversOnceEntriesAreFreed)
{
    ObjectTable& table = fresh.Table();
    std::vector<int32_t> live;
    // Index 0 is not handed out, so kEntryCount - 1 blocks fill the table.
    for (int32_t i = 1; i < ObjectTable::kEntryCount; ++i) {
        live.push_back(table.Allocate(1));
    }
    EXPECT_EQ(live.back(), ObjectTable::kEntryCount - 1);
    EXPECT_THROW(table.Allocate(1), ProgramError);
    Handle(live[41], false).ReleaseBlock();
    // Index 42 is the one free entry, so the search has to come round to it. It gets the same
    // index again, so live still lists exactly what must be freed.
    EXPECT_EQ(table.Allocate(1), live[41]);
    FreeAll(live);
}

TEST_F(ObjectTableTest, ReservedBitsSurviveCountsAndRelease)
{
    ObjectTable& table = fresh.Table();
    // Set while the entry is free, so allocation too must keep these bits. They are not part of
    // the count, which is 4 for h and its three copies.
    table.entries[1].refWord = ObjectTableEntry::kReservedMask;
    Handle h = NewBlockHandle(4);
    ASSERT_EQ(h.Index(), 1);
    {
        Handle copies[3] = {h, h, h};
        EXPECT_EQ(fresh.CountOf(1), 4);
        EXPECT_EQ(table.entries[1].refWord & ObjectTableEntry::kReservedMask,
                  ObjectTableEntry::kReservedMask);
        for (Handle& c : copies) {
            c.ReleaseBlock();
        }
    }
    h.ReleaseBlock();
    EXPECT_EQ(table.entries[1].block, nullptr);
    // The whole word is compared: the count is back to zero and the reserved bits are still set.
    EXPECT_EQ(table.entries[1].refWord, ObjectTableEntry::kReservedMask);
}

TEST(ObjectTableSeed, RandomStateStartsFromTheClock)
{
    // The clock must be set before the table is built, because the constructor reads it. The
    // system clock is restored at once so that later tests are not affected.
    platform::UseManualClock(123456);
    ObjectTable table;
    platform::UseSystemClock();
    EXPECT_EQ(table.randomState, 123456u);
}

} // namespace

/*
 * Checks reference counting of pooled resources, where game and engine references are counted
 * separately per slot and the record is destroyed once both counts reach zero. The fixture gives
 * each test a fresh object table and a zeroed destruction counter, and the tests read the counts
 * straight from the tables.
 */
#include "FreshObjectTable.h"

#include "framework/core/ProgramError.h"
#include "framework/core/ResourceRef.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Sample : ResourceRecord {
    static inline int destroyed = 0;
    ~Sample() { ++destroyed; }
};

class ResourceRefTest : public ::testing::Test {
protected:
    void SetUp() override { Sample::destroyed = 0; }
    static int32_t GameCount(int32_t slot) { return ObjectTable::Instance->resourceCounts[slot]; }
    static int32_t EngineCount(int32_t slot)
    {
        return ResourceTable::Global().slots[slot].engineCount;
    }
    FreshObjectTable fresh;
};

TEST_F(ResourceRefTest, RecordLivesUntilBothKindsAreReleased)
{
    EngineRef<Sample> engine(new Sample);
    // Kept in a local because the slot is still looked up after both references are released.
    const int32_t slot = engine->slot;
    EXPECT_EQ(slot, 1);
    ResourceRef<Sample> game(engine); // how callers keep what a cache hands out
    EXPECT_EQ(GameCount(slot), 1);
    EXPECT_EQ(EngineCount(slot), 1);
    EXPECT_EQ(ResourceTable::ReferenceCount(slot), 2);
    engine.Release();
    EXPECT_EQ(Sample::destroyed, 0);
    game.Release();
    EXPECT_EQ(Sample::destroyed, 1);
    EXPECT_TRUE(game.IsNull());
    EXPECT_EQ(ResourceTable::Global().slots[slot].record, nullptr);
    EXPECT_EQ(GameCount(slot), 0);
    EXPECT_EQ(EngineCount(slot), 0);

    // The other order destroys it too, on the engine side.
    ResourceRef<Sample> first(new Sample);
    EngineRef<Sample> second;
    second = first;
    // Assigning an empty reference drops the game count, but the engine count of second keeps the
    // record alive.
    first = ResourceRef<Sample>();
    EXPECT_EQ(Sample::destroyed, 1);
    second.Release();
    EXPECT_EQ(Sample::destroyed, 2);
}

TEST_F(ResourceRefTest, CopiesAndSelfAssignmentKeepCountsBalanced)
{
    ResourceRef<Sample> a(new Sample);
    const int32_t slot = a->slot;
    {
        ResourceRef<Sample> b(a);
        ResourceRef<Sample>& same = b;
        b = same;
        ResourceRef<Sample> c(std::move(b));
        // Held by a and c: the move handed over b's reference without adding one.
        EXPECT_EQ(GameCount(slot), 2);
        c = a;
        EXPECT_EQ(GameCount(slot), 2);
    }
    EXPECT_EQ(GameCount(slot), 1);
    ResourceRef<Sample> null;
    null.Release();
    EXPECT_EQ(Sample::destroyed, 0);
}

TEST_F(ResourceRefTest, SlotsWrapAndAFullTableThrows)
{
    ResourceTable& table = ResourceTable::Global();
    std::vector<ResourceRef<Sample>> held;
    // Slot 0 is not handed out, so kSlotCount - 1 records fill the table.
    for (int32_t i = 1; i < ResourceTable::kSlotCount; ++i) {
        held.emplace_back(new Sample);
    }
    EXPECT_EQ(held.back()->slot, ResourceTable::kSlotCount - 1);
    EXPECT_THROW(Sample(), ProgramError);
    held[4].Release(); // slot 5
    // The failed creation and the release leave the cursor on the last slot, so the next search
    // must wrap round to reach slot 5.
    EXPECT_EQ(table.cursor, ResourceTable::kSlotCount - 1);
    ResourceRef<Sample> reused(new Sample);
    EXPECT_EQ(reused->slot, 5);
}

} // namespace

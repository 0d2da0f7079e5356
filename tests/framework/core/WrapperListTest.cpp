/*
 * Checks a list that makes a wrapper for a native record on first request, refreshes it on later
 * ones and drops its wrappers when the native list's Revision changes. Reference counts show who
 * still holds a wrapper.
 */
#include "FreshObjectTable.h"

#include "framework/core/Array.h"
#include "framework/core/New.h"
#include "framework/core/WrapperList.h"

#include <gtest/gtest.h>

namespace {

struct NativeSpline {
    int32_t points = 0;
};

struct NativeSplineList : List<NativeSpline> {
    int32_t Revision = 1;
};

struct SplineWrapper : __BaseClass__ {
    explicit SplineWrapper(NativeSpline* record) : record(record) { SyncFromMetadata(); }
    void SyncFromMetadata() { seenPoints = record->points; }
    NativeSpline* record;
    int32_t seenPoints = 0;
};

TEST(WrapperList, MakesWrappersOnceAndRefreshesThem)
{
    FreshObjectTable fresh;
    NativeSpline a{3};
    NativeSpline b{5};
    NativeSplineList list;
    list.Add(&a);
    list.Add(&b);
    WrapperList<SplineWrapper> wrappers;

    Handle first;
    wrappers.Get(first, list, 1);
    EXPECT_EQ(static_cast<SplineWrapper*>(first.Get())->seenPoints, 5);
    EXPECT_EQ(wrappers.items.Count(), 2);
    // The list has an entry for both records, but the one not asked for stays null.
    EXPECT_TRUE(wrappers.items.At(0).IsNull());
    b.points = 6;
    Handle again;
    wrappers.Get(again, list, 1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(static_cast<SplineWrapper*>(again.Get())->seenPoints, 6);
    // Held by first, by again and by the list's own entry.
    EXPECT_EQ(fresh.CountOf(first.Index()), 3);
    EXPECT_THROW(wrappers.Get(again, list, 2), ProgramError);

    list.Revision = 2; // a changed list drops the wrappers made for the old one
    wrappers.Get(again, list, 0);
    // The list let go and again now holds another wrapper, which leaves first alone.
    EXPECT_EQ(fresh.CountOf(first.Index()), 1);
    EXPECT_EQ(wrappers.revision, 2);
    wrappers.items.Clear();
}

} // namespace

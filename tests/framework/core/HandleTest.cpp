/*
 * Checks how handles count references to entries of the object table and what happens when the
 * last one goes. Copies add a count, moves pass one on, and the final release destroys the object
 * and frees its entry. The tests read the counts from a fresh table and the number of destroyed
 * probes from a static counter, which is reset before each test.
 */
#include "FreshObjectTable.h"
#include "Probe.h"

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/New.h"
#include "framework/core/String.h"

#include <gtest/gtest.h>

namespace {

class HandleTest : public ::testing::Test {
protected:
    void SetUp() override { Probe::destroyed = 0; }
    int32_t Count(const Handle& h) const { return fresh.CountOf(h.Index()); }
    FreshObjectTable fresh;
};

TEST_F(HandleTest, NewObjectKnowsItsIndexInsideItsConstructor)
{
    HandleOf<Probe> p = New<Probe>();
    EXPECT_EQ(p.Index(), 1);
    EXPECT_EQ(Probe::seenOwnIndex, 1);
    EXPECT_EQ(p->ownIndex, 1);
    EXPECT_EQ(Count(p), 1);
    // The low flag bit marks an object made by New; it is clear for a raw block and after the
    // entry is freed.
    EXPECT_EQ(fresh.Table().entries[1].flags & 1, 1);
}

TEST_F(HandleTest, CountsStayBalancedOverCopiesMovesAndSelfAssignment)
{
    Handle a = New<Probe>();
    const int32_t index = a.Index();
    {
        Handle b(a);
        // c adds a count of its own, while d, built with false, takes over one that must already
        // exist. With the AddRef for d, the handles a, b, c and d make 4.
        Handle c(index);
        Handle d(index, false);
        Handle::AddRef(index); // the count d took over
        EXPECT_EQ(Count(a), 4);
        Handle& sameB = b;
        b = sameB;
        EXPECT_EQ(Count(a), 4);
        c = a; // same index from a different handle: one release, one addition
        EXPECT_EQ(Count(a), 4);
        Handle e(std::move(d));
        EXPECT_EQ(d.Index(), 0);
        EXPECT_EQ(Count(a), 4);
        Handle& sameE = e;
        // Moving a handle onto itself must neither drop its count nor leave it null.
        e = std::move(sameE);
        EXPECT_EQ(Count(a), 4);
    }
    // Leaving the block released b, c and e. The moved-from d was null and had nothing to release,
    // so 4 becomes 1.
    EXPECT_EQ(Count(a), 1);
    EXPECT_EQ(Probe::destroyed, 0);
}

TEST_F(HandleTest, LastReleaseDestroysOnceAndFreesTheEntry)
{
    Handle a = New<Probe>();
    Handle b = a;
    const int32_t index = a.Index();
    a.Release();
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(Probe::destroyed, 0);
    a.Release(); // a released handle is null: nothing more happens
    EXPECT_EQ(Count(b), 1);
    // Assigning a null handle gives up the last count, which destroys the object.
    b = Handle();
    EXPECT_EQ(Probe::destroyed, 1);
    const ObjectTableEntry& entry = fresh.Table().entries[index];
    EXPECT_EQ(entry.block, nullptr);
    EXPECT_EQ(entry.Count(), 0);
    EXPECT_EQ(entry.flags & 1, 0);
}

TEST_F(HandleTest, NullAndNegativeIndexesAreIgnored)
{
    Handle null;
    null.Release();
    Handle negative(-5);
    negative.Release();
    EXPECT_EQ(null.Get(), nullptr);
    // Index 0 stands for null, so its entry must stay untouched by these releases.
    EXPECT_EQ(fresh.Table().entries[0].refWord, 0u);
}

TEST_F(HandleTest, ReleasingATreeDestroysEveryObjectInIt)
{
    Handle leaf = New<Probe>();
    Handle root = New<Probe>(New<Probe>(leaf));
    // The middle probe still holds the leaf, so nothing is destroyed yet. Releasing the root then
    // takes down root, middle and leaf in turn.
    leaf.Release();
    root.Release();
    EXPECT_EQ(Probe::destroyed, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(fresh.Table().entries[i].block, nullptr);
    }
}

TEST_F(HandleTest, AssigningFromAHandleInsideTheReleasedObjectIsSafe)
{
    Handle child = New<Probe>();
    // The move below leaves child null, so its index has to be read first.
    const int32_t childIndex = child.Index();
    Handle holder = New<Probe>(std::move(child));
    // The only count of holder goes with this assignment; its member is the source.
    holder = static_cast<Probe*>(holder.Get())->child;
    // The new index must be read and counted before the old object is released, because the
    // release destroys the member it came from. Just the outer probe dies, and its child lives on
    // with one count.
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(holder.Index(), childIndex);
    EXPECT_EQ(Count(holder), 1);
}

TEST_F(HandleTest, ThrowingConstructorLeavesNoEntryBehind)
{
    EXPECT_THROW(New<ThrowingProbe>(), std::runtime_error);
    EXPECT_EQ(fresh.Table().entries[1].block, nullptr);
    EXPECT_EQ(fresh.Table().entries[1].Count(), 0);
    Handle next = New<Probe>();
    // The failed construction gave its entry back, so the next object gets index 1 again.
    EXPECT_EQ(next.Index(), 1);
}

TEST_F(HandleTest, CastChecksTheClass)
{
    Handle derived = New<DerivedProbe>();
    Handle plain = New<Probe>();
    HandleOf<DerivedProbe> hit = HandleCast<DerivedProbe>(derived);
    HandleOf<Probe> up = HandleCast<Probe>(derived);
    EXPECT_EQ(hit.Index(), derived.Index());
    EXPECT_EQ(up.Index(), derived.Index());
    // A successful cast returns another counted handle: derived, hit and up make 3. The failed
    // cast below leaves plain at 1.
    EXPECT_EQ(Count(derived), 3);
    EXPECT_TRUE(HandleCast<DerivedProbe>(plain).IsNull());
    EXPECT_TRUE(HandleCast<Probe>(Handle()).IsNull());
    EXPECT_EQ(Count(plain), 1);
}

TEST_F(HandleTest, NewHandleReleasesWhatTheOutHandleHeld)
{
    Handle out = New<Probe>();
    NewHandle<Probe>(out);
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(Count(out), 1);
}

TEST_F(HandleTest, TypedReleasesRunTheContentsDestructor)
{
    Handle inner = New<Probe>();
    // The contents are built in raw blocks by placement new, so each block must later be released
    // by the call that matches its contents, or their destructor would not run.
    Handle handleBlock = NewBlockHandle(sizeof(Handle));
    ::new (handleBlock.Get()) Handle(inner);
    Handle stringBlock = NewBlockHandle(sizeof(String));
    ::new (stringBlock.Get()) String("kept in a block");
    Handle arrayBlock = NewBlockHandle(sizeof(Array<Handle>));
    (::new (arrayBlock.Get()) Array<Handle>())->Add(inner);
    EXPECT_EQ(Count(inner), 3);

    Handle other = handleBlock;
    // The second handle to handleBlock goes away while its contents stay alive, and arrayBlock now
    // has two counts.
    other.AssignAs<Handle>(arrayBlock); // drops one count of handleBlock only
    EXPECT_EQ(Count(handleBlock), 1);
    handleBlock.ReleaseHandleBlock();
    // This lowers the count from 2 to 1; the next call drops the last one and destroys the array
    // with its element.
    other.ReleaseHandleArrayBlock();
    arrayBlock.ReleaseHandleArrayBlock();
    stringBlock.ReleaseStringBlock(); // the sanitizer reports the text if it leaked
    EXPECT_EQ(Count(inner), 1);
    EXPECT_EQ(Probe::destroyed, 0);
}

} // namespace

/*
 * Checks a callback made of an object's table index and one of its methods. Invoke passes the
 * sender to a living owner and returns the method's result, or 0 if the delegate is empty, its
 * owner is dead, or another object has since taken the index. Holding an index adds no count, so a
 * delegate can outlive its owner.
 */
#include "FreshObjectTable.h"
#include "Probe.h"

#include "framework/core/Delegate.h"
#include "framework/core/New.h"

#include <gtest/gtest.h>

namespace {

struct Listener : __BaseClass__ {
    static inline int calls = 0;
    int OnEvent(Handle sender)
    {
        ++calls;
        lastSender = sender.Index();
        // Mixing in the object's own index shows that the call reached the right object: the owner
        // at index 1 returns 41.
        return 40 + ownIndex;
    }
    void OnQuiet(Handle) { ++calls; }
    int32_t lastSender = 0;
};

class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override { Listener::calls = 0; }
    FreshObjectTable fresh;
};

TEST_F(DelegateTest, InvokeCallsTheOwnerAndLeavesCountsAsTheyWere)
{
    HandleOf<Listener> owner = New<Listener>();
    Handle sender = New<Probe>();
    const Delegate onClick(owner.Index(), &Listener::OnEvent);
    const Delegate onQuiet(owner.Index(), &Listener::OnQuiet);
    EXPECT_EQ(onClick.Invoke(sender), 40 + owner.Index());
    // A method without a result makes Invoke return 0.
    EXPECT_EQ(onQuiet.Invoke(sender), 0);
    EXPECT_EQ(Listener::calls, 2);
    EXPECT_EQ(owner->lastSender, sender.Index());
    EXPECT_EQ(fresh.CountOf(sender.Index()), 1);
    EXPECT_EQ(fresh.CountOf(owner.Index()), 1); // the delegate does not keep its owner
}

TEST_F(DelegateTest, EmptyDelegateDoesNothing)
{
    const Delegate empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Invoke(Handle()), 0);
    EXPECT_EQ(Listener::calls, 0);
}

TEST_F(DelegateTest, DelegateOfADeadOwnerDoesNothing)
{
    Handle owner = New<Listener>();
    const int32_t index = owner.Index();
    const Delegate stale(index, &Listener::OnEvent);
    owner.Release();
    EXPECT_EQ(stale.Invoke(Handle()), 0);

    // Another object takes over the entry, with a block of the same size.
    fresh.Table().cursor = index;
    HandleOf<Listener> successor = New<Listener>();
    ASSERT_EQ(successor.Index(), index);
    // Index, class and method all match the successor, yet the old delegate must not call it. One
    // made now for the same index does, as the last check shows.
    EXPECT_EQ(stale.Invoke(Handle()), 0);
    EXPECT_EQ(Listener::calls, 0);
    EXPECT_EQ(Delegate(index, &Listener::OnEvent).Invoke(Handle()), 40 + index);
}

} // namespace

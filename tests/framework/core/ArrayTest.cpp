/*
 * Checks the growing Array and the fixed-size HandleArray and FixedArray: growth steps, order
 * after insertion and removal, checked access and the lifetime of elements. Tests that store
 * handles run on a fresh object table, where the count of an object tells how many handles refer
 * to it. A missed or doubled release therefore shows up as a wrong number.
 */
#include "FreshObjectTable.h"
#include "Probe.h"

#include "framework/core/Array.h"
#include "framework/core/FixedArray.h"
#include "framework/core/New.h"
#include "framework/core/String.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Items(const Array<int>& a)
{
    return std::vector<int>(a.begin(), a.end());
}

TEST(Array, GrowsBySixteenAndKeepsOrder)
{
    Array<int> a;
    EXPECT_TRUE(a.IsStorageEmpty());
    EXPECT_EQ(a.Capacity(), 0);
    a.Add(0);
    EXPECT_EQ(a.Capacity(), 16);
    for (int i = 1; i < 16; ++i) {
        a.Add(i);
    }
    EXPECT_EQ(a.Capacity(), 16);
    a.Add(16);
    EXPECT_EQ(a.Capacity(), 32);
    for (int i = 0; i <= 16; ++i) {
        ASSERT_EQ(a.At(i), i);
    }
    a.SetGrowBy(5);
    // The new step applies from the next growth on: 17 to 31 fill the 32 places, then adding 32
    // grows the array by 5 to 37.
    for (int i = 17; i < 33; ++i) {
        a.Add(i);
    }
    EXPECT_EQ(a.Capacity(), 37);
}

TEST(Array, InsertsAndRemovesInPlace)
{
    Array<int> a;
    a.Add(1);
    a.Add(2);
    a.Add(3);
    a.InsertAt(0, 9);
    EXPECT_EQ(Items(a), (std::vector<int>{9, 1, 2, 3}));
    a.InsertAt(a.Count(), 8);
    // Inserting at Count() has just appended 8, so the list is 9, 1, 2, 3, 8 when 7 goes in before
    // the 2.
    a.InsertAt(2, 7);
    EXPECT_EQ(Items(a), (std::vector<int>{9, 1, 7, 2, 3, 8}));
    a.RemoveAt(a.Count() - 1);
    a.RemoveAt(0);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 7, 2, 3}));
    a.Add(7);
    // 7 now stands at 1 and at 4, and the first match is the one reported.
    EXPECT_EQ(a.IndexOf(7), 1);
    EXPECT_EQ(a.IndexOf(42), -1);
    EXPECT_EQ(Array<int>().IndexOf(0), -1);
}

TEST(Array, CheckedAccessThrowsOutsideTheCount)
{
    Array<int> a;
    EXPECT_THROW(a.At(0), ProgramError);
    a.Add(5);
    EXPECT_EQ(a.At(0), 5);
    EXPECT_THROW(a.At(-1), ProgramError);
    EXPECT_THROW(a.At(1), ProgramError);
    EXPECT_EQ(a.ElementAt(0), 5);
}

TEST(Array, ClearFreesStorageAndKeepsTheStep)
{
    Array<int> never;
    never.Clear();
    EXPECT_TRUE(never.IsStorageEmpty());
    EXPECT_EQ(never.Count(), 0);
    Array<int> a;
    a.SetGrowBy(4);
    a.Add(1);
    a.Clear();
    EXPECT_TRUE(a.IsStorageEmpty());
    EXPECT_EQ(a.Capacity(), 0);
    // The step of 4 outlives Clear. A return to the default would give a capacity of 16 here.
    a.Add(2);
    EXPECT_EQ(a.Capacity(), 4);
}

TEST(Array, InsertingOwnElementAcrossGrowthCopiesTheValue)
{
    Array<String> a;
    for (int i = 0; i < 16; ++i) {
        a.Add(String(i % 2 == 0 ? "even" : "odd"));
    }
    a.Add(a.At(1)); // grows: the source moves while the copy is made
    // There is room for this one, but the source at 16 shifts to 17 while the gap is opened. Both
    // ends must read "odd" afterwards.
    a.InsertAt(0, a.At(16));
    EXPECT_EQ(a.Count(), 18);
    EXPECT_EQ(a.At(0), String("odd"));
    EXPECT_EQ(a.At(17), String("odd"));
}

TEST(Array, WithoutGrowthStepAFullArrayIsAnError)
{
    Array<int> a;
    a.SetGrowBy(0);
    // The failure has to come before the count changes, so the array stays empty.
    EXPECT_THROW(a.Add(1), ProgramError);
    EXPECT_EQ(a.Count(), 0);
}

class HandleArrayTest : public ::testing::Test {
protected:
    int32_t Count(const Handle& h) const { return fresh.CountOf(h.Index()); }
    FreshObjectTable fresh;
};

TEST_F(HandleArrayTest, CopiesCountEveryHandleAndClearDropsThem)
{
    Handle a = New<Probe>();
    Handle b = New<Probe>();
    Array<Handle> list;
    list.Add(a);
    list.Add(b);
    list.Add(a);
    EXPECT_EQ(Count(a), 3);
    {
        Array<Handle> copy(list);
        EXPECT_EQ(copy.Capacity(), 16);
        // The variable a, two elements of list and two of copy make 5; b has one of each, which
        // makes 3.
        EXPECT_EQ(Count(a), 5);
        EXPECT_EQ(Count(b), 3);
        Array<Handle>& same = copy;
        // Self-assignment must not release the elements before copying them, and the move below
        // hands them over without changing a count, so a stays at 5.
        copy = same;
        Array<Handle> moved(std::move(copy));
        EXPECT_EQ(Count(a), 5);
    }
    EXPECT_EQ(Count(a), 3);
    list.RemoveAt(0);
    EXPECT_EQ(Count(a), 2);
    EXPECT_EQ(list.At(0), b);
    list.Clear();
    EXPECT_EQ(Count(a), 1);
    EXPECT_EQ(Count(b), 1);
}

// An object whose destruction may remove the first object of a shared list.
struct Unlinker : __BaseClass__ {
    // Shared by all objects of this type, so it must point to a live list before one that unlinks
    // is destroyed.
    static inline Array<Handle>* list = nullptr;
    explicit Unlinker(bool unlinks) : unlinks(unlinks) {}
    ~Unlinker() override
    {
        // The count is checked because the destructor can run when the list has already been
        // emptied, as happens in Clear.
        if (unlinks && list->Count() > 0) {
            list->RemoveAt(0);
        }
    }
    bool unlinks;
};

TEST_F(HandleArrayTest, DestructorsReachingBackIntoTheArrayFindItConsistent)
{
    Array<Handle> list;
    Unlinker::list = &list;
    list.Add(New<Unlinker>(true));
    list.Add(New<Unlinker>(false));
    list.Add(New<Unlinker>(true));
    list.RemoveAt(0); // its destructor removes the next one
    // Three objects went in. The first is removed, its destructor takes out the second, which has
    // moved to the front, and that one unlinks nothing, so the third is left.
    EXPECT_EQ(list.Count(), 1);
    list.Clear(); // the list is already empty when the last destructor runs
    EXPECT_EQ(list.Count(), 0);
    // The table is fresh, so the three objects had the indexes 1 to 3.
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(fresh.Table().entries[i].block, nullptr);
    }
}

TEST_F(HandleArrayTest, ElementsCanLiveInAnObjectTableBlock)
{
    Handle block = NewBlockHandle(4 * sizeof(int));
    static_cast<int*>(block.Get())[2] = 7;
    // Taken now because the handle is moved into the array below.
    const int32_t index = block.Index();
    Array<int> a;
    a.AdoptStorage(std::move(block), 4);
    // Makes the first three ints of the block count as elements without writing them, so the 7
    // stored earlier is found at 2. One of the four places stays free for the next Add.
    a.SetCount(3);
    EXPECT_EQ(a.At(2), 7);
    a.Add(8);
    a.Add(9); // grows into heap storage and gives the block back
    EXPECT_EQ(fresh.Table().entries[index].block, nullptr);
    EXPECT_EQ(a.At(2), 7);
    EXPECT_EQ(a.At(4), 9);
}

TEST_F(HandleArrayTest, FixedArrayIsSizedOnce)
{
    Handle h = New<Probe>();
    HandleArray fixed;
    fixed.Resize(3);
    EXPECT_EQ(fixed.Count(), 3);
    EXPECT_TRUE(fixed.At(2).IsNull());
    fixed.At(1) = h;
    EXPECT_THROW(fixed.At(3), ProgramError);
    // One count belongs to h and one to the element at 1; the rejected access added none.
    EXPECT_EQ(Count(h), 2);
    fixed.Clear();
    EXPECT_EQ(Count(h), 1);
    EXPECT_TRUE(fixed.IsStorageEmpty());

    FixedArray<String> names;
    names.Resize(2);
    EXPECT_EQ(names.At(0).Length(), 0);
    names.At(1) = "second";
    EXPECT_EQ(names.At(1), String("second"));
}

} // namespace

/*
 * Checks a map that keeps its entries in key order whatever the order of insertion. The tests look
 * up positions and whole keys, insert duplicates, and store handles to see that they are counted.
 * Most string maps come from Sorted, which gives each key its place in the argument list as its
 * value, so a value tells when its key was inserted.
 */
#include "FreshObjectTable.h"
#include "Probe.h"

#include "framework/core/Map.h"
#include "framework/core/New.h"
#include "framework/core/String.h"

#include <gtest/gtest.h>

namespace {

Map<String, int> Sorted(std::initializer_list<const char*> keys)
{
    Map<String, int> map;
    int value = 0;
    for (const char* key : keys) {
        map.Insert(key, value++);
    }
    return map;
}

TEST(Map, LowerBound)
{
    // An empty map gives -1, not the 0 that a key before the first entry gets.
    EXPECT_EQ((Map<String, int>().LowerBound("a")), -1);
    const Map<String, int> map = Sorted({"dog", "cat", "emu", "ant"});
    struct Case {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"aardvark", 0}, {"ant", 0},  {"bee", 1}, {"cat", 1},   {"ca", 1},
        {"dog", 2},      {"doge", 3}, {"emu", 3}, {"zebra", 4},
    };
    // The order is ant, cat, dog, emu at 0 to 3. "bee" gives 1, the first entry not below it, and
    // "zebra" gives 4, the count.
    for (const Case& c : cases) {
        EXPECT_EQ(map.LowerBound(c.key), c.expected) << c.key;
    }
    for (int32_t i = 1; i < map.Count(); ++i) {
        EXPECT_LT(String::Compare(map.EntryAt(i - 1).key, map.EntryAt(i).key), 0);
    }
}

TEST(Map, KeysOrderAsSignedBytes)
{
    // 0xE9 is negative as a signed byte, so it sorts before every ASCII letter.
    const Map<String, int> map = Sorted({"b", "\xE9", "a"});
    EXPECT_EQ(map.EntryAt(0).key, String("\xE9"));
    EXPECT_EQ(map.EntryAt(1).key, String("a"));
}

TEST(Map, FindNeedsTheWholeKey)
{
    Map<String, int> map = Sorted({"stone", "wood"});
    int out = -7;
    EXPECT_FALSE(map.Find("ston", out));
    EXPECT_FALSE(map.Find("stones", out));
    // A failed search leaves the output as it was.
    EXPECT_EQ(out, -7);
    EXPECT_TRUE(map.Find("wood", out));
    EXPECT_EQ(out, 1);
    EXPECT_EQ(map.IndexOfKey("stone"), 0);
}

TEST(Map, DuplicateKeyIsAnError)
{
    Map<String, int> map;
    map.Insert("food", 1);
    EXPECT_THROW(map.Insert("food", 2), ProgramError);
    EXPECT_EQ(map.Count(), 1);
    // The refused insertion left one entry; with this flag set, an equal key is stored beside it.
    map.allowDuplicates = 1;
    map.Insert("food", 3);
    EXPECT_EQ(map.Count(), 2);
}

TEST(Map, IntegerKeysCompareSigned)
{
    Map<int32_t, const char*> creators;
    creators.Insert(5, "five");
    creators.Insert(-3, "minus three");
    creators.Insert(40, "forty");
    EXPECT_EQ(creators.EntryAt(0).key, -3);
    // 6 falls between 5 at position 1 and 40 at position 2.
    EXPECT_EQ(creators.LowerBound(6), 2);
    EXPECT_THROW(creators.EntryAt(3), ProgramError);
}

TEST(Map, HandleValuesAreCounted)
{
    FreshObjectTable fresh;
    Handle object = New<Probe>();
    {
        Map<String, Handle> map;
        map.Insert("probe", object);
        Handle found;
        EXPECT_TRUE(map.Find("probe", found));
        EXPECT_EQ(found, object);
        // The counts belong to object, the entry in the map and found.
        EXPECT_EQ(fresh.CountOf(object.Index()), 3);
        map.RemoveAt(0);
        EXPECT_EQ(fresh.CountOf(object.Index()), 2);
        map.Insert("again", object);
    }
    EXPECT_EQ(fresh.CountOf(object.Index()), 1);
}

} // namespace

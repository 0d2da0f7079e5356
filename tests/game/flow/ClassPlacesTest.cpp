// The remembered absence of a class from a list of objects, and the places
// of its objects: they hold while the list holds the very same objects, and
// any change is looked at again, an object in the entry of one that is gone too.
#include "ScreenTest.h"

#include "flow/ClassPlaces.h"
#include "framework/core/New.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace flowtest {
namespace {

class Rare : public Block {
public:
    Rare() : Block("rare") {}
};

using ClassPlacesTest = ScreenTest;

TEST_F(ClassPlacesTest, HoldsWhileTheListIsTheSameAndSeesAnObjectThatJoins)
{
    Game::ClassPlaces<Rare> places;
    Array<Handle> list;
    list.Add(New<Block>("plain"));
    list.Add(New<Block>("other"));
    EXPECT_TRUE(places.PlacesIn(list).empty());
    EXPECT_TRUE(places.PlacesIn(list).empty());

    list.Add(New<Rare>());
    EXPECT_FALSE(places.PlacesIn(list).empty());
    EXPECT_FALSE(places.PlacesIn(list).empty());

    list.RemoveAt(2);
    EXPECT_TRUE(places.PlacesIn(list).empty());
}

TEST_F(ClassPlacesTest, PlacesFollowTheListWhenItChanges)
{
    Game::ClassPlaces<Rare> places;
    Array<Handle> list;
    list.Add(New<Rare>());
    list.Add(New<Block>("plain"));
    list.Add(New<Rare>());
    const std::vector<int32_t>& taken = places.PlacesIn(list);
    EXPECT_EQ(taken, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(places.PlacesIn(list), (std::vector<int32_t>{0, 2}));

    list.RemoveAt(0);
    EXPECT_EQ(places.PlacesIn(list), (std::vector<int32_t>{1}));
    EXPECT_EQ(taken, (std::vector<int32_t>{0, 2})) << "places taken before stay as they were";
    list.InsertAt(0, New<Block>("first"));
    EXPECT_EQ(places.PlacesIn(list), (std::vector<int32_t>{2}));
}

TEST_F(ClassPlacesTest, AnObjectInTheEntryOfOneThatIsGoneIsAnotherObject)
{
    Game::ClassPlaces<Rare> places;
    Array<Handle> list;
    list.Add(New<Block>("plain"));
    const int32_t entry = list.At(0).Index();
    EXPECT_TRUE(places.PlacesIn(list).empty());

    // The plain block goes and a rare one takes its table entry and its place.
    list.At(0).Release();
    ObjectTable::Instance->cursor = entry;
    list.At(0) = New<Rare>();
    ASSERT_EQ(list.At(0).Index(), entry);
    EXPECT_FALSE(places.PlacesIn(list).empty());
}

} // namespace
} // namespace flowtest

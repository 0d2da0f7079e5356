// The remembered absence of a class from a list of objects: it holds while
// the list holds the very same objects, and any change is looked at again,
// an object in the entry of one that is gone too.
#include "ScreenTest.h"

#include "flow/ClassAbsence.h"
#include "framework/core/New.h"

#include <gtest/gtest.h>

namespace flowtest {
namespace {

class Rare : public Block {
public:
    Rare() : Block("rare") {}
};

using ClassAbsenceTest = ScreenTest;

TEST_F(ClassAbsenceTest, HoldsWhileTheListIsTheSameAndSeesAnObjectThatJoins)
{
    Game::ClassAbsence<Rare> absence;
    Array<Handle> list;
    list.Add(New<Block>("plain"));
    list.Add(New<Block>("other"));
    EXPECT_TRUE(absence.NoneIn(list));
    EXPECT_TRUE(absence.NoneIn(list));

    list.Add(New<Rare>());
    EXPECT_FALSE(absence.NoneIn(list));
    EXPECT_FALSE(absence.NoneIn(list));

    list.RemoveAt(2);
    EXPECT_TRUE(absence.NoneIn(list));
}

TEST_F(ClassAbsenceTest, AnObjectInTheEntryOfOneThatIsGoneIsAnotherObject)
{
    Game::ClassAbsence<Rare> absence;
    Array<Handle> list;
    list.Add(New<Block>("plain"));
    const int32_t entry = list.At(0).Index();
    EXPECT_TRUE(absence.NoneIn(list));

    // The plain block goes and a rare one takes its table entry and its place.
    list.At(0).Release();
    ObjectTable::Instance->cursor = entry;
    list.At(0) = New<Rare>();
    ASSERT_EQ(list.At(0).Index(), entry);
    EXPECT_FALSE(absence.NoneIn(list));
}

} // namespace
} // namespace flowtest

// Cost rows copied into a list of their own, as staged buildings keep them:
// a copy carries every value of its row but is no object of the table.
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "objects/ObjectInfo.h"

#include <gtest/gtest.h>

namespace {

Game::ObjectInfo RowOf(float time, int32_t wood)
{
    Game::ObjectInfo row;
    row.TimeCost = time;
    row.WoodCost = wood;
    return row;
}

TEST(ObjectInfoRowTest, ACopiedRowHasTheValuesButNoTableIdentity)
{
    HandleOf<Game::ObjectInfo> pooled = New<Game::ObjectInfo>();
    ASSERT_NE(pooled->ownIndex, 0);
    pooled->TimeCost = 7.5f;
    pooled->StoneCost = 3;
    pooled->PeopelsCost = 2;
    pooled->DemolitionFoodProfit = 9;
    pooled->AvailableOnLevel = 4;

    // Full at its growth step, so the insert in the middle grows the list.
    Array<Game::ObjectInfo> rows;
    rows.SetGrowBy(2);
    rows.Add(RowOf(1.0f, 10));
    rows.Add(RowOf(2.0f, 20));
    ASSERT_EQ(rows.Capacity(), 2);
    Game::ObjectInfo& copy = rows.InsertAt(1, *pooled);

    EXPECT_EQ(&copy, &rows.At(1));
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Capacity(), 4);
    EXPECT_EQ(rows.At(0).WoodCost, 10);
    EXPECT_EQ(rows.At(2).WoodCost, 20);
    EXPECT_EQ(copy.ownIndex, 0);
    EXPECT_EQ(copy.TimeCost, 7.5f);
    EXPECT_EQ(copy.StoneCost, 3);
    EXPECT_EQ(copy.PeopelsCost, 2);
    EXPECT_EQ(copy.DemolitionFoodProfit, 9);
    EXPECT_EQ(copy.AvailableOnLevel, 4);
    pooled->StoneCost = 99;
    EXPECT_EQ(copy.StoneCost, 3) << "a value of its own";

    EXPECT_THROW(rows.At(3), ProgramError);
    EXPECT_THROW(rows.At(-1), ProgramError);
}

} // namespace

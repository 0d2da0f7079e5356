/*
 * Builds the goal text table twice and checks its size and some entries, then its bounds and
 * clearing it. The second run shows that building replaces the entries and does not append to
 * them, as the count stays 126.
 */
#include "hud/GoalTextTable.h"
#include "framework/core/ProgramError.h"

#include <gtest/gtest.h>

namespace {

TEST(GoalTextTableTest, NamesEveryGoalKindAndRebuildsTheSameTable)
{
    for (int run = 0; run < 2; ++run) {
        BuildGoalTextTable();
        ASSERT_EQ(GoalTextTable::Count(), 126);
        EXPECT_EQ(GoalTextTable::At(0), String("wood goal"));
        EXPECT_EQ(GoalTextTable::At(49), String("upgrade house62 goal"));
        EXPECT_EQ(GoalTextTable::At(50), String("repair fences goal info"));
        EXPECT_EQ(GoalTextTable::At(90), String("win tic tac goal info"));
        EXPECT_EQ(GoalTextTable::At(125), String("destroy plague nests goal info"));
    }
    // Valid indexes run from 0 to 125, so these two lie just outside either end.
    EXPECT_THROW(GoalTextTable::At(-1), ProgramError);
    EXPECT_THROW(GoalTextTable::At(126), ProgramError);
    GoalTextTable::Clear();
    EXPECT_EQ(GoalTextTable::Count(), 0);
}

} // namespace

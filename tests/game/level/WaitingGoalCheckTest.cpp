// The level check's rule for goals that wait for their group: on level 1 the
// ruins take orders while "Clear the ruins" waits for the food goal. A job
// done there first would once have been lost; the goals keep it now, and the
// rule speaks only of a goal that would not.
#include "../support/LevelFixture.h"

#include "flow/Level.h"
#include "hud/GoalItem.h"
#include "tools/levelplay/LevelChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing::HasSubstr;

class WaitingGoalCheck : public leveltest::LevelFixture {};

TEST_F(WaitingGoalCheck, ReportsAWaitingGoalTakingOrdersOnlyWhereItsJobsWouldBeLost)
{
    Game::Level& level = LoadLevel(1);
    const Game::LevelInfo& row = Game::Level::CurrentRow();
    std::ostringstream kept;
    std::ostringstream lost;
    levelplay::LevelProblems keptProblems(1, kept);
    levelplay::LevelProblems lostProblems(1, lost);
    levelplay::CheckWaitingGoals(level, row, Game::GoalItem::KeepsWaitingJobs, keptProblems);
    levelplay::CheckWaitingGoals(
        level, row, [](int32_t) { return false; }, lostProblems);
    EXPECT_EQ(kept.str(), "");
    EXPECT_THAT(lost.str(), HasSubstr("waits for its group while Objects\\Buildings\\Ruins"));
}

} // namespace

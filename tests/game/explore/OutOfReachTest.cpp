// The explorer's judge of a job the level takes on an object that no settler
// can walk to: level 7's druid on the far bank while the causeway's stone,
// drift and ice still stand, once the game's own reach lets a click on him
// through, as a walk grid with a gap once did. The preacher on the near bank
// is worked in reach.
#include "../support/LevelFixture.h"

#include "tools/levelplay/ExploreJobs.h"
#include "tools/levelplay/ExploreJudge.h"
#include "tools/levelplay/TraceObserver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OutOfReachJudge : public leveltest::LevelFixture {};

TEST_F(OutOfReachJudge, AJobTakenBehindAnObstacleStillStandingIsWorkedOutOfReach)
{
    struct Case {
        const char* name;
        bool outOfReach;
    };
    for (const Case& talker :
         {Case{"Objects\\druid_5#0", true}, Case{"Objects\\Preacher#0", false}}) {
        SCOPED_TRACE(talker.name);
        Game::Level& level = LoadLevel(7);
        levelplay::TraceObserver observer;
        observer.Start(level);
        Game::GameObject* object = observer.Find(talker.name);
        ASSERT_NE(object, nullptr);
        const FloatRect area = object->TouchArea();
        const int x = static_cast<int>(area.x + area.width / 2);
        const int y = static_cast<int>(area.y + area.height / 2);
        levelplay::TakenWatch watch(level, levelplay::ClickJob(talker.name), observer, 3 * kStepMs);
        MoveTo(x, y);
        for (uint32_t step = 0; step < kStepsPerSecond; ++step) {
            // The game's own reach lets him through whatever its grid says.
            object->reachable = true;
            if (step == 1) {
                Click(x, y);
            }
            Step();
            watch.Look(level, observer, step * kStepMs);
        }
        EXPECT_TRUE(watch.Took());
        EXPECT_EQ(watch.TookOutOfReach(), talker.outOfReach);
    }
}

} // namespace

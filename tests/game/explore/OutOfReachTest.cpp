// The explorer's judge of a job the level takes on an object that no settler
// can walk to: level 7's druid on the far bank while the causeway's stone,
// drift and ice still stand, once the game's own reach lets a click on him
// through, as a walk grid with a gap once did. The preacher on the near bank
// is worked in reach, and so is what lies over a ferry that a settler holds.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "tools/levelplay/ExploreJobs.h"
#include "tools/levelplay/ExploreJudge.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/people/Human.h"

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

// Level 30's ferry over the west river, mended, held by the hall's settler on
// his way over: the game's own fill closes it while he is busy, yet the ruins
// across it are worked in reach, as he is the one who walks to them; a job
// on them waits for the boat rather than being refused by the game.
TEST_F(OutOfReachJudge, AFerryHeldByABusySettlerStillCarriesTheReach)
{
    Game::Level& level = LoadLevel(30);
    levelplay::TraceObserver observer;
    observer.Start(level);
    auto* ferry =
        dynamic_cast<Game::ShuttleStation*>(observer.Find("Objects\\ShuttleStation_revert#0"));
    Game::GameObject* ruins = observer.Find("Objects\\Buildings\\Ruins#1");
    auto* hall = Game::ObjectAs<Game::MainBuilding>(level.mainBuilding);
    ASSERT_NE(ferry, nullptr);
    ASSERT_NE(ruins, nullptr);
    ASSERT_EQ(hall->workers.Count(), 1);
    ferry->OnRepairFinished(Handle());
    EXPECT_FALSE(levelplay::OutOfSettlersReach(level, *ruins)) << "the ferry free";
    EXPECT_FALSE(levelplay::OverAHeldFerry(level, *ruins)) << "the ferry free";

    auto* settler = Game::ObjectAs<Game::Human>(hall->workers.At(0));
    settler->busy = true;
    ASSERT_TRUE(ferry->TryBoard(hall->workers.At(0)));
    ASSERT_FALSE(ruins->reachable) << "the game's own fill closes a held ferry";
    EXPECT_FALSE(levelplay::OutOfSettlersReach(level, *ruins)) << "the ferry held";
    EXPECT_TRUE(levelplay::OverAHeldFerry(level, *ruins));
}

} // namespace

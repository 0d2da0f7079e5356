// The ship endings on level 1's ground: the evacuation ship sails in, six
// settlers carry their things aboard and vanish, and the ship leaves with
// the bell; the caption follows five seconds later. Without ships the wait
// still ends.
#include "../buildings/ShipTest.h"

#include "buildings/ShipTransport.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "hud/LevelCompletedManager.h"
#include "units/people/Worker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shiptest {
namespace {

using Game::ShipTransport;

// Each test writes level 1 with LoadEnding, starts the ending and then watches two things: the
// manager's workersPending, which falls as settlers board, and its phase, which turns from 0 to 1
// when the caption comes. The shared checks expect that change about five seconds after boarding
// is over, or after the start when nobody boards.
class LevelEndingShipTest : public ShipLevel {
protected:
    // The scenario name, objects and paths are pasted as raw XML, so callers must pass well-formed
    // fragments. Both files have to be written before LoadLevel reads them.
    Game::Level& LoadEnding(const std::string& scenario, const std::string& objects,
                            const std::string& paths)
    {
        WriteLevelMetadata(1, R"(<simplefield name="EndingScenario" value=")" + scenario +
                                  R"("/><field name="LevelMap"><list name="Splines">)" + paths +
                                  "</list></field>");
        WriteLevel(1, objects);
        return LoadLevel(1);
    }

    // Every settler aboard and out of sight; the caption five seconds after
    // the ships sailed.
    void ExpectAboardThenCaption(const Game::LevelCompletedManager& end)
    {
        // Call this right after the step in which the last settler boarded, because the five
        // seconds below are counted from the moment of the call.
        for (const Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            EXPECT_FALSE(worker->outside);
            EXPECT_TRUE(worker->held) << "aboard";
        }
        EXPECT_EQ(end.phase, 0);
        // Stopping five steps early and then allowing ten more pins the caption to within five
        // steps of the five-second mark.
        Step(5 * kStepsPerSecond - 5);
        EXPECT_EQ(end.phase, 0) << "five seconds after sailing";
        EXPECT_TRUE(StepUntil(10, [&] { return end.phase == 1; }));
    }

    // Nobody boards: the wait ends on its five seconds all the same.
    void ExpectEndsWithoutShips(const char* scenario, const std::string& logged)
    {
        LoadEnding(scenario, R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)",
                   "");
        Game::LevelCompletedManager& end = StartEnding();
        // With nobody to wait for, the count is already zero, so the five seconds run from the
        // start of the ending.
        EXPECT_EQ(end.workersPending, 0);
        Step(5 * kStepsPerSecond - 5);
        EXPECT_EQ(end.phase, 0);
        EXPECT_TRUE(StepUntil(10, [&] { return end.phase == 1; })) << "the caption at five seconds";
        EXPECT_NE(Log().find(logged), std::string::npos);
    }
};

TEST_F(LevelEndingShipTest, SixSettlersBoardTheDockedShipWhichSailsAndTheCaptionFollows)
{
    // The number at the end of each path name matches the last argument of the ship's Placed call.
    // The undock path begins at (700, 150), where the docking path ends, so the ship leaves from
    // where it stopped.
    LoadEnding("ShipDock",
               R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)" +
                   Placed("evacuate_ship_ne", 1000, 150, 0),
               Path("evacuate_ship_path_0", {{860, 150}, {780, 150}, {700, 150}}) +
                   Path("evacuate_ship_path_undock_0", {{700, 150}, {800, 100}, {900, 50}}));
    ShipTransport& ship = Nth<ShipTransport>(0);
    EXPECT_FALSE(ship.sailing) << "an evacuation ship waits for the end";
    Game::LevelCompletedManager& end = StartEnding();
    EXPECT_TRUE(ship.sailing);
    // The count stays at 99 until docking sets it to 6, so a check for zero or less can't succeed
    // while the ship is still sailing in.
    EXPECT_EQ(end.workersPending, 99) << "nobody gathers before the ship docks";
    const int bells = Played("ship_bell");

    // The sailing flag is true on the way in, false at the quay and true again on the way out, so
    // the first fall to false marks the docking.
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !ship.sailing; }));
    EXPECT_EQ(Corner(ship), (IntPoint{700, 150}));
    EXPECT_EQ(Played("ship_bell"), bells + 1) << "the docking bell";
    EXPECT_EQ(end.workersPending, 6);
    EXPECT_EQ(ObjectsOf<Game::Worker>().size(), 6u) << "the hall's one and five at its door";
    ASSERT_TRUE(ship.path);
    // The third point tells the two paths apart: it is (700, 150) on the docking path and (900,
    // 50) on the undock path.
    EXPECT_EQ(ship.path->points.At(2), (IntPoint{900, 50})) << "the undock path next";

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return end.workersPending <= 0; }));
    EXPECT_TRUE(ship.sailing) << "the last one aboard sends it off";
    EXPECT_EQ(Playing("ship_bell").size(), 1u) << "the bell as it leaves";
    ExpectAboardThenCaption(end);
}

// Undocking: six settlers carry their things to the ships at the quay and
// vanish aboard; the last one aboard sends every ship off with one bell,
// and the caption comes five seconds later.
TEST_F(LevelEndingShipTest, SixSettlersBoardTheShipsAtTheQuayWhichAllSailWithOneBell)
{
    // Each ship is placed on the first point of its only path, so it starts at the quay and has no
    // docking leg.
    LoadEnding("ShipsUndock",
               R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)" +
                   Placed("evacuate_ship_ne", 700, 150, 0) +
                   Placed("evacuate_ship_ne", 150, 150, 1),
               Path("evacuate_ship_path_0", {{700, 150}, {800, 100}, {900, 50}}) +
                   Path("evacuate_ship_path_1", {{150, 150}, {100, 100}, {50, 50}}));
    const std::vector<ShipTransport*> ships = ObjectsOf<ShipTransport>();
    ASSERT_EQ(ships.size(), 2u);
    const int bells = Played("ship_bell");
    Game::LevelCompletedManager& end = StartEnding();
    // The count is six at once here, since there is no docking to wait for.
    EXPECT_EQ(end.workersPending, 6);
    EXPECT_EQ(ObjectsOf<Game::Worker>().size(), 6u);

    // This stops with one settler still ashore, the last moment at which no ship may have left. It
    // relies on the boardings falling in separate steps: a drop from 2 straight to 0 would never
    // match.
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return end.workersPending == 1; }));
    for (const ShipTransport* ship : ships) {
        EXPECT_FALSE(ship->sailing) << "waiting for the last one";
    }
    EXPECT_EQ(Played("ship_bell"), bells);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return end.workersPending <= 0; }));
    for (const ShipTransport* ship : ships) {
        EXPECT_TRUE(ship->sailing) << "every ship leaves";
    }
    EXPECT_EQ(Played("ship_bell"), bells + 1) << "one bell for all";
    ExpectAboardThenCaption(end);
}

// Two evacuation ships: each docking gathers six settlers of its own, sent
// to either ship, and counts six again; once the count is spent every
// boarding sends its ship off with the bell and the caption waits five
// seconds from the last of them.
TEST_F(LevelEndingShipTest, EachOfTwoDockingShipsGathersSixAndTheLastBoardersSendThemOff)
{
    LoadEnding("ShipDock",
               R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)" +
                   Placed("evacuate_ship_ne", 1000, 150, 0) +
                   Placed("evacuate_ship_ne", 1000, 400, 1),
               Path("evacuate_ship_path_0", {{860, 150}, {780, 150}, {700, 150}}) +
                   Path("evacuate_ship_path_undock_0", {{700, 150}, {800, 100}, {900, 50}}) +
                   Path("evacuate_ship_path_1", {{960, 400}, {900, 400}}) +
                   Path("evacuate_ship_path_undock_1", {{900, 400}, {950, 450}, {1000, 500}}));
    const std::vector<ShipTransport*> ships = ObjectsOf<ShipTransport>();
    ASSERT_EQ(ships.size(), 2u);
    // Near and far refer to the length of the docking path: ship 1 covers 60 units, from 960 to
    // 900, and ship 0 covers 160, from 860 to 700. The indexes rely on ObjectsOf listing the ships
    // in the order they were placed.
    ShipTransport& near = *ships[1];
    ShipTransport& far = *ships[0];
    Game::LevelCompletedManager& end = StartEnding();
    EXPECT_TRUE(near.sailing && far.sailing) << "both sail in";

    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !near.sailing; }));
    EXPECT_EQ(end.workersPending, 6) << "the first docking's six";
    EXPECT_TRUE(far.sailing);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !far.sailing; }));
    // The second docking sets the count to six instead of adding to it, so it reads 6 and not 12.
    EXPECT_EQ(end.workersPending, 6) << "counted anew at the second";
    const size_t gathered = ObjectsOf<Game::Worker>().size();
    EXPECT_GE(gathered, 11u) << "six more, the hall's one sent again";

    // The workers are looked up afresh on each call. An empty list would count as all aboard,
    // which the check on gathered above rules out.
    const auto allAboard = [&] {
        for (const Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            if (!worker->held) {
                return false;
            }
        }
        return true;
    };
    int lastSent = -1;
    int lateBoardings = 0;
    const int bells = Played("ship_bell");
    // The loop is written out because it has to compare the count before and after every step. The
    // sixty-second limit ends it if somebody never boards.
    for (int frame = 0; frame < 60 * kStepsPerSecond && !allAboard(); ++frame) {
        const int pending = end.workersPending;
        Step();
        // Only boardings that leave the count at zero or below are noted. The sixth boarder takes
        // it from 1 to 0, and later ones to -1, -2 and so on. Two in the same step are noted once.
        if (end.workersPending < pending && end.workersPending <= 0) {
            lastSent = frame;
            ++lateBoardings;
        }
    }
    ASSERT_TRUE(allAboard());
    EXPECT_GE(lateBoardings, 2) << "more boarders than the six counted";
    EXPECT_LE(end.workersPending, 0);
    EXPECT_TRUE(near.sailing || far.sailing) << "a boarded ship leaves";
    EXPECT_GT(Played("ship_bell"), bells) << "with the bell";
    int waited = 0;
    // The loop above ends on the step that brings the last settler aboard, so waited measures the
    // time from that boarding. The ten-second limit keeps a missing caption from hanging the test.
    while (end.phase == 0 && waited < 10 * kStepsPerSecond) {
        Step();
        ++waited;
    }
    EXPECT_EQ(end.phase, 1);
    EXPECT_NEAR(waited, 5 * kStepsPerSecond, 3)
        << "five seconds after the last boarding, frame " << lastSent;
}

// No ship means no docking to replace a waiting count, so the count has to be zero from the start
// for the ending to finish.
TEST_F(LevelEndingShipTest, ShipDockWithoutShipsIsLoggedAndTheCaptionStillComes)
{
    ExpectEndsWithoutShips("ShipDock", "no evacuation ship");
}

// This scenario logs a missing gathering target instead of a missing ship, so the two cases look
// for different text.
TEST_F(LevelEndingShipTest, ShipsUndockWithoutShipsIsLoggedAndTheCaptionStillComes)
{
    ExpectEndsWithoutShips("ShipsUndock", "no gathering target");
}

} // namespace
} // namespace shiptest

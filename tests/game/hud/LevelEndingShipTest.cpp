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

namespace shiptest {
namespace {

using Game::ShipTransport;

class LevelEndingShipTest : public ShipLevel {
protected:
    Game::Level& LoadEnding(const std::string& scenario, const std::string& objects,
                            const std::string& paths)
    {
        WriteLevelMetadata(1, R"(<simplefield name="EndingScenario" value=")" + scenario +
                                  R"("/><field name="LevelMap"><list name="Splines">)" + paths +
                                  "</list></field>");
        WriteLevel(1, objects);
        return LoadLevel(1);
    }

    Game::LevelCompletedManager& Start()
    {
        HandleOf<Game::LevelCompletedManager> end = New<Game::LevelCompletedManager>(false);
        Level().completedManager = end;
        Game::GameScreen::Add(gGame->currentScreen, end);
        end->Start();
        return *end;
    }

    // Nobody boards: the wait ends on its five seconds all the same.
    void ExpectEndsWithoutShips(const char* scenario, const std::string& logged)
    {
        LoadEnding(scenario, R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)",
                   "");
        Game::LevelCompletedManager& end = Start();
        EXPECT_EQ(end.workersPending, 0);
        Step(5 * kStepsPerSecond - 5);
        EXPECT_EQ(end.phase, 0);
        EXPECT_TRUE(StepUntil(10, [&] { return end.phase == 1; })) << "the caption at five seconds";
        EXPECT_NE(Log().find(logged), std::string::npos);
    }
};

TEST_F(LevelEndingShipTest, SixSettlersBoardTheDockedShipWhichSailsAndTheCaptionFollows)
{
    LoadEnding("ShipDock",
               R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)" +
                   Placed("evacuate_ship_ne", 1000, 150, 0),
               Path("evacuate_ship_path_0", {{860, 150}, {780, 150}, {700, 150}}) +
                   Path("evacuate_ship_path_undock_0", {{700, 150}, {800, 100}, {900, 50}}));
    ShipTransport& ship = Nth<ShipTransport>(0);
    EXPECT_FALSE(ship.sailing) << "an evacuation ship waits for the end";
    Game::LevelCompletedManager& end = Start();
    EXPECT_TRUE(ship.sailing);
    EXPECT_EQ(end.workersPending, 99) << "nobody gathers before the ship docks";
    const int bells = Played("ship_bell");

    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !ship.sailing; }));
    EXPECT_EQ(Corner(ship), (IntPoint{700, 150}));
    EXPECT_EQ(Played("ship_bell"), bells + 1) << "the docking bell";
    EXPECT_EQ(end.workersPending, 6);
    EXPECT_EQ(ObjectsOf<Game::Worker>().size(), 6u) << "the hall's one and five at its door";
    ASSERT_TRUE(ship.path);
    EXPECT_EQ(ship.path->points.At(2), (IntPoint{900, 50})) << "the undock path next";

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return end.workersPending <= 0; }));
    EXPECT_TRUE(ship.sailing) << "the last one aboard sends it off";
    EXPECT_EQ(Playing("ship_bell").size(), 1u) << "the bell as it leaves";
    for (const Game::Worker* worker : ObjectsOf<Game::Worker>()) {
        EXPECT_FALSE(worker->outside);
        EXPECT_TRUE(worker->held) << "aboard";
    }
    EXPECT_EQ(end.phase, 0);
    Step(5 * kStepsPerSecond - 5);
    EXPECT_EQ(end.phase, 0) << "five seconds after sailing";
    EXPECT_TRUE(StepUntil(10, [&] { return end.phase == 1; }));
}

TEST_F(LevelEndingShipTest, ShipDockWithoutShipsIsLoggedAndTheCaptionStillComes)
{
    ExpectEndsWithoutShips("ShipDock", "no evacuation ship");
}

TEST_F(LevelEndingShipTest, ShipsUndockWithoutShipsIsLoggedAndTheCaptionStillComes)
{
    ExpectEndsWithoutShips("ShipsUndock", "no gathering target");
}

} // namespace
} // namespace shiptest

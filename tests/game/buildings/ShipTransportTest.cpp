// Transport ships: cargo ships sailing in turn, docking, loaded by a worker
// and leaving; evacuation ships waiting; the variants.
#include "ShipTest.h"

#include "buildings/ShipTransport.h"
#include "descriptors/KindEditor.h"
#include "units/people/Worker.h"

namespace shiptest {
namespace {

using Game::ShipTransport;

// Each test loads a level with its own ships and paths, then reads the ships' state between steps.
// CargoPaths names splines by order, the link between a ship and its way, and Loaded reports a
// finished loading directly, so docking and departure can be tested without a worker.
class ShipTransportTest : public ShipLevel {
protected:
    // Each order's way in, 100 points west, and its way out, south-east.
    static std::string CargoPaths(int order, int y)
    {
        // For order 0 and y = 300 the way in ends at (600, 300), where the undock path starts, and
        // the undock path ends at (700, 400).
        const std::string n = std::to_string(order);
        return Path("cargo_ship_path_" + n, {{700, y}, {650, y}, {600, y}}) +
               Path("cargo_ship_path_undock_" + n, {{600, y}, {650, y + 50}, {700, y + 100}});
    }

    // A loading finished by a task without a unit.
    static void Loaded(ShipTransport& ship) { ship.OnLoadFinished(New<Game::Task>(Handle())); }
};

TEST_F(ShipTransportTest, CargoShipsSailInTurnSixSecondsAfterEachLoading)
{
    // The ships stand at x = 900 while their paths start at x = 700, so a ship that has not set
    // out is easily told from one that has.
    Load(Placed("cargo_ship_ne", 900, 300, 0) + Placed("cargo_ship_ne", 900, 500, 1),
         CargoPaths(0, 300) + CargoPaths(1, 500));
    Game::GoalItem& goal = Goal(ShipTransport::kLoadCargoShipGoal, 2);
    ShipTransport& first = Nth<ShipTransport>(0);
    ShipTransport& second = Nth<ShipTransport>(1);
    EXPECT_TRUE(first.sailing) << "order 0 sets out at once";
    EXPECT_FALSE(second.sailing);
    EXPECT_FALSE(first.selectable || second.selectable);

    // Play counts only grow, so each ring is checked as a difference from this value.
    const int bells = Played("ship_bell");
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !first.sailing; }));
    EXPECT_EQ(Corner(first), (IntPoint{600, 300})) << "docked";
    EXPECT_EQ(Played("ship_bell"), bells + 1);
    EXPECT_EQ(first.pathPrefix, String("cargo_ship_path_undock_"));
    // The state for loading and the choice of the next path are read one step after the ship has
    // stopped.
    Step();
    EXPECT_TRUE(first.selectable && first.acceptsTouch) << "it can be loaded";
    EXPECT_EQ(first.nextStageFade, 0.0f) << "no cargo yet";
    ASSERT_TRUE(first.path);
    EXPECT_EQ(first.path->points.At(2), (IntPoint{700, 400})) << "the undock path next";
    EXPECT_EQ(Corner(second), (IntPoint{900, 500})) << "still waiting";

    Loaded(first);
    EXPECT_EQ(goal.current, 1);
    EXPECT_EQ(first.nextStageFade, 1.0f);
    EXPECT_TRUE(first.sailing);
    EXPECT_EQ(Played("ship_bell"), bells + 2);
    // Loading the first ship marks the second as sailing at once, but startDelay still holds it in
    // place.
    EXPECT_TRUE(second.sailing);
    EXPECT_EQ(second.startDelay, ShipTransport::kNextShipDelay);

    // The first ship is off and away before the second sets out.
    int steps = 0;
    int bellsBefore = 0;
    // The limit is the second ship's delay: 352 steps of 17 ms make 5.984 s and 353 make 6.001 s,
    // just past six seconds. Refreshing bellsBefore ahead of each step leaves it at the count
    // before the last one, so the ring must belong to the arrival itself.
    while (first.sailing && steps < 353) {
        bellsBefore = Played("ship_bell");
        Step();
        ++steps;
    }
    EXPECT_FALSE(first.sailing);
    EXPECT_EQ(Corner(first), (IntPoint{700, 400})) << "at the undock path's end";
    EXPECT_EQ(Played("ship_bell"), bellsBefore + 1) << "it rings again";
    EXPECT_EQ(first.nextStageFade, 1.0f) << "the cargo stays aboard";
    // Each finished path adds another "undock_" to the prefix. The level has no spline of this
    // doubled name.
    EXPECT_EQ(first.pathPrefix, String("cargo_ship_path_undock_undock_"));
    // The delay runs out on the 353rd step; the ship moves on the next.
    Step(353 - steps);
    EXPECT_EQ(Corner(second), (IntPoint{900, 500}));
    Step();
    EXPECT_EQ(Corner(second), (IntPoint{700, 500})) << "from its path's start";
}

TEST_F(ShipTransportTest, AChainStopsAtAMissingOrder)
{
    Load(Placed("cargo_ship_ne", 900, 300, 0) + Placed("cargo_ship_ne", 900, 500, 2),
         CargoPaths(0, 300) + CargoPaths(2, 500));
    // Nth counts ships in the level, not orders: index 1 is the ship of order 2.
    ShipTransport& first = Nth<ShipTransport>(0);
    ShipTransport& third = Nth<ShipTransport>(1);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !first.sailing; }));
    Loaded(first);
    // Ten steps beyond the six seconds, so a ship that was merely delayed would have moved by now.
    Step(6 * kStepsPerSecond + 10);
    EXPECT_FALSE(third.sailing);
    EXPECT_EQ(Corner(third), (IntPoint{900, 500}));
}

TEST_F(ShipTransportTest, TheVariantSaysCargoOrEvacuationAndItsPicture)
{
    Load("", "");
    struct Case {
        int32_t variant;
        bool cargo;
        const char* pictures;
        bool mirrored;
    };
    // Only 20 to 22 give cargo ships here. Their neighbours 19 and 23, and the negative -3, give
    // an evacuation ship with the mirrored "ne" picture, the same as variant 0.
    const Case cases[] = {
        {0, false, "ne", true},  {1, false, "se", false}, {2, false, "ne", false},
        {19, false, "ne", true}, {23, false, "ne", true}, {-3, false, "ne", true},
        {20, true, "ne", true},  {21, true, "se", false}, {22, true, "ne", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const HandleOf<ShipTransport> ship =
            Made<ShipTransport, Game::ShipTransportEditor>(c.variant, 0);
        ASSERT_EQ(ship->stageImages.Count(), 1);
        const String folder = String("data\\images\\ship\\") + String(c.pictures) + "\\";
        EXPECT_TRUE(Shows(ship->stageImages.At(0), folder + "stage_2", c.mirrored));
        EXPECT_EQ(ship->cargoShip, c.cargo ? 1 : 0);
        EXPECT_EQ(ship->sailing, c.cargo) << "only a cargo ship of order 0 sets out";
        EXPECT_FALSE(ship->selectable || ship->acceptsTouch);
        EXPECT_EQ(ship->actionInfo != nullptr, c.cargo);
        EXPECT_EQ(ship->PathName(), String(c.cargo ? "cargo_ship_path_0" : "evacuate_ship_path_0"));
        EXPECT_EQ(bool(ship->cargoImage), c.cargo);
        if (c.cargo) {
            EXPECT_TRUE(Shows(ship->cargoImage, folder + "cargo", c.mirrored));
            EXPECT_EQ(ship->textKey, String("cargo ship info"));
        }
    }
}

TEST_F(ShipTransportTest, AnEvacuationShipWaitsUntouchable)
{
    Load(Placed("evacuate_ship_ne", 500, 300, 0),
         Path("evacuate_ship_path_0", {{500, 300}, {600, 300}}));
    ShipTransport& ship = Nth<ShipTransport>(0);
    Step(kStepsPerSecond);
    // The path is found, so the ship does not stay put for want of one.
    EXPECT_TRUE(ship.path);
    EXPECT_FALSE(ship.sailing);
    EXPECT_EQ(Corner(ship), (IntPoint{500, 300}));
    EXPECT_FALSE(ship.acceptsTouch || ship.selectable);
}

// The first worker of the level carries the goods aboard the docked ship.
TEST_F(ShipTransportTest, AWorkerLoadsTheDockedShipWhichThenLeaves)
{
    Load(R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)" +
             Placed("cargo_ship_ne", 1000, 150, 0),
         Path("cargo_ship_path_0", {{860, 150}, {780, 150}, {700, 150}}) +
             Path("cargo_ship_path_undock_0", {{700, 150}, {800, 100}, {900, 50}}));
    Game::GoalItem& goal = Goal(ShipTransport::kLoadCargoShipGoal, 2);
    SetStock(100, 100, 100, 100);
    ShipTransport& ship = Nth<ShipTransport>(0);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !ship.sailing; }));
    Step();
    ASSERT_TRUE(ship.reachable) << "the worker reaches the quay";
    // Changed before the click, so the loading ordered below runs with this cost.
    ship.stageRows.At(0).TimeCost = 2.0f;

    MoveTo(780, 210);
    Step();
    Click(780, 210);
    Step();
    ASSERT_EQ(WorkerJobCount(), 1) << "the click orders the loading";
    Game::Worker& worker = Nth<Game::Worker>(0);
    // Stopping at a tenth of the work catches the loading under way, when the worker is aboard and
    // the cargo is only partly faded in.
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return ship.workProgress > 0.1f; }));
    EXPECT_FALSE(worker.outside) << "aboard";
    EXPECT_FALSE(ship.selectable);
    EXPECT_NEAR(ship.nextStageFade, ship.workProgress, 1e-6f) << "the cargo shows";

    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return goal.current == 1; }));
    EXPECT_TRUE(worker.outside) << "back on the quay";
    EXPECT_TRUE(ship.sailing) << "off along the undock path";
    Step(kStepsPerSecond);
    // The undock path runs from (700, 150) towards (800, 100), so y falls while x grows.
    EXPECT_LT(ship.y, 150.0f);
    EXPECT_GT(ship.x, 700.0f);
}

} // namespace
} // namespace shiptest

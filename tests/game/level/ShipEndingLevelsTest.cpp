// The ship endings of the demo's levels 32 and 33 on the built content: the
// evacuation ships wait out of sight on every screen width, sail in a short
// way to docks near the hall, take the settlers aboard and leave out of
// sight again, and the result window opens soon after the win.
#include "../support/LevelFixture.h"

#include "buildings/ShipTransport.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "hud/LevelCompletedManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the widest screen shows of the level above the bottom bar.
constexpr float kSeenLeft = -171.0f;
constexpr float kSeenRight = 1024.0f + 171.0f;
constexpr float kSeenBottom = 742.0f;
// Longest wait from the win to the result window: the ways in and the walk
// aboard come on top of the six settlers leaving the hall one a second and
// the seven seconds from the ships' leaving to the window.
constexpr float kMostWaitSeconds = 21.0f;

class ShipEndingLevelsTest : public leveltest::LevelFixture {
protected:
    // The ship's picture within its 160 by 120 frame, from the mast's top to
    // the shadow under the hull: wholly in sight, or wholly out of it.
    static bool InSight(const Game::ShipTransport& ship)
    {
        return ship.x + 14.0f >= kSeenLeft && ship.x + 156.0f <= kSeenRight &&
               ship.y + 4.0f >= 0.0f && ship.y + 116.0f <= kSeenBottom;
    }
    static bool OutOfSight(const Game::ShipTransport& ship)
    {
        return ship.x + 156.0f <= kSeenLeft || ship.x + 14.0f >= kSeenRight ||
               ship.y + 116.0f <= 0.0f || ship.y + 4.0f >= kSeenBottom;
    }
};

TEST_F(ShipEndingLevelsTest, TheShipsComeUpFromOutOfSightAndTheWindowOpensSoon)
{
    struct Case {
        int32_t level;
        size_t ships;
    };
    for (const Case& c : {Case{32, 1}, Case{33, 2}}) {
        LoadLevel(c.level);
        // Each level's ending from the same draws, whatever the one before drew.
        ObjectTable::Instance->randomState = 1;
        Step();
        const std::vector<Game::ShipTransport*> ships = ObjectsOf<Game::ShipTransport>();
        std::vector<Game::ShipTransport*> evacuation;
        for (Game::ShipTransport* ship : ships) {
            if (ship->cargoShip == 0) {
                evacuation.push_back(ship);
                EXPECT_TRUE(OutOfSight(*ship)) << c.level << " waits unseen";
            }
        }
        ASSERT_EQ(evacuation.size(), c.ships) << c.level;

        Game::LevelCompletedManager& end = StartEnding();
        int steps = 0;
        bool docked = false;
        while (end.phase < 2 && steps < 40 * kStepsPerSecond) {
            Step();
            ++steps;
            for (const Game::ShipTransport* ship : evacuation) {
                docked = docked || (!ship->sailing && InSight(*ship));
            }
        }
        const float seconds = static_cast<float>(steps) * kDt;
        EXPECT_EQ(end.phase, 2) << c.level;
        EXPECT_TRUE(docked) << c.level << ": a ship lies in sight at its dock";
        EXPECT_LE(end.workersPending, 0) << c.level << ": everybody aboard";
        EXPECT_LE(seconds, kMostWaitSeconds) << c.level;
        for (const Game::ShipTransport* ship : evacuation) {
            EXPECT_TRUE(OutOfSight(*ship)) << c.level << " gone again";
        }
    }
}

} // namespace

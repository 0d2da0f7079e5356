// The last level's end: the gate of the road home opens where the player
// sees it, and the settlers walk into it.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "hud/LevelCompletedManager.h"
#include "npcs/EndingGate.h"
#include "objects/Animation.h"
#include "units/people/Worker.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class RoadHomeGateTest : public leveltest::LevelFixture {};

// Level 40 is won as the statue stands whole: its raiser waits by the
// column. The gate's wings swing through their pictures for more than a
// second and stand open before the result window opens; the raiser then
// walks into the gateway, between the posts and under the lintel, while
// the window stands.
TEST_F(RoadHomeGateTest, TheGateSwingsOpenBeforeTheWindowAndTheSettlersGatherInTheGateway)
{
    LoadLevel(40);
    const auto& hall = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    auto& raiser = *Game::ObjectAs<Game::Worker>(hall.workers.At(0));
    raiser.SetPosition({805.0f, 210.0f});
    raiser.outside = true;
    const Game::EndingGate& gate = *ObjectsOf<Game::EndingGate>().at(0);
    const Game::Animation& swing = *gate.gateAnimation;
    const int32_t open = swing.sprite->FrameCount() - 1;

    const Game::LevelCompletedManager& end = StartEnding();
    std::set<int32_t> frames;
    int openedAfter = -1;
    for (int steps = 1; end.phase < 2 && steps < 10 * kStepsPerSecond; ++steps) {
        Step();
        frames.insert(swing.frame);
        if (swing.frame == open && openedAfter < 0) {
            openedAfter = steps;
        }
    }
    ASSERT_EQ(end.phase, 2) << "the result window opened";
    EXPECT_GE(frames.size(), 10u) << "the wings swing through their pictures";
    EXPECT_GT(openedAfter, kStepsPerSecond) << "for more than a second";
    EXPECT_EQ(swing.frame, open) << "open before the window";

    EXPECT_TRUE(StepUntil(8 * kStepsPerSecond,
                          [&] {
                              return raiser.x > gate.x + 24.0f && raiser.x < gate.x + 104.0f &&
                                     raiser.y > gate.y + 90.0f && raiser.y < gate.y + 118.0f;
                          }))
        << "at " << raiser.x << ", " << raiser.y;
}

} // namespace

// A placed effect that joins the screen itself: it stays while it plays,
// even before its first particle is born, and leaves once stopped and empty.
#include "../objects/MapObjectLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/GameScreen.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

class ParticlesObjectTest : public MapObjectLevel {
protected:
    bool OnScreen(const Handle& effect)
    {
        const Game::GameScreen& screen = *Game::ObjectAs<Game::GameScreen>(gGame->currentScreen);
        for (const Handle& object : screen.objects) {
            if (object == effect) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ParticlesObjectTest, ASlowEffectStaysUntilStoppedAndPlayedOut)
{
    // Ten sparks a second: the first frames have none alive yet.
    const HandleOf<Game::ParticlesObject> sparks(Game::NewParticlesObject(
        String("data\\particles\\bonus_work_buildings.pyro"), nullptr, true));
    sparks->Start(0.0f);
    Step(3);
    EXPECT_TRUE(sparks->playing);
    EXPECT_TRUE(OnScreen(sparks)) << "not yet emitting is not done";
    Step(60);
    EXPECT_TRUE(OnScreen(sparks));
    sparks->Stop();
    Step(5);
    EXPECT_TRUE(OnScreen(sparks)) << "the live sparks play out";
    Step(150);
    EXPECT_FALSE(OnScreen(sparks));
}

} // namespace
} // namespace mapobjecttest

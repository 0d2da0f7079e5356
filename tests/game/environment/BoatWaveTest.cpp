// The boat wake: its strength and loop clock, and its ripples read back from
// the frame under a ship's own transform.
#include "../objects/MapObjectLevel.h"

#include "environment/BoatWave.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

using leveltest::Near;
using leveltest::Pixel;

// Drawn by a ship of its own, as the wake's owners do.
class WakeOwner : public Game::GameObject {
public:
    void Draw(Renderer* renderer) override { wave->Draw(renderer); }

    HandleOf<Game::BoatWave> wave = New<Game::BoatWave>();
};

class BoatWaveTest : public MapObjectLevel {};

TEST_F(BoatWaveTest, StrengthFollowsTheMovingFlagAndTheLoopRestartsOnceStill)
{
    HandleOf<Game::BoatWave> held = New<Game::BoatWave>();
    Game::BoatWave& wave = *held;
    EXPECT_EQ(wave.w, 50.0f);
    wave.Update(0.5f);
    EXPECT_EQ(wave.phase, 0.0f) << "still: the loop holds at its start";
    wave.moving = true;
    wave.Update(0.5f);
    EXPECT_FLOAT_EQ(wave.intensity, 0.5f);
    EXPECT_FLOAT_EQ(wave.phase, 0.25f);
    wave.Update(1.0f);
    EXPECT_FLOAT_EQ(wave.intensity, 1.0f);
    wave.moving = false;
    wave.Update(0.75f);
    EXPECT_FLOAT_EQ(wave.intensity, 0.25f);
    EXPECT_FLOAT_EQ(wave.phase, 1.125f) << "the loop runs on while the wake fades";
    wave.Update(0.5f);
    EXPECT_EQ(wave.intensity, 0.0f);
    EXPECT_EQ(wave.phase, 0.0f);
}

TEST_F(BoatWaveTest, RipplesShowAtMidLoopByTheStrengthAndNotBeforeTheLoop)
{
    HandleOf<WakeOwner> owner = New<WakeOwner>();
    Game::GameScreen::Add(gGame->currentLevel, owner);
    Game::BoatWave& wave = *owner->wave;
    wave.SetPosition({500.0f, 400.0f});
    Step();
    // The right-hand ripple at mid-loop (pivot (537.5, 400), drift 0.5, scale
    // 0.875, turned by -0.25) has its crest about (546, 388).
    const auto changed = [](const platform::PixelImage& a, const platform::PixelImage& b) {
        int count = 0;
        for (int y = 378; y < 398; ++y) {
            for (int x = 534; x < 558; ++x) {
                count += Near(Pixel(a, x, y), Pixel(b, x, y), 20) ? 0 : 1;
            }
        }
        return count;
    };
    wave.phase = 0.5f;
    wave.intensity = 0.0f;
    const platform::PixelImage still = DrawFrame();
    wave.intensity = 1.0f;
    EXPECT_GT(changed(still, DrawFrame()), 10) << "an opaque ripple at mid-loop";
    wave.phase = -0.1f;
    EXPECT_EQ(changed(still, DrawFrame()), 0) << "nothing before the loop";
}

} // namespace
} // namespace mapobjecttest

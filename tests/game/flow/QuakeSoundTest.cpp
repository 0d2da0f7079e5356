// Where the earthquake takes its shake time from when its sound exists.
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/GameSoundTest.h"
#include "framework/media/Resources.h"

namespace {

class QuakeSoundTest : public GameSoundTest {
protected:
    void SetUp() override
    {
        GameSoundTest::SetUp();
        CreateGame();
    }
    // Takes down in reverse: the game first, then the cached resources, then the sound fixture
    // under them.
    void TearDown() override
    {
        DestructGame();
        ReleaseGameBlock();
        Resources::Clear();
        GameSoundTest::TearDown();
    }

    // The "earthquake" sound, ms long; the shake time StartEarthquake(3) takes.
    float ShakeTimeWithSound(uint32_t ms)
    {
        PutTone("data/quake.wav", ms, 8000);
        Start("[earthquake]\nname=data/quake.wav\n");
        Handle screen = New<Game::GameScreen>();
        // The casts are unchecked; they hold because the handle was made as a GameScreen just
        // above.
        auto* base = static_cast<Game::GameScreen*>(static_cast<__BaseClass__*>(screen.Get()));
        // The 3 seconds are only the time asked for. The timer returned below tells whether the
        // sound's length replaced them.
        base->StartEarthquake(3.0f);
        EXPECT_TRUE(base->quakeActive);
        return base->quakeTimer;
    }

    // One playing instance is enough for true; no instances at all give false.
    bool Playing() const
    {
        bool playing = false;
        for (const EngineRef<SoundInstance>& instance : manager->Instances()) {
            playing = playing || instance->IsPlaying();
        }
        return playing;
    }
};

TEST_F(QuakeSoundTest, ASoundOfAnyOtherLengthPlaysAndSetsTheTime)
{
    EXPECT_FLOAT_EQ(ShakeTimeWithSound(600), 0.6f);
    EXPECT_TRUE(Playing());
}

TEST_F(QuakeSoundTest, ASoundOfExactlyOneSecondStaysSilentAndTheGivenTimeHolds)
{
    // Compared exactly, because the argument must come through unchanged and not be worked out
    // from the sound.
    EXPECT_EQ(ShakeTimeWithSound(1000), 3.0f);
    EXPECT_FALSE(Playing());
}

} // namespace

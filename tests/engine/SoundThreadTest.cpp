#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SoundEngineTest.h"
#include "engine/sound/SoundList.h"

namespace {

class SoundThread : public SoundEngineTest {
protected:
    // Waits (in real time) until the sound thread has run the update for the
    // clock's present time.
    static bool WaitForThreadUpdate()
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                SoundLock lock;
                if (sndState().lastUpdate == platform::TickCount()) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

// Nothing but the sound thread refills the stream here.
TEST_F(SoundThread, KeepsAStreamPlayingAndStopsItAtItsEnd)
{
    EngineSound* music = sndLoad(PutTone("data/theme.wav", 1000, 8000).c_str(), kSndGroupMusic);
    sndPlay(music, 0);
    for (int step = 1; step <= 10; ++step) {
        auto mix = Step(100, false);
        ASSERT_TRUE(WaitForThreadUpdate()) << step;
        EXPECT_NEAR(Rms(mix, 0), SineRms(8000, 0), 60) << step;
        EXPECT_EQ(sndIsPlaying(music), step < 10) << step;
    }
}

// The main thread adds, grows, plays, pauses and empties entries of the list
// while the thread walks it; the end comes with streams still playing.
TEST_F(SoundThread, ListChangesWhileTheThreadWalksIt)
{
    std::string effect = PutTone("data/click.wav", 50, 4000);
    std::string music = PutTone("data/theme.wav", 700, 4000);
    std::vector<EngineSound*> kept;
    for (int round = 0; round < 800; ++round) {
        EngineSound* copy = sndLoad(effect.c_str(), kSndGroupEffects);
        kept.push_back(copy);
        if (round % 7 == 0) {
            EngineSound* stream = sndLoad(music.c_str(), kSndGroupMusic);
            sndPlay(stream, round % 2);
            if (round % 3 == 0) {
                sndRelease(stream);
            }
        }
        if (round % 50 == 0) {
            sndPauseAll(false);
            sndPauseAll(true);
        }
        if (round % 8 == 0) {
            sndRelease(kept[static_cast<size_t>(round / 2)]);
        }
        Step(10, round % 5 == 0);
    }
    SoundLock lock;
    EXPECT_GT(SoundList::Instance().Capacity(), SoundList::kInitialCapacity);
}

} // namespace

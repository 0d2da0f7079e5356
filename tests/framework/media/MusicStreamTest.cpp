/*
 * Checks that a MusicStream pauses, resumes, stops, loops and follows the music volume, by
 * measuring how loud the mix is. The theme has a quiet second and then a loud one, so the level
 * tells the position. Time moves only when a test calls Step, directly or through ExpectLevel, so
 * the checks depend on how many steps came before.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameSoundTest.h"
#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "framework/media/MusicStream.h"

using namespace soundfiles;

namespace {

class MusicStreamTest : public GameSoundTest {
protected:
    static constexpr double kFirst = 4000;
    static constexpr double kSecond = 12000;

    // One second at each level, so the mix tells where the music is.
    std::string PutTheme()
    {
        return Put("data/music/theme.wav",
                   Wav(Pcm16(1, kRate),
                       Tone(1, kRate, kRate, 441, kFirst) + Tone(1, kRate, kRate, 441, kSecond)));
    }

    // Each step mixes another 100 ms, so a check also moves the music on: 5 steps use up half a
    // second.
    void ExpectLevel(int steps, double peak, int32_t attenuation = 0)
    {
        for (int step = 0; step < steps; ++step) {
            EXPECT_NEAR(Rms(Step(100), 0), SineRms(peak, attenuation), 40) << peak << " " << step;
        }
    }
};

TEST_F(MusicStreamTest, PausesAndResumesWhereItWasStopsAndLoops)
{
    Start();
    ResourceRef<MusicStream> music(new MusicStream(PutTheme().c_str()));
    music->SetPaused(true); // not playing: nothing
    EXPECT_FALSE(sndIsPlaying(music->sound));
    music->Play();
    ExpectLevel(5, kFirst);

    music->SetPaused(true);
    EXPECT_FALSE(sndIsPlaying(music->sound));
    // A whole second goes by in the pause. If the music ran on unheard, the next check would meet
    // the second level.
    EXPECT_EQ(Rms(Step(1000), 0), 0.0);
    music->SetPaused(false);
    music->SetPaused(false); // playing: nothing, it goes on
    EXPECT_TRUE(sndIsPlaying(music->sound));
    // These 5 steps and the 5 before the pause make up the first second, so the level changes
    // right after them.
    ExpectLevel(5, kFirst);
    ExpectLevel(3, kSecond);

    music->Stop();
    EXPECT_FALSE(sndIsPlaying(music->sound));
    EXPECT_EQ(Rms(Step(100), 0), 0.0);
    music->Play();
    // Play after Stop begins at the start again. 20 steps cover the two seconds of the file, and
    // the 2 after them hear it loop.
    ExpectLevel(10, kFirst);
    ExpectLevel(10, kSecond);
    ExpectLevel(2, kFirst);
    EXPECT_TRUE(sndIsPlaying(music->sound));
}

// Something else (a fade) changed the music group; starting a stream brings
// it back to the player's music volume.
TEST_F(MusicStreamTest, PlayBringsTheMusicGroupToTheMusicVolume)
{
    Start();
    ResourceRef<MusicStream> music(new MusicStream(PutTheme().c_str()));
    manager->SetMusicVolume(0.5f);
    sndSetGroupVolume(1.0f, kSndGroupMusic);
    music->Play();
    {
        SoundLock lock;
        EXPECT_EQ(sndState().groupVolumes[kSndGroupMusic], 0.5f);
    }
    ExpectLevel(3, kFirst, -512);
}

TEST_F(MusicStreamTest, MusicThatGivesNoSoundIsASilentStreamNotedInTheLog)
{
    WriteWork("game.ini", "[main]\nlog=1\n");
    StartEngine();
    LogSetEnabled(true);
    Start();
    // A stream that loads properly, for comparison: its name must not turn up in the log.
    ResourceRef<MusicStream> theme(new MusicStream(PutTheme().c_str()));
    for (const char* path : {"data/music/missing.ogg", "no_such_music"}) {
        ResourceRef<MusicStream> music(new MusicStream(path));
        music->Play();
        music->SetPaused(false);
        EXPECT_FALSE(sndIsPlaying(music->sound)) << path;
        EXPECT_EQ(Rms(Step(100), 0), 0.0) << path;
    }
    LogClose();
    std::string log = temp.Read(Native(appGetTempFolder()) / "gerr.log");
    EXPECT_NE(log.find("\"data/music/missing.ogg\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"no_such_music\""), std::string::npos) << log;
    EXPECT_EQ(log.find("theme.wav"), std::string::npos) << log;
}

} // namespace

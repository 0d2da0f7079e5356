/*
 * Tests the sound engine from its level curves and sound list up to the mixed output. Most tests
 * write tones as files, load and play them, then advance time with Step and compare the RMS of the
 * returned mix with that of a sine at the expected attenuation. Flags and voice fields show what
 * the engine believes, while sndIsPlaying shows whether something really sounds, and several tests
 * rest on the two differing. Further tests cover lost or absent devices, damaged files, the log
 * and sounds read from a resource pack.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SoundEngineTest.h"
#include "ZipFixture.h"
#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/files/DecodedFiles.h"
#include "engine/files/cFileManager.h"
#include "engine/sound/SoundLevels.h"
#include "engine/sound/SoundList.h"
#include "platform/sound/SoundBuffer.h"

using namespace soundfiles;

namespace {

// The rows fit a level that runs from minVolume to maxVolume with the volume and is then
// multiplied by the group. A group of 0.5 at full volume thus gives the same -512 as volume 0.5 in
// a full group.
TEST(SoundLevels, VolumeCurve)
{
    struct Case {
        float volume, minVolume, maxVolume, group;
        int32_t attenuation;
    };
    // The last two rows leave the range 0 to 1 and are held to its ends: 2 + 0.5 * (1 - 2) = 1.5
    // gives 0, and -3 + 0.5 * (1 + 3) = -1 gives -10000.
    const Case cases[] = {
        {1, 0, 1, 1, 0},          {0, 0, 1, 1, -10000},      {0.5f, 0, 1, 1, -512},
        {0.25f, 0, 1, 1, -1093},  {1, 0, 1, 0.5f, -512},     {1, 0, 1, 0, -10000},
        {1, 0.2f, 0.6f, 1, -374}, {0, 0.2f, 0.6f, 1, -1300}, {0.5f, 2, 1, 1, 0},
        {0.5f, -3, 1, 1, -10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sndVolumeToAttenuation(c.volume, c.minVolume, c.maxVolume, c.group),
                  c.attenuation)
            << c.volume << " in [" << c.minVolume << ", " << c.maxVolume << "] group " << c.group;
    }
}

// The curve is the same on both sides but for the sign. A pan beyond 1 or -1 counts as that end,
// and NaN counts as the centre.
TEST(SoundLevels, PanCurve)
{
    const std::pair<float, int32_t> cases[] = {{1, 10000},    {-1, -10000},  {0, 0},
                                               {0.5f, 512},   {-0.5f, -512}, {0.25f, 208},
                                               {1.5f, 10000}, {-2, -10000},  {NAN, 0}};
    for (auto [pan, balance] : cases) {
        EXPECT_EQ(sndPanToBalance(pan), balance) << pan;
    }
}

TEST(SoundListTest, FillsFreedEntriesFirstAndGrowsByHalf)
{
    SoundList list;
    std::vector<EngineSound*> sounds;
    for (int i = 0; i < 601; ++i) {
        sounds.push_back(new EngineSound(1));
        EXPECT_EQ(list.Add(sounds.back()), i);
    }
    // 900 is 600 and half of it again: the 601st sound no longer fits in 600 entries.
    EXPECT_EQ(list.Capacity(), 900);
    EXPECT_EQ(list.At(599), sounds[599]);
    // Remove takes the sound out of the list without deleting it, so the test deletes it itself. A
    // second Remove of the same sound finds nothing and returns false.
    EXPECT_TRUE(list.Remove(sounds[5]));
    EXPECT_FALSE(list.Remove(sounds[5]));
    EXPECT_FALSE(list.Contains(sounds[5]));
    delete sounds[5];
    // The freed entry still counts, which keeps the indices of the later sounds unchanged. The
    // next Add reuses index 5, and only the one after it goes to the end.
    EXPECT_EQ(list.Count(), 601);
    EXPECT_EQ(list.Add(new EngineSound(1)), 5);
    EXPECT_EQ(list.Add(new EngineSound(1)), 601);
}

class SoundSystem : public SoundEngineTest {};

TEST_F(SoundSystem, EffectsUpToOneMebibyteAreStaticAndTheRestStream)
{
    struct Case {
        uint32_t bytes;
        int group;
        bool streams;
    };
    // The first two rows stand on either side of the limit, 1024 * 1024 bytes. The third shows
    // that music streams whatever its size.
    const Case cases[] = {
        {1048576, kSndGroupEffects, false},
        {1048577, kSndGroupEffects, true},
        {4000, kSndGroupMusic, true},
    };
    for (const Case& c : cases) {
        std::string name = Put("data/s" + std::to_string(c.bytes) + ".wav",
                               Wav(Pcm16(1, kRate), Pattern(c.bytes)));
        EngineSound* sound = sndLoad(name.c_str(), c.group);
        ASSERT_NE(sound, nullptr);
        SoundLock lock;
        SoundVoice& voice = sound->voices[0];
        EXPECT_EQ(voice.reader != nullptr, c.streams) << c.bytes;
        ASSERT_NE(voice.buffer, nullptr);
        // A streamed voice has a ring of 128 KiB however long its file is, while a static one has
        // a buffer of just its data.
        EXPECT_EQ(voice.bufferBytes, c.streams ? 131072u : c.bytes) << c.bytes;
        // Mono 16-bit sound at 44,100 Hz takes 88,200 bytes a second, so the length follows from
        // the file's data and not from the ring.
        EXPECT_FLOAT_EQ(sndGetDuration(sound), c.bytes / 88200.0f) << c.bytes;
    }
}

// Kept decoded files: a static sound loaded again takes the bytes its file
// gave before while the file keeps its identity, size and time, and is
// decoded anew once the file's time moves on.
TEST_F(SoundSystem, AKeptSoundIsDecodedAgainOnlyOnceItsFileChanged)
{
    // Times well past, so that the file counts as settled.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10);
    // Loads the sound and returns a copy of the bytes in its buffer, so that the checks compare
    // what would be played and not what the file holds.
    const auto loaded = [] {
        EngineSound* sound = sndLoad("data/kept.wav", kSndGroupEffects);
        std::vector<uint8_t> bytes;
        SoundLock lock;
        SoundVoice& voice = sound->voices[0];
        void* part = nullptr;
        uint32_t count = 0;
        EXPECT_EQ(voice.buffer->Lock(0, voice.bufferBytes, &part, &count, nullptr, nullptr, 0),
                  platform::kSoundOk);
        bytes.assign(static_cast<uint8_t*>(part), static_cast<uint8_t*>(part) + count);
        // The count of 0 tells the buffer that nothing was written: the lock served for reading.
        voice.buffer->Unlock(part, 0, nullptr, 0);
        EXPECT_FLOAT_EQ(static_cast<float>(voice.duration), 4000 / 88200.0f);
        return bytes;
    };
    std::string first = Pattern(4000);
    // The same bytes in reverse order: the size stays equal, so the file's time alone can give the
    // change away.
    std::string second = first;
    std::reverse(second.begin(), second.end());
    decodedfiles::Keep(true);
    const std::filesystem::path file = WriteWork("data/kept.wav", Wav(Pcm16(1, kRate), first));
    std::filesystem::last_write_time(file, past);
    const std::vector<uint8_t> decoded = loaded();
    EXPECT_EQ(decoded, std::vector<uint8_t>(first.begin(), first.end()));

    WriteWork("data/kept.wav", Wav(Pcm16(1, kRate), second));
    // Writing the file moved its time on, so it is set back to hide the change.
    std::filesystem::last_write_time(file, past);
    EXPECT_EQ(loaded(), decoded) << "the same identity, size and time: kept";
    // Five seconds later than before, yet still five seconds in the past, so the file goes on
    // counting as settled.
    std::filesystem::last_write_time(file, past + std::chrono::seconds(5));
    EXPECT_EQ(loaded(), std::vector<uint8_t>(second.begin(), second.end()));
    // The setting outlives this test's sounds, so it is switched off again for the tests that
    // follow.
    decodedfiles::Keep(false);
}

// Two seconds of tone stream through the 128 KiB ring at full level, then
// the stream stops at the first update after its end.
TEST_F(SoundSystem, StreamPlaysItsWholeDataThenStopsByItself)
{
    // Two seconds are 176,400 bytes, more than the ring's 131,072, so the later steps sound right
    // only if the ring was refilled on the way.
    std::string name = PutTone("data/music/theme.wav", 2000, 10000);
    EngineSound* music = sndLoad(name.c_str(), kSndGroupMusic);
    sndPlay(music, 0);
    ASSERT_TRUE(sndIsPlaying(music));
    EXPECT_TRUE(Flags(music) & kSndStreaming);
    for (int step = 1; step <= 20; ++step) {
        auto mix = Step(100);
        EXPECT_NEAR(Rms(mix, 0), SineRms(10000, 0), 60) << step;
        EXPECT_NEAR(Rms(mix, 1), SineRms(10000, 0), 60) << step;
        EXPECT_EQ(sndIsPlaying(music), step < 20) << step;
    }
    // For a stream the engine notices the end itself and clears both flags. An effect that ends by
    // itself keeps kSndPlaying, as the pause test shows.
    EXPECT_EQ(Flags(music) & (kSndPlaying | kSndStreaming), 0u);
    EXPECT_EQ(Rms(Step(100), 0), 0.0);
}

// The voices differ in level, so the mix tells which one plays; each one
// ends exactly on an update, where the chooser picks the next.
TEST_F(SoundSystem, LoopedListOfThreeVoicesMovesToAChosenVoiceAtEachEnd)
{
    // Multiples of the 100 ms step, so that a voice's end falls exactly on an update and the
    // countdown below reaches 0 instead of wrapping round.
    const uint32_t lengths[] = {300, 400, 500};
    const double peaks[] = {3000, 7000, 12000};
    Put("data/sound.ini", "[list]\nmode=1\nloop=1\nname0=a\nname1=b\nname2=c\n"
                          "[a]\nname=data/a.wav\n[b]\nname=data/b.wav\n[c]\nname=data/c.wav\n");
    for (int i = 0; i < 3; ++i) {
        PutTone(std::string("data/") + static_cast<char>('a' + i) + ".wav", lengths[i], peaks[i]);
    }
    sndLoadScript("data\\sound.ini");
    EngineSound* list = sndLoad("list", kSndGroupMusic);
    ASSERT_NE(list, nullptr);
    // -1 leaves the looping as the script set it, here loop=1; 0 and 1 would choose it anew.
    sndPlay(list, -1);

    uint32_t chooser = 0;
    int voice = 0;
    {
        // Read after sndPlay, when the first voice is settled, so that the test's own copy of the
        // chooser starts in step with the engine's.
        SoundLock lock;
        chooser = sndState().chooserState;
        voice = list->CurrentIndex();
    }
    std::vector<int> expected;
    std::vector<int> heard;
    int ends = 0;
    uint32_t left = lengths[voice];
    for (int step = 0; step < 40; ++step) {
        // Noted before the step, because a voice chosen at the end of a step is first heard in the
        // next one.
        expected.push_back(voice);
        auto mix = Step(100);
        double rms = Rms(mix, 0);
        // Ends up as the voice whose level lies nearest to the measured one, not the one with the
        // highest level.
        int loudest = 0;
        for (int v = 1; v < 3; ++v) {
            if (std::abs(rms - SineRms(peaks[v], 0)) < std::abs(rms - SineRms(peaks[loudest], 0))) {
                loudest = v;
            }
        }
        heard.push_back(loudest);
        left -= 100;
        if (left == 0) {
            // The engine's chooser worked out again: a linear congruential step, then 15 bits of
            // the state scaled to 0..2. A value of 10922 gives 32766 >> 15 = 0, 10923 gives 1, and
            // the highest, 32767, gives 98301 >> 15 = 2. The same voice may come up twice running.
            chooser = chooser * 214013u + 2531011u;
            voice = static_cast<int>(((chooser >> 16 & 0x7FFF) * 3) >> 15);
            left = lengths[voice];
            ++ends;
        }
        // Holds across the ends too: the list counts as playing while it moves from one voice to
        // the next.
        ASSERT_TRUE(sndIsPlaying(list)) << step;
    }
    EXPECT_EQ(heard, expected);
    SoundLock lock;
    EXPECT_EQ(sndState().chooserState, chooser);
    EXPECT_EQ(list->CurrentIndex(), voice);
    // 40 steps make 4000 ms, and even if the longest voice of 500 ms came up each time, that would
    // be 8 ends.
    EXPECT_GE(ends, 8);
}

// A script sound with full pan depth, at half volume and half right: each
// channel comes out at the level the curves give.
TEST_F(SoundSystem, MixedToneHasTheLevelAndPanOfTheCurves)
{
    Put("data/sound.ini", "[tone]\nname=data/tone.wav\npan=1\nloop=1\n");
    PutTone("data/tone.wav", 1000, 16000);
    sndLoadScript("data\\sound.ini");
    EngineSound* tone = sndLoad("tone", kSndGroupEffects);
    sndSetVolume(tone, 0.5f);
    sndSetPan(tone, 0.5f);
    sndPlay(tone, -1);
    auto mix = Step(1000);
    // Both channels carry the volume's -512. Half right takes another 512 from the left one and
    // nothing from the right.
    EXPECT_NEAR(Rms(mix, 0), SineRms(16000, -512 - 512), 30);
    EXPECT_NEAR(Rms(mix, 1), SineRms(16000, -512), 30);

    // A group volume above 1 counts as 1. Taken as 1.5 it would lift the level to 0.75, and the
    // left channel would come out louder than -512.
    sndSetGroupVolume(1.5f, kSndGroupEffects);
    sndSetPan(tone, -1.0f);
    mix = Step(1000);
    EXPECT_NEAR(Rms(mix, 0), SineRms(16000, -512), 30);
    EXPECT_EQ(Rms(mix, 1), 0.0);

    sndSetGroupVolume(0.5f, kSndGroupEffects);
    int32_t volume = 1;
    {
        SoundLock lock;
        tone->voices[0].buffer->GetVolume(&volume);
    }
    // Volume 0.5 times group 0.5 is 0.25, which the curve maps to -1093. It reaches the buffer of
    // the playing sound at once, without an update in between.
    EXPECT_EQ(volume, -1093);
    // Neither the music group nor group 7 may touch an effect, so the level stays as it was.
    sndSetGroupVolume(0.0f, kSndGroupMusic);
    sndSetGroupVolume(1.0f, 7);
    mix = Step(1000);
    EXPECT_NEAR(Rms(mix, 0), SineRms(16000, -1093), 30);
}

TEST_F(SoundSystem, OnceSoundIsItselfUnlessPlayingAndIsNeverAutoDeleted)
{
    Put("data/sound.ini", "[bell]\nname=data/bell.wav\nonce=1\n[tick]\nname=data/tick.wav\n");
    PutTone("data/bell.wav", 200, 8000);
    PutTone("data/tick.wav", 200, 8000);
    sndLoadScript("data\\sound.ini");

    EngineSound* bell = sndLoad("bell", kSndGroupEffects);
    ASSERT_NE(bell, nullptr);
    // The name is matched without regard to case, and a sound with once=1 is handed out itself
    // instead of a copy.
    EXPECT_EQ(sndLoad("BELL", kSndGroupEffects), bell);
    sndPlay(bell, -1);
    // While it plays there is nothing to hand out. It is available again after its 200 ms have run
    // out.
    EXPECT_EQ(sndLoad("bell", kSndGroupEffects), nullptr);
    Step(300);
    EXPECT_FALSE(sndIsPlaying(bell));
    EXPECT_EQ(sndLoad("bell", kSndGroupEffects), bell);
    sndPlay(bell, -1);
    // Releasing it stops it but does not mark it for deletion, so the sweep below leaves it in the
    // list.
    sndRelease(bell);
    EXPECT_FALSE(sndIsPlaying(bell));
    EXPECT_FALSE(Flags(bell) & kSndAutoDelete);
    sndDeleteFinished();
    EXPECT_TRUE(sndIsSoundValid(bell));

    EngineSound* first = sndLoad("tick", kSndGroupEffects);
    EngineSound* second = sndLoad("tick", kSndGroupEffects);
    // Without once=1, each load gives a sound of its own, so the same file can sound twice at a
    // time.
    ASSERT_NE(first, second);
    sndPlay(first, 0);
    sndPlay(second, 0);
    EXPECT_TRUE(sndIsPlaying(first) && sndIsPlaying(second));
    // Both copies started together and are in phase, so their amplitudes add up to exactly double.
    EXPECT_NEAR(Rms(Step(100), 0), 2 * SineRms(8000, 0), 40);
    sndRelease(first);
    // A release during play lets the sound finish: it is marked for deletion and stays valid
    // meanwhile.
    EXPECT_TRUE(Flags(first) & kSndAutoDelete);
    EXPECT_TRUE(sndIsSoundValid(first));
    sndRelease(first); // released twice: the sweep takes it
    EXPECT_FALSE(sndIsSoundValid(first));
    EXPECT_TRUE(sndIsPlaying(second));
}

TEST_F(SoundSystem, PauseAllPausesAndResumesExactlyTheSoundsThatPlayed)
{
    EngineSound* loop = sndLoad(PutTone("data/loop.wav", 300, 5000).c_str(), kSndGroupEffects);
    EngineSound* ended = sndLoad(PutTone("data/ended.wav", 100, 5000).c_str(), kSndGroupEffects);
    EngineSound* idle = sndLoad(PutTone("data/idle.wav", 300, 5000).c_str(), kSndGroupEffects);
    EngineSound* music = sndLoad(PutTone("data/music.wav", 3000, 5000).c_str(), kSndGroupMusic);
    sndPlay(loop, 1);
    sndPlay(ended, 0);
    sndPlay(music, 0);
    Step(200);
    ASSERT_FALSE(sndIsPlaying(ended));
    ASSERT_TRUE(Flags(ended) & kSndPlaying); // it ended by itself: the engine never saw it

    // The argument means resume: false pauses and true lets the sounds go on.
    sndPauseAll(false);
    for (EngineSound* sound : {loop, ended, idle, music}) {
        EXPECT_FALSE(sndIsPlaying(sound));
    }
    EXPECT_TRUE(Flags(loop) & kSndPausedAll);
    EXPECT_TRUE(Flags(music) & kSndPausedAll);
    // The mark goes by what really sounds and not by kSndPlaying; otherwise the resume would start
    // the ended sound again.
    EXPECT_FALSE(Flags(ended) & kSndPausedAll);
    EXPECT_EQ(Rms(Step(500), 0), 0.0);

    sndPauseAll(true);
    EXPECT_TRUE(sndIsPlaying(loop));
    EXPECT_TRUE(sndIsPlaying(music));
    EXPECT_FALSE(sndIsPlaying(ended));
    EXPECT_FALSE(sndIsPlaying(idle));
    // Resuming keeps the looping that the sound was played with.
    EXPECT_TRUE(Flags(loop) & kSndLoop);
    EXPECT_FALSE(Flags(loop) & kSndPausedAll);
    // The music went on where it was paused: 2.8 s of it are left.
    for (int step = 0; step < 27; ++step) {
        Step(100);
    }
    EXPECT_TRUE(sndIsPlaying(music));
    Step(100);
    EXPECT_FALSE(sndIsPlaying(music));
    EXPECT_TRUE(sndIsPlaying(loop));
}

TEST_F(SoundSystem, NullAndForeignHandlesDoNothing)
{
    // Never added to the list, which is how the engine tells its own sounds. It lives on the
    // stack, so sndDeleteSound must not delete it.
    EngineSound foreign(1);
    sndStop(&foreign);
    sndPause(nullptr);
    sndPlay(nullptr, 1);
    sndSetVolume(nullptr, 1);
    sndSetPan(nullptr, 1);
    sndRelease(nullptr);
    sndDeleteSound(&foreign);
    EXPECT_FALSE(sndIsPlaying(&foreign));
    EXPECT_FALSE(sndIsSoundValid(&foreign));
    EXPECT_EQ(sndGetDuration(nullptr), 0.0f);
    EXPECT_EQ(sndLoad(nullptr, 0), nullptr);
    EXPECT_EQ(sndLoad("", 0), nullptr);
    // A name of no known sound kind gives null, unlike a missing .wav, which gives a sound that
    // stays silent.
    EXPECT_EQ(sndLoad("data/readme.txt", 0), nullptr);
}

// A sound whose file is missing stays silent and leaves the device and the
// other sounds alone.
// A damaged file is named in the log once, however often it is played; a
// missing one is silent without a word.
TEST_F(SoundSystem, MissingOrDamagedFileIsSilentWithoutHarmingTheDevice)
{
    // Has to exist before the first load, so that it catches the messages from the start.
    LogCapture log;
    EngineSound* tone = sndLoad(PutTone("data/tone.wav", 1000, 5000).c_str(), kSndGroupEffects);
    sndPlay(tone, 1);
    const std::string damaged = Put("data/damaged.ogg", "OggS but nothing after it");
    const std::string cut = Put("data/cut.wav", "RIFF\x10\0\0\0WAVEfmt ");
    for (const char* name : {"data/missing.wav", damaged.c_str(), cut.c_str()}) {
        for (int play = 0; play < 3; ++play) {
            EngineSound* silent = sndLoad(name, kSndGroupEffects);
            ASSERT_NE(silent, nullptr) << name;
            sndPlay(silent, 0);
            EXPECT_FALSE(sndIsPlaying(silent)) << name;
            EXPECT_EQ(sndGetDuration(silent), 0.0f) << name;
        }
    }
    // The whole text is compared: nine plays of three files leave two lines, in the order of the
    // first plays.
    EXPECT_EQ(log.Text(), "Sound data/damaged.ogg is damaged or of an unknown kind: it stays "
                          "silent\nSound data/cut.wav is damaged or of an unknown kind: it stays "
                          "silent\n");
    EXPECT_TRUE(sndHasDevice());
    EXPECT_TRUE(sndIsPlaying(tone));
    EXPECT_NEAR(Rms(Step(100), 0), SineRms(5000, 0), 30);
}

// A lost device is given up at the next refill; a new one brings the stream
// back on a new buffer, which the refills fill within one ring's time.
TEST_F(SoundSystem, LostDeviceIsReleasedAndStreamsComeBackOnANewOne)
{
    EngineSound* music = sndLoad(PutTone("data/music.wav", 2000, 5000).c_str(), kSndGroupMusic);
    sndPlay(music, 1);
    Step(100);
    Device().ForceLoss();
    Step(100);
    EXPECT_FALSE(sndHasDevice());
    EXPECT_FALSE(sndIsPlaying(music));
    // The flag outlives the device and tells the engine to bring this sound back later.
    EXPECT_TRUE(Flags(music) & kSndPlaying);

    sndCreateDevice();
    ASSERT_TRUE(sndHasDevice());
    Step(100);
    EXPECT_TRUE(sndIsPlaying(music));
    int silent = 0;
    // Counts the steps until the full level returns. The limit of 20 keeps the loop from running
    // on for ever if it never does.
    while (silent < 20 && Rms(Step(100), 0) < SineRms(5000, 0) - 30) {
        ++silent;
    }
    // 15 steps are 1.5 s, just above the time of one ring.
    EXPECT_LE(silent, 15); // 131,072 bytes of mono at 44,100 Hz: 1.49 s
    for (int step = 0; step < 10; ++step) {
        EXPECT_NEAR(Rms(Step(100), 0), SineRms(5000, 0), 30) << step;
    }
}

TEST_F(SoundSystem, DebugListGoesToTheLog)
{
    // Written before StartEngine, so that the engine finds the setting when it starts.
    WriteWork("game.ini", "[main]\nlog=1\n");
    StartEngine();
    LogSetEnabled(true);
    EngineSound* music = sndLoad(PutTone("data/theme.wav", 500, 5000).c_str(), kSndGroupMusic);
    sndLoad(PutTone("data/click.wav", 100, 5000).c_str(), kSndGroupEffects);
    sndPlay(music, 1);
    sndDBGOut();
    // Closed before the file is read, so that its whole text is there.
    LogClose();
    std::string log = temp.Read(Native(appGetTempFolder()) / "gerr.log");
    EXPECT_NE(log.find("sndDBGOut() - START"), std::string::npos);
    EXPECT_NE(log.find("SoundLib[0]: "), std::string::npos);
    EXPECT_NE(log.find("MUSIC "), std::string::npos);
    // bQuant is 1 for the streamed music and 0 for the static effect.
    EXPECT_NE(log.find("name=data/theme.wav bQuant=1 bAuto=0 IsPlay=1"), std::string::npos);
    EXPECT_NE(log.find("name=data/click.wav bQuant=0 bAuto=0 IsPlay=0"), std::string::npos);
    EXPECT_NE(log.find("sndDBGOut() - FINISH"), std::string::npos);
}

TEST_F(SoundSystem, ShutDownWritesTheListOnlyWithSndDbg)
{
    for (const char* setting : {"1", "0"}) {
        WriteWork("game.ini", std::string("[main]\nlog=1\nsnddbg=") + setting + "\n");
        StartEngine();
        LogSetEnabled(true);
        sndInit(platform::WindowHandle::None);
        sndLoad(PutTone("data/click.wav", 100, 5000).c_str(), kSndGroupEffects);
        sndDone();
        LogClose();
        const std::string log = temp.Read(Native(appGetTempFolder()) / "gerr.log");
        // The round with "0" runs second and must find no trace of the name, not even one from the
        // round before.
        EXPECT_EQ(log.find("name=data/click.wav") != std::string::npos, setting[0] == '1')
            << "snddbg=" << setting << "\n"
            << log;
    }
}

// The readers go through the engine's files, so a stream from the resource
// pack seeks and decodes like a loose file.
TEST_F(SoundSystem, SoundsPlayFromTheResourcePack)
{
    StartEngine();
    std::string tone = Tone(1, kRate, kRate * 2, 441, 9000);
    // The same tone goes in twice: as Ogg for the stream and as WAV for the static effect, whose
    // 176,400 bytes stay under the limit.
    WriteZip(work / "data.zip", {{"data/music/theme.ogg", Ogg(1, kRate, tone)},
                                 {"data/click.wav", Wav(Pcm16(1, kRate), tone)}});
    cFileManager::Instance()->OpenResourcePack("data.zip", 0, 0);
    EngineSound* click = sndLoad("data/click.wav", kSndGroupEffects);
    // Case and slashes differ from the name in the pack, and the lookup has to match them all the
    // same.
    EngineSound* music = sndLoad("Data\\Music\\Theme.ogg", kSndGroupMusic);
    EXPECT_FLOAT_EQ(sndGetDuration(click), 2.0f);
    EXPECT_FLOAT_EQ(sndGetDuration(music), 2.0f);
    sndPlay(music, 0);
    for (int step = 1; step <= 20; ++step) {
        // The tolerance is wider than for WAV because Vorbis does not give back the exact samples.
        EXPECT_NEAR(Rms(Step(100), 0), SineRms(9000, 0), 100) << step;
    }
    EXPECT_FALSE(sndIsPlaying(music));
}

class SoundWithoutDevice : public SoundEngineTest {
protected:
    // Makes the fixture set the engine up without an output, so that these tests run with no
    // device.
    platform::SoundOutput Output() const override { return platform::SoundOutput::None; }
};

TEST_F(SoundWithoutDevice, SoundsLoadTimeTheirFilesAndEndByTheirCounters)
{
    EXPECT_FALSE(sndHasDevice());
    EXPECT_FALSE(sndIsInited());
    EngineSound* effect = sndLoad(PutTone("data/click.wav", 500, 5000).c_str(), kSndGroupEffects);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(sndGetDuration(effect), 0.5f);
    EngineSound* music = sndLoad(PutTone("data/theme.wav", 2000, 5000).c_str(), kSndGroupMusic);
    sndPlay(music, 0);
    // Nothing can sound without a buffer, yet the flag records that the music was started.
    EXPECT_FALSE(sndIsPlaying(music));
    EXPECT_TRUE(Flags(music) & kSndPlaying);
    // 176,400 bytes at 131,072 a refill.
    platform::AdvanceManualClock(100);
    sndUpdate(false);
    EXPECT_TRUE(Flags(music) & kSndPlaying);
    platform::AdvanceManualClock(100);
    // The second update counts the remaining 45,328 bytes and ends the music. Its 2 seconds are
    // over after 200 ms of clock, because the count goes by refills and not by time.
    sndUpdate(false);
    EXPECT_FALSE(Flags(music) & kSndPlaying);
}

} // namespace

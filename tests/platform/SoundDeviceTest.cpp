/*
 * Checks which output a sound device ends up with, then plays buffers against three sources of
 * time: the dummy audio driver running in real time, a manual clock that the test advances, and
 * pulls of the mix. The clock tests read cursors and status after a known span, and one of them
 * runs the same sounds on a pulled device to compare. The last test streams through a looping
 * buffer, refilling it as it plays. The default output is shared state that outlives a test, so
 * whoever changes it has to put it back.
 */
#include "SoundTestSupport.h"

#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace soundtest;

namespace {

TEST(SoundDevice, NoneFailsAsOnAMachineWithoutSound)
{
    // Creation reports failure by its result and leaves the pointer empty, whether None is named
    // outright or comes from the default.
    std::unique_ptr<SoundDevice> device;
    EXPECT_EQ(SoundCreate(device, SoundOutput::None), kSoundErrNoDriver);
    EXPECT_FALSE(device);

    SetDefaultSoundOutput(SoundOutput::None);
    EXPECT_EQ(SoundCreate(device), kSoundErrNoDriver);
    SetDefaultSoundOutput(SoundOutput::Pull);
    ASSERT_EQ(SoundCreate(device), kSoundOk);
    EXPECT_EQ(device->Output(), SoundOutput::Pull);
    // Other tests create a device without naming an output and assert that they get Stream.
    SetDefaultSoundOutput(SoundOutput::Stream);
}

// The dummy driver consumes the mix in real time, so a sound played once
// ends by itself exactly as it would on a real device.
TEST(SoundDevice, DummyDriverStreamEndsASoundPlayedOnce)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device), kSoundOk);
    ASSERT_EQ(device->Output(), SoundOutput::Stream);
    auto format = Pcm(16, 2, 44100);
    auto buffer = MakeBuffer(*device, format, Tone(format, 4410, 441, 8000, 8000));
    ASSERT_EQ(buffer->Play(0, 0, 0), kSoundOk);
    // The 4410 frames last a tenth of a second. The five seconds are only a limit, so that a
    // stalled driver fails the test instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Status(*buffer) != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Status(*buffer), 0u);
    // A sound that ran out leaves its cursor at the end of the buffer, 17640 bytes in, and not
    // back at zero.
    EXPECT_EQ(PlayCursor(*buffer), 4410u * 4);
}

TEST(SoundDevice, StreamWithoutAudioOutputFallsBackToTheClock)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<SoundDevice> device;
    SoundResult result = SoundCreate(device, SoundOutput::Stream);
    // The dummy driver is put back before the assertion, because a failing ASSERT leaves the test
    // at once and later tests would inherit the bad name.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(result, kSoundOk);
    EXPECT_EQ(device->Output(), SoundOutput::Clock);
}

// Two devices under one manual clock: clocked_ moves when the clock is advanced, pulled_ when its
// mix is taken. The clock setting outlives the fixture, so TearDown returns to the system clock.
class SoundClock : public testing::Test {
protected:
    void SetUp() override
    {
        UseManualClock(5000);
        ASSERT_EQ(SoundCreate(clocked_, SoundOutput::Clock), kSoundOk);
        ASSERT_EQ(SoundCreate(pulled_, SoundOutput::Pull), kSoundOk);
    }
    void TearDown() override { UseSystemClock(); }

    std::unique_ptr<SoundDevice> clocked_;
    std::unique_ptr<SoundDevice> pulled_;
};

TEST_F(SoundClock, CursorsFollowTheClockAndSoundsEndOnTime)
{
    auto once = Pcm(8, 1, 22050);
    auto loop = Pcm(16, 2, 44100);
    // One second of sound at one byte a frame; the looping one below is half a second at four
    // bytes a frame.
    auto onceBuffer = MakeBuffer(*clocked_, once, Tone(once, 22050, 441, 8000, 0));
    auto loopBuffer = MakeBuffer(*clocked_, loop, Tone(loop, 22050, 441, 8000, 8000));
    onceBuffer->Play(0, 0, 0);
    loopBuffer->Play(0, 0, kSoundPlayLooping);

    AdvanceManualClock(250);
    // A quarter of a second at 22050 Hz is 5512.5 frames, and the unfinished frame is not counted.
    EXPECT_EQ(PlayCursor(*onceBuffer), 5512u);
    EXPECT_EQ(PlayCursor(*loopBuffer), 11025u * 4);
    EXPECT_EQ(Status(*onceBuffer), kSoundStatusPlaying);

    AdvanceManualClock(800);
    // By now 1050 ms have gone by. The single sound ended at 1000 ms, while the loop has run 46305
    // frames: two laps of 22050 and 2205 frames more, which is byte 8820.
    EXPECT_EQ(Status(*onceBuffer), 0u);
    EXPECT_EQ(PlayCursor(*onceBuffer), 22050u);
    EXPECT_EQ(PlayCursor(*loopBuffer), (46305u - 2 * 22050) * 4);
}

// Moving on by the clock must land where mixing the same span would.
TEST_F(SoundClock, ClockAndMixingAgreeOnOddRates)
{
    auto format = Pcm(16, 1, 22050);
    auto pcm = Tone(format, 1234, 441, 8000, 0);
    std::unique_ptr<SoundBuffer> buffers[2][2];
    for (int d = 0; d < 2; ++d) {
        SoundDevice& device = d == 0 ? *clocked_ : *pulled_;
        for (int looping = 0; looping < 2; ++looping) {
            auto& buffer = buffers[d][looping];
            buffer = MakeBuffer(device, format, pcm);
            // Neither rate divides evenly into the mix rate. In three seconds the looping sound
            // covers 90003 frames, many laps of its 1234, while the single one covers 903 and is
            // still playing.
            buffer->SetFrequency(looping ? 30001 : 301);
            buffer->Play(0, 0, looping ? kSoundPlayLooping : 0);
        }
    }
    AdvanceManualClock(3000);
    // Three seconds in 300 pulls of 441 frames, against one jump of the clock, so a rounding error
    // that builds up with each pull would part the cursors.
    for (int chunk = 0; chunk < 3 * 44100 / 441; ++chunk) {
        Pull(*pulled_, 441);
    }
    for (int looping = 0; looping < 2; ++looping) {
        EXPECT_EQ(PlayCursor(*buffers[0][looping]), PlayCursor(*buffers[1][looping])) << looping;
        EXPECT_EQ(Status(*buffers[0][looping]), Status(*buffers[1][looping])) << looping;
    }
    EXPECT_EQ(Status(*buffers[0][1]), kSoundStatusPlaying | kSoundStatusLooping);
}

// The streaming pattern: a ring buffer refilled behind the play cursor, with
// locks that wrap, plays its source without a gap or a repeat.
TEST(SoundStreaming, RingRefilledBehindThePlayCursorPlaysTheSourceInOrder)
{
    // Sizes are in bytes: the ring holds 32768 stereo frames of four bytes.
    constexpr uint32_t kRing = 131072;
    constexpr uint32_t kBlock = 4;
    // Hashing the frame number makes neighbouring samples differ widely, so a skipped or repeated
    // frame shows. The right channel is the complement of the left, which also shows swapped
    // channels.
    auto source = [](uint32_t frame, int channel) {
        uint32_t h = (frame * 2654435761u) >> 16;
        return static_cast<int16_t>(channel == 0 ? h : ~h);
    };
    auto sourceBytes = [&](uint64_t from, uint32_t bytes) {
        std::vector<int16_t> samples;
        for (uint32_t i = 0; i < bytes / kBlock; ++i) {
            samples.push_back(source(static_cast<uint32_t>(from / kBlock + i), 0));
            samples.push_back(source(static_cast<uint32_t>(from / kBlock + i), 1));
        }
        return Pcm16(samples);
    };

    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    auto buffer = MakeBuffer(*device, Pcm(16, 2, 44100), sourceBytes(0, kRing));
    // Both totals count bytes of the endless source and don't wrap; their remainders by kRing are
    // positions in the ring. The ring starts full, so a whole ring has been read already.
    uint64_t readBytes = kRing;
    uint64_t playedBytes = 0;
    buffer->Play(0, 0, kSoundPlayLooping);
    std::vector<int16_t> heard;
    for (int pass = 0; pass < 40; ++pass) {
        auto mix = Pull(*device, 4410);
        heard.insert(heard.end(), mix.begin(), mix.end());
        uint32_t p = PlayCursor(*buffer);
        uint32_t a = playedBytes % kRing;
        // A pass plays 17640 bytes, far less than a ring, so a cursor behind the last one means
        // exactly one wrap. In the eighth pass it goes from 123480 to 10048, and adding kRing
        // gives 17640 again.
        playedBytes += (p < a ? p + kRing : p) - a;
        uint32_t w = readBytes % kRing;
        uint32_t q = playedBytes % kRing;
        // The span already heard, from the write position up to the play cursor. In that eighth
        // pass it crosses the end, and Lock hands it out as 7592 bytes and then 10048 from the
        // start.
        uint32_t length = w <= q ? q - w : q + kRing - w;
        void* part[2] = {};
        uint32_t bytes[2] = {};
        ASSERT_EQ(buffer->Lock(w, length, &part[0], &bytes[0], &part[1], &bytes[1], 0), kSoundOk);
        auto fresh = sourceBytes(readBytes, length);
        std::memcpy(part[0], fresh.data(), bytes[0]);
        if (bytes[1] > 0) {
            std::memcpy(part[1], fresh.data() + bytes[0], bytes[1]);
        }
        ASSERT_EQ(buffer->Unlock(part[0], bytes[0], part[1], bytes[1]), kSoundOk);
        readBytes += length;
    }
    // Makes sure the ring was reused at least twice; a run within the first fill would prove
    // nothing about the refills.
    ASSERT_GT(playedBytes, 2u * kRing);
    for (uint32_t frame = 0; frame < heard.size() / 2; ++frame) {
        ASSERT_EQ(heard[2 * frame], source(frame, 0)) << frame;
        ASSERT_EQ(heard[2 * frame + 1], source(frame, 1)) << frame;
    }
}

} // namespace

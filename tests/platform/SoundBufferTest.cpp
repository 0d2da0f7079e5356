/*
 * Drives sound buffers through a device whose output the test pulls by hand, so cursor positions
 * and mixed samples can be compared exactly. The fixture plays a known 1000-frame ramp; the
 * helpers work out which part of it should be heard after a start, a wrap or a rewrite. The tests
 * outside the fixture create their own devices to check buffer creation, the primary buffer,
 * device loss and lifetime.
 */
#include "SoundTestSupport.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

constexpr uint32_t kFrames = 1000;
// Bytes in one frame: two channels of 16 bits. Cursors and lock ranges are in bytes, while pulls
// are counted in frames.
constexpr uint32_t kBlock = 4;

// A 16-bit stereo ramp whose every frame can be told apart.
std::vector<int16_t> Ramp(uint32_t frames, int seed)
{
    std::vector<int16_t> samples;
    for (uint32_t n = 0; n < frames; ++n) {
        // The channels climb and fall at different rates, so a swapped channel or a shifted frame
        // shows. Seed 1000 gives (1000, -1000), then (1003, -1005).
        samples.push_back(static_cast<int16_t>(seed + n * 3));
        samples.push_back(static_cast<int16_t>(-seed - n * 5));
    }
    return samples;
}

// The ramp as it plays from one frame on, wrapping at its end.
std::vector<int16_t> Expected(const std::vector<int16_t>& ramp, uint32_t from, uint32_t frames)
{
    std::vector<int16_t> out;
    uint32_t count = static_cast<uint32_t>(ramp.size() / 2);
    for (uint32_t n = 0; n < frames; ++n) {
        // From frame 600 of 1000, a run of 500 gives frames 600 to 999 and then 0 to 99. The ramp
        // must not be empty, or this divides by zero.
        uint32_t i = (from + n) % count;
        out.push_back(ramp[2 * i]);
        out.push_back(ramp[2 * i + 1]);
    }
    return out;
}

std::vector<int16_t> Slice(const std::vector<int16_t>& mix, uint32_t from, uint32_t frames)
{
    // Each frame is two samples, hence the doubling; the range must lie inside the mix.
    return {mix.begin() + from * 2, mix.begin() + (from + frames) * 2};
}

class SoundBufferTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SoundCreate(device_, SoundOutput::Pull), kSoundOk);
        ramp_ = Ramp(kFrames, 1000);
        buffer_ = MakeBuffer(*device_, Pcm(16, 2, 44100), Pcm16(ramp_));
        ASSERT_TRUE(buffer_);
    }

    // Declared before the buffer, so the device is destroyed after it.
    std::unique_ptr<SoundDevice> device_;
    std::vector<int16_t> ramp_;
    std::unique_ptr<SoundBuffer> buffer_;
};

TEST_F(SoundBufferTest, OncePlaysToItsEndThenStopsThereAndReplaysFromStart)
{
    EXPECT_EQ(Status(*buffer_), 0u);
    ASSERT_EQ(buffer_->Play(0, 0, 0), kSoundOk);
    EXPECT_EQ(Status(*buffer_), kSoundStatusPlaying);
    auto mix = Pull(*device_, kFrames + 200);
    EXPECT_EQ(Slice(mix, 0, kFrames), ramp_);
    // The 200 frames past the end are silence, 400 zero samples.
    EXPECT_EQ(Slice(mix, kFrames, 200), std::vector<int16_t>(400, 0));
    EXPECT_EQ(Status(*buffer_), 0u);
    // The cursor rests at the end, byte 4000, instead of returning to zero; the next Play starts
    // from the first frame all the same.
    EXPECT_EQ(PlayCursor(*buffer_), kFrames * kBlock);

    ASSERT_EQ(buffer_->Play(0, 0, 0), kSoundOk);
    EXPECT_EQ(Pull(*device_, 10), Expected(ramp_, 0, 10));
}

TEST_F(SoundBufferTest, LoopWrapsAroundAndReportsLooping)
{
    ASSERT_EQ(buffer_->Play(0, 0, kSoundPlayLooping), kSoundOk);
    EXPECT_EQ(Pull(*device_, 2500), Expected(ramp_, 0, 2500));
    EXPECT_EQ(Status(*buffer_), kSoundStatusPlaying | kSoundStatusLooping);
    // 2500 frames are two full rounds of 1000 and 500 more.
    EXPECT_EQ(PlayCursor(*buffer_), 500 * kBlock);
}

TEST_F(SoundBufferTest, StopKeepsTheCursorAndPlayResumesThere)
{
    buffer_->Play(0, 0, 0);
    Pull(*device_, 100);
    ASSERT_EQ(buffer_->Stop(), kSoundOk);
    EXPECT_EQ(Status(*buffer_), 0u);
    // A stopped buffer adds silence and its cursor does not move while the device is pulled.
    EXPECT_EQ(Pull(*device_, 50), std::vector<int16_t>(100, 0));
    EXPECT_EQ(PlayCursor(*buffer_), 100 * kBlock);
    buffer_->Play(0, 0, 0);
    EXPECT_EQ(Pull(*device_, 50), Expected(ramp_, 100, 50));
}

TEST_F(SoundBufferTest, CursorCanBeSetAnywhereUpToTheEnd)
{
    // An offset inside a frame is rounded down to the frame's start: byte 2403 becomes 2400.
    ASSERT_EQ(buffer_->SetCurrentPosition(600 * kBlock + 3), kSoundOk);
    EXPECT_EQ(PlayCursor(*buffer_), 600 * kBlock);
    buffer_->Play(0, 0, kSoundPlayLooping);
    EXPECT_EQ(Pull(*device_, 500), Expected(ramp_, 600, 500));
    // One byte past the end is refused and the cursor stays put. It reads frame 100 below, since
    // 600 + 500 wraps at 1000.
    EXPECT_EQ(buffer_->SetCurrentPosition(kFrames * kBlock + 1), kSoundErrInvalidParam);
    uint32_t play = 0;
    uint32_t write = 0;
    ASSERT_EQ(buffer_->GetCurrentPosition(&play, &write), kSoundOk);
    EXPECT_EQ(play, 100 * kBlock);
    // The write cursor runs two frames ahead of the play cursor.
    EXPECT_EQ(write, 102 * kBlock);
}

TEST_F(SoundBufferTest, LockAtTheWrapGivesTwoRegionsAndTheWrittenDataPlays)
{
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    // Frames 900 to 1199 pass the end at 1000, so the first region has the last 100 frames and the
    // second has frames 0 to 199.
    ASSERT_EQ(buffer_->Lock(900 * kBlock, 300 * kBlock, &part1, &bytes1, &part2, &bytes2, 0),
              kSoundOk);
    ASSERT_EQ(bytes1, 100 * kBlock);
    ASSERT_EQ(bytes2, 200 * kBlock);
    ASSERT_NE(part2, nullptr);
    // The locked memory shows the current contents, not blank space.
    EXPECT_EQ(std::memcmp(part1, Pcm16(ramp_).data() + 900 * kBlock, bytes1), 0);

    // This seed keeps the new samples apart from the old ramp: the left channel runs from -7000 to
    // -6103, while the old one starts at 1000.
    auto fresh = Ramp(300, -7000);
    auto bytes = Pcm16(fresh);
    std::memcpy(part1, bytes.data(), bytes1);
    std::memcpy(part2, bytes.data() + bytes1, bytes2);
    ASSERT_EQ(buffer_->Unlock(part1, bytes1, part2, bytes2), kSoundOk);

    buffer_->SetCurrentPosition(900 * kBlock);
    buffer_->Play(0, 0, kSoundPlayLooping);
    auto mix = Pull(*device_, 400);
    EXPECT_EQ(Slice(mix, 0, 300), fresh);
    // Frames 0 to 199 were overwritten through the second region, so the old ramp is heard again
    // from frame 200.
    EXPECT_EQ(Slice(mix, 300, 100), Expected(ramp_, 200, 100));
}

TEST_F(SoundBufferTest, UnlockWritesBackOnlyTheCountsGiven)
{
    void* part1 = nullptr;
    // Junk values show that Lock itself clears the second region when the range does not wrap.
    void* part2 = reinterpret_cast<void*>(1);
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 7;
    ASSERT_EQ(buffer_->Lock(0, 10 * kBlock, &part1, &bytes1, &part2, &bytes2, 0), kSoundOk);
    EXPECT_EQ(part2, nullptr);
    EXPECT_EQ(bytes2, 0u);
    std::memset(part1, 0, bytes1);
    // Ten frames were zeroed but five are handed back, so frames 5 to 9 must still play the old
    // ramp.
    ASSERT_EQ(buffer_->Unlock(part1, 5 * kBlock, nullptr, 0), kSoundOk);
    buffer_->Play(0, 0, 0);
    auto mix = Pull(*device_, 10);
    EXPECT_EQ(Slice(mix, 0, 5), std::vector<int16_t>(10, 0));
    EXPECT_EQ(Slice(mix, 5, 5), Expected(ramp_, 5, 5));
}

TEST_F(SoundBufferTest, LockRejectsBadRangesAndASecondLock)
{
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    uint32_t size = kFrames * kBlock;
    EXPECT_EQ(buffer_->Lock(0, size + 1, &part1, &bytes1, &part2, &bytes2, 0),
              kSoundErrInvalidParam);
    EXPECT_EQ(buffer_->Lock(size, 4, &part1, &bytes1, &part2, &bytes2, 0), kSoundErrInvalidParam);
    EXPECT_EQ(buffer_->Lock(0, 0, &part1, &bytes1, &part2, &bytes2, 0), kSoundErrInvalidParam);
    // The range wraps, and without pointers for a second region there is nowhere to report the
    // rest.
    EXPECT_EQ(buffer_->Lock(size - 4, 8, &part1, &bytes1, nullptr, nullptr, 0),
              kSoundErrInvalidParam);
    // No lock is held, as the failed attempts above left none behind.
    EXPECT_EQ(buffer_->Unlock(part1, 0, nullptr, 0), kSoundErrInvalidCall);

    ASSERT_EQ(buffer_->Lock(0, 4, &part1, &bytes1, &part2, &bytes2, 0), kSoundOk);
    void* other = nullptr;
    // One lock may be held at a time, even when the ranges do not overlap.
    EXPECT_EQ(buffer_->Lock(8, 4, &other, &bytes1, &part2, &bytes2, 0), kSoundErrInvalidCall);
    // Neither an address that Lock did not return nor a count above the locked size is accepted.
    // Both refusals keep the lock, so the correct Unlock after them succeeds.
    EXPECT_EQ(buffer_->Unlock(&other, 4, nullptr, 0), kSoundErrInvalidParam);
    EXPECT_EQ(buffer_->Unlock(part1, 8, nullptr, 0), kSoundErrInvalidParam);
    EXPECT_EQ(buffer_->Unlock(part1, 4, nullptr, 0), kSoundOk);
}

TEST_F(SoundBufferTest, LockFromTheWriteCursorStartsAheadOfPlay)
{
    buffer_->Play(0, 0, kSoundPlayLooping);
    Pull(*device_, 995);
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    // With this flag the offset of 0 is not used. Play is at frame 995 and the write cursor at
    // 997, which leaves three frames before the end and five after the wrap.
    ASSERT_EQ(
        buffer_->Lock(0, 8 * kBlock, &part1, &bytes1, &part2, &bytes2, kSoundLockFromWriteCursor),
        kSoundOk);
    EXPECT_EQ(bytes1, 3 * kBlock); // from frame 997
    EXPECT_EQ(bytes2, 5 * kBlock);
    // Zero counts release the lock without writing anything back.
    buffer_->Unlock(part1, 0, part2, 0);
}

TEST_F(SoundBufferTest, EightBitBufferStartsSilent)
{
    std::unique_ptr<SoundBuffer> buffer;
    auto format = Pcm(8, 1, 11025);
    ASSERT_EQ(device_->CreateSoundBuffer({kControls, 500, &format}, buffer), kSoundOk);
    buffer->Play(0, 0, kSoundPlayLooping);
    // Unsigned 8-bit samples are silent at 128, so a buffer merely filled with zero bytes would
    // not give a silent mix.
    EXPECT_EQ(Pull(*device_, 100), std::vector<int16_t>(200, 0));
}

// One faulty request and the result it should give. The description points to its format, so the
// pointer stays null in the table and is set in the loop to the case's own copy.
struct BadBuffer {
    const char* name;
    SoundBufferDesc desc;
    WaveFormat format;
    SoundResult result;
};

TEST(SoundDeviceBuffers, CreationChecksTheDescription)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    WaveFormat good = Pcm(16, 2, 44100);
    WaveFormat floats = good;
    floats.formatTag = 3;
    WaveFormat wide = good;
    wide.bitsPerSample = 24;
    // The block size is adjusted with the depth, three bytes for each of two channels, so the
    // depth is the fault being tested. The six-channel format is kept consistent in the same way.
    wide.blockAlign = 6;
    WaveFormat surround = Pcm(16, 2, 44100);
    surround.channels = 6;
    surround.blockAlign = 12;
    WaveFormat misaligned = good;
    misaligned.blockAlign = 2;
    WaveFormat slow = Pcm(16, 2, 50);
    BadBuffer cases[] = {
        {"float samples", {0, 4000, nullptr}, floats, kSoundErrBadFormat},
        {"24 bits", {0, 4000, nullptr}, wide, kSoundErrBadFormat},
        {"six channels", {0, 4000, nullptr}, surround, kSoundErrBadFormat},
        {"block align", {0, 4000, nullptr}, misaligned, kSoundErrBadFormat},
        {"rate below range", {0, 4000, nullptr}, slow, kSoundErrBadFormat},
        {"too small", {0, 2, nullptr}, good, kSoundErrInvalidParam},
        {"primary with size",
         {kSoundCapsPrimaryBuffer, 4000, nullptr},
         good,
         kSoundErrInvalidParam},
    };
    for (BadBuffer& c : cases) {
        c.desc.format = &c.format;
        std::unique_ptr<SoundBuffer> buffer;
        EXPECT_EQ(device->CreateSoundBuffer(c.desc, buffer), c.result) << c.name;
        // A refused creation must leave the caller's pointer empty.
        EXPECT_FALSE(buffer) << c.name;
    }
    std::unique_ptr<SoundBuffer> buffer;
    // A secondary buffer needs a format; a null pointer is an invalid parameter, not a bad format.
    EXPECT_EQ(device->CreateSoundBuffer({0, 4000, nullptr}, buffer), kSoundErrInvalidParam);
}

TEST(SoundDeviceBuffers, PrimaryBufferTakesOnlyAFormat)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    ASSERT_EQ(device->SetCooperativeLevel(nullptr, kSoundCoopPriority), kSoundOk);
    std::unique_ptr<SoundBuffer> primary;
    // The primary buffer is requested with no size and no format; the format is set afterwards
    // through SetFormat.
    ASSERT_EQ(device->CreateSoundBuffer({kSoundCapsPrimaryBuffer, 0, nullptr}, primary), kSoundOk);
    EXPECT_EQ(primary->SetFormat(Pcm(16, 2, 44100)), kSoundOk);
    WaveFormat floats = Pcm(16, 2, 44100);
    floats.formatTag = 3;
    EXPECT_EQ(primary->SetFormat(floats), kSoundErrBadFormat);
    EXPECT_EQ(primary->Play(0, 0, 0), kSoundErrInvalidCall);

    auto format = Pcm(16, 2, 44100);
    auto secondary = MakeBuffer(*device, format, Tone(format, 10, 441, 1, 1));
    // Only the primary buffer's format can be changed; even the format a secondary buffer already
    // has is refused.
    EXPECT_EQ(secondary->SetFormat(format), kSoundErrInvalidCall);
}

TEST(SoundDeviceBuffers, LostDeviceFailsItsBuffersUntilANewDevice)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    auto format = Pcm(16, 2, 44100);
    auto buffer = MakeBuffer(*device, format, Tone(format, 1000, 441, 20000, 20000));
    buffer->Play(0, 0, kSoundPlayLooping);
    device->ForceLoss();

    uint32_t status = 0;
    EXPECT_EQ(buffer->GetStatus(&status), kSoundErrBufferLost);
    // The status is filled in although the call returns an error.
    EXPECT_EQ(status, kSoundStatusBufferLost);
    void* part = nullptr;
    uint32_t bytes = 0;
    EXPECT_EQ(buffer->Lock(0, 4, &part, &bytes, nullptr, nullptr, 0), kSoundErrBufferLost);
    // Restore cannot bring the buffer back while its device is lost; recovery below takes a new
    // device and a new buffer.
    EXPECT_EQ(buffer->Restore(), kSoundErrBufferLost);
    EXPECT_EQ(buffer->Play(0, 0, 0), kSoundErrBufferLost);
    EXPECT_EQ(Pull(*device, 100), std::vector<int16_t>(200, 0));
    std::unique_ptr<SoundBuffer> another;
    EXPECT_EQ(device->CreateSoundBuffer({0, 400, &format}, another), kSoundErrNoDriver);

    buffer.reset();
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    buffer = MakeBuffer(*device, format, Tone(format, 1000, 441, 20000, 20000));
    ASSERT_TRUE(buffer);
    // On a buffer that was not lost, Restore simply succeeds.
    EXPECT_EQ(buffer->Restore(), kSoundOk);
}

TEST(SoundDeviceBuffers, BuffersMayOutliveTheirDevice)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    auto format = Pcm(8, 1, 22050);
    auto buffer = MakeBuffer(*device, format, Tone(format, 1000, 441, 20000, 0));
    // The buffer must not lean on the device object: playing and asking for its status have to
    // work after the device is gone.
    device.reset();
    EXPECT_EQ(buffer->Play(0, 0, 0), kSoundOk);
    EXPECT_EQ(Status(*buffer), kSoundStatusPlaying);
}

} // namespace

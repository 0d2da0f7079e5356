/*
 * Checks the mixer by playing known signals on a pull device and measuring what comes out. Since
 * the mix advances only when a test pulls it, results don't depend on timing. Where the output can
 * be worked out sample by sample it is compared exactly; tones are judged by their RMS level and
 * their count of zero crossings. Parameterised cases cover the source layouts and the volume and
 * pan settings, and the remaining tests cover refused settings, clipping and changes of frequency.
 */
#include "SoundTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace soundtest;

namespace {

// The RMS of a sine with a peak of 1, one over the square root of two. Multiplied by a tone's peak
// it gives the level to expect.
constexpr double kSineRms = 0.70710678;

class SoundMix : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SoundCreate(device_, SoundOutput::Pull), kSoundOk); }

    // Loops one second of 441 Hz, which is 441 whole cycles, so the end joins the start without a
    // jump that would disturb level or pitch. The caller owns the buffer and has to hold it while
    // pulling. On failure it records the error and returns null.
    std::unique_ptr<SoundBuffer> PlayTone(const WaveFormat& format, double left, double right)
    {
        auto buffer =
            MakeBuffer(*device_, format, Tone(format, format.samplesPerSec, 441, left, right));
        EXPECT_TRUE(buffer);
        if (buffer) {
            EXPECT_EQ(buffer->Play(0, 0, kSoundPlayLooping), kSoundOk);
        }
        return buffer;
    }

    std::unique_ptr<SoundDevice> device_;
};

struct SourceCase {
    uint16_t bits;
    uint16_t channels;
    uint32_t rate;
};

class SoundMixSources : public SoundMix, public testing::WithParamInterface<SourceCase> {};

// Every source layout comes out at its level, on the right channels, at its pitch.
TEST_P(SoundMixSources, ToneKeepsLevelChannelsAndPitch)
{
    auto [bits, channels, rate] = GetParam();
    auto buffer = PlayTone(Pcm(bits, channels, rate), 20000, 10000);
    auto mix = Pull(*device_, kSoundMixRate);
    // Tone writes just the left level for a mono source, and the mixer plays it on both sides.
    double right = channels == 2 ? 10000 : 20000;
    EXPECT_NEAR(Rms(mix, 0), 20000 * kSineRms, 20000 * 0.01);
    EXPECT_NEAR(Rms(mix, 1), right * kSineRms, right * 0.01);
    // A full second is pulled, so crossings equal hertz. The sine starts at zero with no frame
    // before it, and that first crossing can't be counted, hence the slack of one.
    EXPECT_NEAR(Crossings(mix, 0), 441, 1);
    EXPECT_NEAR(Crossings(mix, 1), 441, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SoundMixSources,
                         testing::Values(SourceCase{8, 1, 22050}, SourceCase{8, 2, 22050},
                                         SourceCase{16, 1, 22050}, SourceCase{16, 2, 22050},
                                         SourceCase{8, 1, 44100}, SourceCase{8, 2, 44100},
                                         SourceCase{16, 1, 44100}, SourceCase{16, 2, 44100}),
                         [](const auto& info) {
                             // Yields names such as 16bit2ch44100; GoogleTest wants them unique
                             // and made of letters and digits.
                             const SourceCase& c = info.param;
                             return std::to_string(c.bits) + "bit" + std::to_string(c.channels) +
                                    "ch" + std::to_string(c.rate);
                         });

TEST_F(SoundMix, SourceAtMixRateComesOutSampleForSample)
{
    std::vector<int16_t> samples;
    for (int n = 0; n < 400; ++n) {
        // Two ramps of different slope, both within 16 bits (the left ends at 18703, the right at
        // -9339), so a shifted, repeated or swapped sample breaks the comparison.
        samples.push_back(static_cast<int16_t>(n * 97 - 20000));
        samples.push_back(static_cast<int16_t>(15000 - n * 61));
    }
    auto buffer = MakeBuffer(*device_, Pcm(16, 2, 44100), Pcm16(samples));
    ASSERT_TRUE(buffer);
    buffer->Play(0, 0, 0);
    auto mix = Pull(*device_, 400);
    EXPECT_EQ(mix, samples);
}

TEST_F(SoundMix, SlowerSourceIsInterpolatedBetweenFramesAndAcrossTheLoop)
{
    auto buffer = MakeBuffer(*device_, Pcm(16, 1, 22050), Pcm16({0, 1000, 3000, -1000}));
    ASSERT_TRUE(buffer);
    buffer->Play(0, 0, kSoundPlayLooping);
    auto mix = Pull(*device_, 10);
    std::vector<int16_t> left;
    for (size_t i = 0; i < mix.size(); i += 2) {
        left.push_back(mix[i]);
    }
    // At half the mix rate, every second output frame falls midway between two source frames: 500
    // between 0 and 1000. After the last frame the neighbour is the first one again, so -1000 and
    // 0 give -500.
    EXPECT_EQ(left, (std::vector<int16_t>{0, 500, 1000, 2000, 3000, 1000, -1000, -500, 0, 500}));
}

// Settings in, and the share of the full level expected on either side.
struct LevelCase {
    int32_t volume;
    int32_t pan;
    double left;
    double right;
};

class SoundMixLevels : public SoundMix, public testing::WithParamInterface<LevelCase> {};

// Volume and pan in hundredths of a decibel: -600 is about half the amplitude,
// and a pan attenuates the side it turns away from.
TEST_P(SoundMixLevels, VolumeAndPanScaleEachChannel)
{
    LevelCase c = GetParam();
    auto buffer = PlayTone(Pcm(16, 1, 44100), 20000, 0);
    ASSERT_EQ(buffer->SetVolume(c.volume), kSoundOk);
    ASSERT_EQ(buffer->SetPan(c.pan), kSoundOk);
    auto mix = Pull(*device_, kSoundMixRate);
    double full = 20000 * kSineRms;
    // Dividing by the unattenuated level leaves the gain, which is 10 to the power of volume /
    // 2000. The lowest volume comes to 0.00001, near enough to the 0.0 in the table.
    EXPECT_NEAR(Rms(mix, 0) / full, c.left, 0.005);
    EXPECT_NEAR(Rms(mix, 1) / full, c.right, 0.005);
}

// Volume and pan add up: at -600 with a pan of 600 the left loses 1200, a gain of 0.251, and the
// right just the 600 of the volume.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMixLevels,
    testing::Values(LevelCase{0, 0, 1.0, 1.0}, LevelCase{-600, 0, 0.501, 0.501},
                    LevelCase{-2000, 0, 0.1, 0.1}, LevelCase{-10000, 0, 0.0, 0.0},
                    LevelCase{0, 600, 0.501, 1.0}, LevelCase{0, -600, 1.0, 0.501},
                    LevelCase{0, 10000, 0.0, 1.0}, LevelCase{0, -10000, 1.0, 0.0},
                    LevelCase{-600, 600, 0.251, 0.501}),
    [](const auto& info) {
        const LevelCase& c = info.param;
        // Test names can't hold a minus sign, so volume is negated and the side of the pan is
        // spelled out; a pan of 0 reads as Right0.
        return "Volume" + std::to_string(-c.volume) + "Pan" + (c.pan < 0 ? "Left" : "Right") +
               std::to_string(std::abs(c.pan));
    });

TEST_F(SoundMix, LevelControlsRejectOutOfRangeAndMissingCaps)
{
    auto format = Pcm(16, 1, 44100);
    auto buffer = MakeBuffer(*device_, format, Tone(format, 100, 441, 1000, 0));
    // These values lie one step beyond what is accepted, such as -10001 where the level cases use
    // -10000.
    EXPECT_EQ(buffer->SetVolume(1), kSoundErrInvalidParam);
    EXPECT_EQ(buffer->SetVolume(-10001), kSoundErrInvalidParam);
    EXPECT_EQ(buffer->SetPan(10001), kSoundErrInvalidParam);
    EXPECT_EQ(buffer->SetFrequency(99), kSoundErrInvalidParam);
    EXPECT_EQ(buffer->SetFrequency(200001), kSoundErrInvalidParam);
    // Starts at a value SetVolume refuses, so a getter that wrote nothing would show.
    int32_t volume = 1;
    EXPECT_EQ(buffer->SetVolume(-1234), kSoundOk);
    EXPECT_EQ(buffer->GetVolume(&volume), kSoundOk);
    EXPECT_EQ(volume, -1234);

    // Without the control flags even values in range are refused, and with a different error than
    // a bad value gets.
    auto bare = MakeBuffer(*device_, format, Tone(format, 100, 441, 1000, 0), kSoundCapsStatic);
    EXPECT_EQ(bare->SetVolume(0), kSoundErrControlUnavail);
    EXPECT_EQ(bare->SetPan(0), kSoundErrControlUnavail);
    EXPECT_EQ(bare->SetFrequency(22050), kSoundErrControlUnavail);
}

TEST_F(SoundMix, ManyLoudVoicesClipInsteadOfWrapping)
{
    std::vector<std::unique_ptr<SoundBuffer>> voices;
    auto addVoices = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // 200 stereo frames of constant level, opposite in sign on the two sides, to reach
            // both limits at once. Pulling 300 frames also crosses the loop.
            std::vector<int16_t> frames(400);
            for (size_t n = 0; n < frames.size(); n += 2) {
                frames[n] = 12000;
                frames[n + 1] = -12000;
            }
            voices.push_back(MakeBuffer(*device_, Pcm(16, 2, 44100), Pcm16(frames)));
            voices.back()->Play(0, 0, kSoundPlayLooping);
        }
    };
    auto expectAll = [&](int16_t left, int16_t right) {
        auto mix = Pull(*device_, 300);
        for (size_t i = 0; i < mix.size(); i += 2) {
            ASSERT_EQ(mix[i], left) << i;
            ASSERT_EQ(mix[i + 1], right) << i;
        }
    };
    addVoices(2);
    expectAll(24000, -24000);
    addVoices(2);
    // Four voices sum to 48000 and -48000. Clipped, they stop at the ends of the 16-bit range;
    // wrapped, the left would come out as -17536.
    expectAll(32767, -32768);
}

TEST_F(SoundMix, HigherFrequencyPlaysFasterAndOriginalRestores)
{
    auto format = Pcm(16, 1, 22050);
    auto buffer = PlayTone(format, 20000, 0);
    ASSERT_EQ(buffer->SetFrequency(44100), kSoundOk);
    // Half a second of mix consumes the whole second of source at double speed: 441 crossings in
    // half the time, an octave up.
    auto mix = Pull(*device_, kSoundMixRate / 2);
    EXPECT_NEAR(Crossings(mix, 0), 441, 1);
    EXPECT_EQ(PlayCursor(*buffer), 0u); // the whole buffer played: back at its start
    uint32_t frequency = 0;
    ASSERT_EQ(buffer->SetFrequency(kSoundFrequencyOriginal), kSoundOk);
    ASSERT_EQ(buffer->GetFrequency(&frequency), kSoundOk);
    // The getter reports the format's real rate, not the constant that asked for it.
    EXPECT_EQ(frequency, 22050u);
    mix = Pull(*device_, kSoundMixRate / 2);
    // Half a second at the original pitch holds 220.5 cycles and moves the cursor 11025 frames of
    // two bytes.
    EXPECT_NEAR(Crossings(mix, 0), 220, 1);
    EXPECT_EQ(PlayCursor(*buffer), 11025u * 2);
}

} // namespace

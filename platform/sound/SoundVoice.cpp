/*
 * Plays one buffer's PCM by stepping a fixed-point position through its source frames.
 * SetFrequency fixes the step per output frame, and volume and pan are folded into two gains.
 * MixInto picks the MixFrames for the sample layout, which interpolates, scales, adds to the
 * output and calls Step. Advance uses the same Step, so a clocked voice loops and ends where a
 * mixed one would.
 */
#include "platform/sound/SoundVoice.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Two to the power of -32: turns the low half of a position into a fraction of a frame.
constexpr float kFractionScale = 1.0f / 4294967296.0f;
// Large enough to keep a clock catching up quick, small enough that
// step × frames stays far inside 64 bits.
constexpr uint64_t kAdvanceChunk = uint64_t{1} << 24;

// Hundredths of a decibel to a linear factor; the minimum is silence.
float Gain(int32_t hundredthsDb)
{
    if (hundredthsDb <= kSoundVolumeMin) {
        return 0.0f;
    }
    // A factor of ten is 20 dB, or 2000 units: -2000 gives 0.1.
    return std::pow(10.0f, static_cast<float>(hundredthsDb) / 2000.0f);
}

} // namespace

// Fills the data with silence, which is 0x80 for unsigned 8-bit samples. blockAlign must not be
// zero, and the division leaves a partial last frame unplayed.
SoundVoice::SoundVoice(const WaveFormat& format, uint32_t bytes)
    : format_(format), data_(bytes, format.bitsPerSample == 8 ? 0x80 : 0x00),
      frames_(bytes / format.blockAlign)
{
    SetFrequency(kSoundFrequencyOriginal);
}

void SoundVoice::Play(bool looping)
{
    if (position_ >= End()) {
        position_ = 0;
    }
    playing_ = true;
    looping_ = looping;
}

uint32_t SoundVoice::PlayCursor() const
{
    return static_cast<uint32_t>(position_ >> 32) * format_.blockAlign;
}

// Interpolation still reads the frame under the play cursor and the one after.
uint32_t SoundVoice::WriteCursor() const
{
    if (!playing_) {
        return PlayCursor();
    }
    uint32_t index = static_cast<uint32_t>(position_ >> 32);
    // Wraps at the end: in a buffer of 10 frames, index 9 gives frame 1.
    return (index + 2) % frames_ * format_.blockAlign;
}

void SoundVoice::SetPlayCursor(uint32_t offset)
{
    // Rounds down to a whole frame: offset 7 in 16-bit stereo becomes frame 1.
    uint64_t frame = std::min(offset, Bytes()) / format_.blockAlign;
    position_ = frame << 32;
}

void SoundVoice::SetVolume(int32_t volume)
{
    volume_ = volume;
    UpdateGains();
}

void SoundVoice::SetPan(int32_t pan)
{
    pan_ = pan;
    UpdateGains();
}

void SoundVoice::SetFrequency(uint32_t frequency)
{
    frequency_ = frequency == kSoundFrequencyOriginal ? format_.samplesPerSec : frequency;
    // A 22050 Hz source gets 0x80000000, half a frame per output frame.
    step_ = (static_cast<uint64_t>(frequency_) << 32) / kSoundMixRate;
}

// A pan towards one side attenuates the other.
void SoundVoice::UpdateGains()
{
    float gain = Gain(volume_);
    // A pan of 2000 cuts the left side to a tenth and leaves the right at the volume's gain.
    gainLeft_ = gain * Gain(std::min(0, -pan_));
    gainRight_ = gain * Gain(std::min(0, pan_));
}

void SoundVoice::Step(uint64_t steps)
{
    position_ += step_ * steps;
    if (position_ < End()) {
        return;
    }
    if (looping_) {
        // A modulo, since one large step may pass the end several times; the fraction is kept.
        position_ %= End();
    } else {
        position_ = End();
        playing_ = false;
    }
}

void SoundVoice::Advance(uint64_t frames)
{
    while (frames > 0 && playing_) {
        uint64_t chunk = std::min(frames, kAdvanceChunk);
        Step(chunk);
        frames -= chunk;
    }
}

template <int Bits, int Channels> SoundVoice::Frame SoundVoice::ReadFrame(uint32_t index) const
{
    constexpr int kSampleBytes = Bits / 8;
    const uint8_t* p = data_.data() + static_cast<size_t>(index) * Channels * kSampleBytes;
    auto sample = [](const uint8_t* s) -> float {
        if constexpr (Bits == 8) {
            // Scaled to the 16-bit range: 0 becomes -32768 and 255 becomes 32512.
            return static_cast<float>((s[0] - 128) * 256);
        } else {
            return static_cast<float>(static_cast<int16_t>(s[0] | s[1] << 8));
        }
    };
    float left = sample(p);
    return {left, Channels == 2 ? sample(p + kSampleBytes) : left};
}

template <int Bits, int Channels> void SoundVoice::MixFrames(float* stereo, uint32_t frames)
{
    for (uint32_t n = 0; n < frames && playing_; ++n) {
        uint32_t index = static_cast<uint32_t>(position_ >> 32);
        // After the last frame a looping voice blends into frame 0, while any other holds that
        // frame.
        uint32_t next = index + 1 < frames_ ? index + 1 : (looping_ ? 0 : index);
        float t = static_cast<float>(static_cast<uint32_t>(position_)) * kFractionScale;
        Frame a = ReadFrame<Bits, Channels>(index);
        Frame b = ReadFrame<Bits, Channels>(next);
        stereo[2 * n] += (a.left + (b.left - a.left) * t) * gainLeft_;
        stereo[2 * n + 1] += (a.right + (b.right - a.right) * t) * gainRight_;
        Step(1);
    }
}

void SoundVoice::MixInto(float* stereo, uint32_t frames)
{
    bool stereoSource = format_.channels == 2;
    if (format_.bitsPerSample == 8) {
        stereoSource ? MixFrames<8, 2>(stereo, frames) : MixFrames<8, 1>(stereo, frames);
    } else {
        stereoSource ? MixFrames<16, 2>(stereo, frames) : MixFrames<16, 1>(stereo, frames);
    }
}

} // namespace platform

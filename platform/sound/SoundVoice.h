#pragma once

#include "platform/sound/SoundTypes.h"

#include <cstdint>
#include <vector>

namespace platform {

// The playing state and PCM data of one sound buffer, as the mixer sees it.
// Not thread-safe: the mixer's lock guards every call.
class SoundVoice {
public:
    SoundVoice(const WaveFormat& format, uint32_t bytes);

    const WaveFormat& Format() const { return format_; }
    uint32_t Bytes() const { return static_cast<uint32_t>(data_.size()); }
    uint8_t* Data() { return data_.data(); }

    // Playing from the end starts again at the beginning.
    void Play(bool looping);
    void Stop() { playing_ = false; }
    bool Playing() const { return playing_; }
    bool Looping() const { return looping_; }

    // Byte offsets. A voice that ran to its end reports the end itself.
    uint32_t PlayCursor() const;
    uint32_t WriteCursor() const;
    void SetPlayCursor(uint32_t offset);

    void SetVolume(int32_t volume);
    int32_t Volume() const { return volume_; }
    void SetPan(int32_t pan);
    int32_t Pan() const { return pan_; }
    void SetFrequency(uint32_t frequency);
    uint32_t Frequency() const { return frequency_; }

    // Adds this voice to interleaved stereo output at the mixing rate.
    void MixInto(float* stereo, uint32_t frames);
    // Moves on as far as mixing would, without producing output.
    void Advance(uint64_t frames);

private:
    struct Frame {
        float left;
        float right;
    };

    template <int Bits, int Channels> Frame ReadFrame(uint32_t index) const;
    template <int Bits, int Channels> void MixFrames(float* stereo, uint32_t frames);
    void Step(uint64_t steps);
    uint64_t End() const { return static_cast<uint64_t>(frames_) << 32; }
    void UpdateGains();

    WaveFormat format_;
    std::vector<uint8_t> data_;
    uint32_t frames_;
    // Position in source frames, 32.32 fixed point, and the advance per output frame.
    uint64_t position_ = 0;
    uint64_t step_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    int32_t volume_ = kSoundVolumeMax;
    int32_t pan_ = kSoundPanCenter;
    uint32_t frequency_ = 0;
    float gainLeft_ = 1.0f;
    float gainRight_ = 1.0f;
};

} // namespace platform

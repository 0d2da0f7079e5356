#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class SoundVoice;

// Sums every playing voice into one 16-bit stereo stream at the mixing rate.
// Its lock is held only while one chunk is mixed or one voice changes, so the
// audio callback and the callers of the buffers never wait long on each other.
//
// A clocked mixer has no consumer: it moves its voices on by the platform
// clock (the manual clock in tests) whenever a buffer is touched, so cursors
// and ends come exactly when a device would bring them. A mixer that is not
// clocked moves only as far as someone pulls it.
class SoundMixer {
public:
    explicit SoundMixer(bool clocked);

    // Mixes frames of interleaved left/right samples into out.
    void Mix(int16_t* out, uint32_t frames);

    // Locks the voices for one change, bringing a clocked mixer up to date first.
    std::unique_lock<std::mutex> Guard();

    void Add(SoundVoice* voice);
    void Remove(SoundVoice* voice);

    // A lost mixer is silent, and its buffers fail until their device is made anew.
    bool Lost() const { return lost_.load(); }
    void SetLost() { lost_.store(true); }

private:
    static constexpr uint32_t kChunkFrames = 512;

    void MixChunk(int16_t* out, uint32_t frames);
    void CatchUp();

    std::mutex mutex_;
    std::vector<SoundVoice*> voices_;
    std::array<float, kChunkFrames * 2> accumulator_{};
    bool clocked_;
    std::atomic<bool> lost_{false};
    uint32_t lastTick_ = 0;
    uint64_t pendingMs_ = 0; // milliseconds × rate not yet turned into whole frames
};

} // namespace platform

/*
 * Moves a set of registered voices on, either by mixing them into 16-bit output or by the clock.
 * Mix works in chunks through a float accumulator, while Guard takes the same mutex for a change
 * to a voice. Voices are held as raw pointers, so one must be removed before it is destroyed.
 */
#include "platform/sound/SoundMixer.h"

#include "platform/sound/SoundTypes.h"
#include "platform/sound/SoundVoice.h"
#include "platform/system/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoundMixer::SoundMixer(bool clocked) : clocked_(clocked), lastTick_(TickCount()) {}

void SoundMixer::Mix(int16_t* out, uint32_t frames)
{
    std::lock_guard lock(mutex_);
    for (uint32_t done = 0; done < frames; done += kChunkFrames) {
        MixChunk(out + done * kSoundMixChannels, std::min(kChunkFrames, frames - done));
    }
}

// Sums in floats and clips once, so a loud sum saturates instead of wrapping.
void SoundMixer::MixChunk(int16_t* out, uint32_t frames)
{
    float* sum = accumulator_.data();
    std::fill_n(sum, frames * kSoundMixChannels, 0.0f);
    if (!lost_) {
        for (SoundVoice* voice : voices_) {
            if (voice->Playing()) {
                voice->MixInto(sum, frames);
            }
        }
    }
    for (uint32_t i = 0; i < frames * kSoundMixChannels; ++i) {
        out[i] = static_cast<int16_t>(std::lrint(std::clamp(sum[i], -32768.0f, 32767.0f)));
    }
}

std::unique_lock<std::mutex> SoundMixer::Guard()
{
    // Locked first because CatchUp touches the voices. The mutex is not recursive, so the holder
    // must not call Mix, Add or Remove.
    std::unique_lock lock(mutex_);
    if (clocked_) {
        CatchUp();
    }
    return lock;
}

void SoundMixer::CatchUp()
{
    uint32_t now = TickCount();
    pendingMs_ += static_cast<uint64_t>(now - lastTick_) * kSoundMixRate;
    lastTick_ = now;
    uint64_t frames = pendingMs_ / 1000;
    // The remainder carries over: 1 ms adds 44100, which gives 44 frames and keeps 100 for the
    // next call.
    pendingMs_ %= 1000;
    for (SoundVoice* voice : voices_) {
        voice->Advance(frames);
    }
}

void SoundMixer::Add(SoundVoice* voice)
{
    std::lock_guard lock(mutex_);
    voices_.push_back(voice);
}

void SoundMixer::Remove(SoundVoice* voice)
{
    std::lock_guard lock(mutex_);
    std::erase(voices_, voice);
}

} // namespace platform

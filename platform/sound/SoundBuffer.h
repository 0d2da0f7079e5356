#pragma once

#include "platform/sound/SoundTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class SoundMixer;
class SoundVoice;

// One buffer of a sound device: the primary buffer, which only takes a format,
// or a secondary buffer of PCM that plays into the mix. Every call is safe
// from any thread; offsets and sizes are in bytes.
class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    SoundResult GetStatus(uint32_t* status) const;
    // Either pointer may be null. A buffer that played to its end reports the
    // end as its play cursor until it is played or positioned again.
    SoundResult GetCurrentPosition(uint32_t* play, uint32_t* write) const;
    SoundResult SetCurrentPosition(uint32_t offset);

    // Hands out the range [offset, offset + bytes) as one region, or as two
    // when it wraps past the end. Unlock takes back the counts written. One
    // lock at a time.
    SoundResult Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                     uint32_t* bytes2, uint32_t flags);
    SoundResult Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2);

    // Plays from the cursor, or from the start when the cursor is at the end.
    SoundResult Play(uint32_t reserved, uint32_t priority, uint32_t flags);
    SoundResult Stop();
    SoundResult Restore();
    // Primary buffer only; the mix itself always runs at the mixing rate.
    SoundResult SetFormat(const WaveFormat& format);

    SoundResult SetVolume(int32_t volume);
    SoundResult GetVolume(int32_t* volume) const;
    SoundResult SetPan(int32_t pan);
    SoundResult GetPan(int32_t* pan) const;
    SoundResult SetFrequency(uint32_t frequency);
    SoundResult GetFrequency(uint32_t* frequency) const;

private:
    friend class SoundDevice;

    struct LockedRange {
        bool active = false;
        uint32_t offset = 0;
        uint32_t bytes1 = 0;
        uint32_t bytes2 = 0;
    };

    SoundBuffer(std::shared_ptr<SoundMixer> mixer, uint32_t caps,
                std::unique_ptr<SoundVoice> voice);

    template <class F> SoundResult WithVoice(F&& change) const;
    template <class F> SoundResult WithControl(uint32_t cap, F&& change) const;
    SoundResult LockVoice(SoundVoice& voice, uint32_t offset, uint32_t bytes, uint32_t flags);
    SoundResult UnlockVoice(SoundVoice& voice, void* part1, uint32_t bytes1, void* part2,
                            uint32_t bytes2);

    std::shared_ptr<SoundMixer> mixer_;
    uint32_t caps_;
    std::unique_ptr<SoundVoice> voice_; // null for the primary buffer
    // Locked bytes are copies, written back on unlock, so the mixer never
    // reads memory that a caller is writing.
    std::vector<uint8_t> staging_;
    LockedRange locked_;
};

} // namespace platform

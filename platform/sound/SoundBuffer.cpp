/*
 * Carries out calls on one sound buffer by reading or changing its mixer voice under the mixer's
 * guard. WithVoice is the common gate, refusing when there is no voice or the mixer is lost, and
 * WithControl first checks a capability bit. Lock copies the wanted bytes into staging_, the
 * caller edits that copy, and Unlock writes it back to the voice; one lock can be open at a time.
 * A buffer without a voice answers SetFormat, which a buffer with one refuses.
 */
#include "platform/sound/SoundBuffer.h"

#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundVoice.h"

#include <algorithm>
#include <utility>

namespace platform {

SoundBuffer::SoundBuffer(std::shared_ptr<SoundMixer> mixer, uint32_t caps,
                         std::unique_ptr<SoundVoice> voice)
    : mixer_(std::move(mixer)), caps_(caps), voice_(std::move(voice))
{
    // The parameter has been moved from, so the member is tested. The mixer gets a raw pointer
    // while ownership stays here.
    if (voice_) {
        mixer_->Add(voice_.get());
    }
}

SoundBuffer::~SoundBuffer()
{
    // Members are destroyed after this body, so the voice leaves the mixer before it is freed.
    if (voice_) {
        mixer_->Remove(voice_.get());
    }
}

template <class F> SoundResult SoundBuffer::WithVoice(F&& change) const
{
    if (!voice_) {
        return kSoundErrInvalidCall;
    }
    // The guard lives until `change` has returned, so the Lost test and the change share one hold
    // of it.
    auto guard = mixer_->Guard();
    if (mixer_->Lost()) {
        return kSoundErrBufferLost;
    }
    return change(*voice_);
}

// Volume, pan and frequency answer only when the buffer was made with their control.
template <class F> SoundResult SoundBuffer::WithControl(uint32_t cap, F&& change) const
{
    // This comes before the voice checks, so a missing control is reported even when the buffer is
    // lost.
    if ((caps_ & cap) == 0) {
        return kSoundErrControlUnavail;
    }
    return WithVoice(std::forward<F>(change));
}

SoundResult SoundBuffer::GetStatus(uint32_t* status) const
{
    if (!status) {
        return kSoundErrInvalidParam;
    }
    *status = kSoundStatusBufferLost;
    // The lost status set above remains when WithVoice refuses, whether the mixer is lost or there
    // is no voice.
    return WithVoice([&](SoundVoice& voice) {
        *status = 0;
        if (voice.Playing()) {
            *status = kSoundStatusPlaying | (voice.Looping() ? kSoundStatusLooping : 0);
        }
        return kSoundOk;
    });
}

SoundResult SoundBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write) const
{
    return WithVoice([&](SoundVoice& voice) {
        // Either pointer may be null when the caller wants just the other cursor.
        if (play) {
            *play = voice.PlayCursor();
        }
        if (write) {
            *write = voice.WriteCursor();
        }
        return kSoundOk;
    });
}

SoundResult SoundBuffer::SetCurrentPosition(uint32_t offset)
{
    return WithVoice([&](SoundVoice& voice) {
        if (offset > voice.Bytes()) {
            return kSoundErrInvalidParam;
        }
        voice.SetPlayCursor(offset);
        return kSoundOk;
    });
}

SoundResult SoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1,
                              void** part2, uint32_t* bytes2, uint32_t flags)
{
    // The second part's pointers may be null as long as the locked range does not wrap, which is
    // known only after LockVoice.
    if (!part1 || !bytes1) {
        return kSoundErrInvalidParam;
    }
    return WithVoice([&](SoundVoice& voice) {
        SoundResult result = LockVoice(voice, offset, bytes, flags);
        if (result != kSoundOk) {
            return result;
        }
        bool wraps = locked_.bytes2 > 0;
        if (wraps && (!part2 || !bytes2)) {
            // LockVoice has already opened the lock; left open, it would make later Lock calls
            // fail though the caller got no pointers.
            locked_.active = false;
            return kSoundErrInvalidParam;
        }
        *part1 = staging_.data();
        *bytes1 = locked_.bytes1;
        if (part2) {
            *part2 = wraps ? staging_.data() + locked_.bytes1 : nullptr;
        }
        if (bytes2) {
            *bytes2 = locked_.bytes2;
        }
        return kSoundOk;
    });
}

// Checks everything before touching locked_ or staging_, so a refused call leaves an already open
// lock as it was.
SoundResult SoundBuffer::LockVoice(SoundVoice& voice, uint32_t offset, uint32_t bytes,
                                   uint32_t flags)
{
    uint32_t size = voice.Bytes();
    // The two flags replace the caller's values independently; together they lock the whole buffer
    // starting at the write cursor.
    if (flags & kSoundLockFromWriteCursor) {
        offset = voice.WriteCursor();
    }
    if (flags & kSoundLockEntireBuffer) {
        bytes = size;
    }
    if (bytes == 0 || bytes > size || offset >= size) {
        return kSoundErrInvalidParam;
    }
    if (locked_.active) {
        return kSoundErrInvalidCall;
    }
    // With size 1000, offset 900 and 300 bytes, the first part is 100 bytes and the other 200 come
    // from the buffer's start.
    uint32_t first = std::min(bytes, size - offset);
    locked_ = {true, offset, first, bytes - first};
    const uint8_t* data = voice.Data();
    // Both parts lie end to end in staging_, the second starting at locked_.bytes1. The voice
    // keeps its old bytes until Unlock.
    staging_.assign(data + offset, data + offset + first);
    staging_.insert(staging_.end(), data, data + locked_.bytes2);
    return kSoundOk;
}

SoundResult SoundBuffer::Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2)
{
    return WithVoice(
        [&](SoundVoice& voice) { return UnlockVoice(voice, part1, bytes1, part2, bytes2); });
}

SoundResult SoundBuffer::UnlockVoice(SoundVoice& voice, void* part1, uint32_t bytes1, void* part2,
                                     uint32_t bytes2)
{
    if (!locked_.active) {
        return kSoundErrInvalidCall;
    }
    // With no second-part bytes its pointer is not looked at, so null or a leftover value passes.
    bool part2Ok = bytes2 == 0 || part2 == staging_.data() + locked_.bytes1;
    // A refusal here keeps the lock open, so the caller can unlock again with the right pointers
    // and sizes.
    if (part1 != staging_.data() || bytes1 > locked_.bytes1 || bytes2 > locked_.bytes2 ||
        !part2Ok) {
        return kSoundErrInvalidParam;
    }
    // The caller may report fewer bytes than it locked, and only those reach the voice. The second
    // part goes to the voice's start, where the locked range wrapped.
    std::copy_n(staging_.data(), bytes1, voice.Data() + locked_.offset);
    std::copy_n(staging_.data() + locked_.bytes1, bytes2, voice.Data());
    locked_.active = false;
    return kSoundOk;
}

SoundResult SoundBuffer::Play(uint32_t reserved, uint32_t priority, uint32_t flags)
{
    return WithVoice([&](SoundVoice& voice) {
        voice.Play((flags & kSoundPlayLooping) != 0);
        return kSoundOk;
    });
}

SoundResult SoundBuffer::Stop()
{
    return WithVoice([](SoundVoice& voice) {
        voice.Stop();
        return kSoundOk;
    });
}

SoundResult SoundBuffer::Restore()
{
    // Nothing is reloaded; the answer is that of WithVoice's own checks, so it stays an error
    // while the mixer is lost.
    return WithVoice([](SoundVoice&) { return kSoundOk; });
}

SoundResult SoundBuffer::SetFormat(const WaveFormat& format)
{
    if (voice_) {
        return kSoundErrInvalidCall;
    }
    // The format is checked but not stored.
    return IsPlayableFormat(format) ? kSoundOk : kSoundErrBadFormat;
}

SoundResult SoundBuffer::SetVolume(int32_t volume)
{
    // The range is tested before the control, so a bad value gives kSoundErrInvalidParam even on a
    // buffer without volume control.
    if (volume < kSoundVolumeMin || volume > kSoundVolumeMax) {
        return kSoundErrInvalidParam;
    }
    return WithControl(kSoundCapsCtrlVolume, [&](SoundVoice& voice) {
        voice.SetVolume(volume);
        return kSoundOk;
    });
}

SoundResult SoundBuffer::GetVolume(int32_t* volume) const
{
    if (!volume) {
        return kSoundErrInvalidParam;
    }
    // On an error the caller's variable keeps its old value, as it is written only inside the
    // callback.
    return WithControl(kSoundCapsCtrlVolume, [&](SoundVoice& voice) {
        *volume = voice.Volume();
        return kSoundOk;
    });
}

SoundResult SoundBuffer::SetPan(int32_t pan)
{
    if (pan < kSoundPanLeft || pan > kSoundPanRight) {
        return kSoundErrInvalidParam;
    }
    return WithControl(kSoundCapsCtrlPan, [&](SoundVoice& voice) {
        voice.SetPan(pan);
        return kSoundOk;
    });
}

SoundResult SoundBuffer::GetPan(int32_t* pan) const
{
    if (!pan) {
        return kSoundErrInvalidParam;
    }
    return WithControl(kSoundCapsCtrlPan, [&](SoundVoice& voice) {
        *pan = voice.Pan();
        return kSoundOk;
    });
}

SoundResult SoundBuffer::SetFrequency(uint32_t frequency)
{
    bool inRange = frequency >= kSoundFrequencyMin && frequency <= kSoundFrequencyMax;
    // kSoundFrequencyOriginal is accepted whether or not it lies within the range, and reaches the
    // voice unchanged.
    if (frequency != kSoundFrequencyOriginal && !inRange) {
        return kSoundErrInvalidParam;
    }
    return WithControl(kSoundCapsCtrlFrequency, [&](SoundVoice& voice) {
        voice.SetFrequency(frequency);
        return kSoundOk;
    });
}

SoundResult SoundBuffer::GetFrequency(uint32_t* frequency) const
{
    if (!frequency) {
        return kSoundErrInvalidParam;
    }
    return WithControl(kSoundCapsCtrlFrequency, [&](SoundVoice& voice) {
        *frequency = voice.Frequency();
        return kSoundOk;
    });
}

} // namespace platform

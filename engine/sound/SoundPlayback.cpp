// Playing, stopping and the levels of sounds.
#include <algorithm>
#include <cmath>

#include "engine/sound/EngineSound.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundLevels.h"
#include "engine/sound/SoundList.h"
#include "engine/sound/SoundSystem.h"
#include "platform/sound/SoundBuffer.h"

namespace {

using platform::SoundBuffer;
using platform::SoundResult;

// A lost buffer gets one restore and one more try; if the restore fails, the first error is
// returned.
SoundResult PlayBuffer(SoundBuffer& buffer, uint32_t flags)
{
    SoundResult result = buffer.Play(0, 0, flags);
    if (result == platform::kSoundErrBufferLost && buffer.Restore() == platform::kSoundOk) {
        result = buffer.Play(0, 0, flags);
    }
    return result;
}

// Asks the buffer itself, so a sound without a current voice or buffer counts as not playing.
bool BufferPlays(EngineSound& sound)
{
    SoundVoice* voice = sound.Current();
    uint32_t status = 0;
    return voice && voice->buffer && voice->buffer->GetStatus(&status) == platform::kSoundOk &&
           (status & platform::kSoundStatusPlaying) != 0;
}

} // namespace

// Opens the voice if needed, starts its buffer and then brings the level and pan up to date, since
// both may have been set while there was no buffer. When the buffer does not start, only a voice
// with a reader keeps the playing flag.
void sndPlaySound(EngineSound& sound)
{
    SoundVoice* voice = sound.Current();
    if (!voice) {
        return;
    }
    // Covers script voices on their first play, and voices that have no buffer although a device
    // now exists.
    if (voice->unopened || (!voice->buffer && sndState().device)) {
        sndOpenAndCreate(sound, *voice);
    }
    sound.Set(kSndPlaying, false);
    // A streaming voice uses its buffer as a ring, so the buffer must loop even when the sound
    // itself plays once.
    bool looping = sound.Has(kSndLoop) || voice->reader;
    SoundResult result = voice->buffer
                             ? PlayBuffer(*voice->buffer, looping ? platform::kSoundPlayLooping : 0)
                             : platform::kSoundErrInvalidCall;
    if (result == platform::kSoundOk) {
        sound.Set(kSndPlaying, true);
        sndApplyVolume(sound);
        voice->buffer->SetPan(sndPanToBalance(voice->panDepth * sound.pan));
    } else {
        sndCheckLostBuffer(sound, *voice);
        sound.Set(kSndPlaying, voice->reader != nullptr);
    }
    if (sound.Has(kSndPlaying) && voice->reader) {
        sound.Set(kSndStreaming, true);
        sndCheckEndOfData(sound, *voice);
    }
}

// Returns the voice to its start, ready for the next play. The buffer is stopped before the ring
// is refilled, so old and new data are not heard mixed, and the counters go to zero together with
// the reader and the play position because they describe the same stretch of data.
void sndStopSound(EngineSound& sound)
{
    sound.Set(kSndPlaying | kSndStreaming, false);
    SoundVoice* voice = sound.Current();
    if (!voice) {
        return;
    }
    if (voice->buffer) {
        voice->buffer->Stop();
    }
    voice->readBytes = 0;
    voice->playedBytes = 0;
    if (voice->reader) {
        voice->reader->Rewind();
        sndFill(*voice, 0, voice->bufferBytes, true);
    }
    if (voice->buffer) {
        voice->buffer->SetCurrentPosition(0);
    }
}

void sndApplyVolume(EngineSound& sound)
{
    SoundVoice* voice = sound.Current();
    // Written as a negated comparison so that a volume that is not a number is refused too.
    if (!voice || !voice->buffer || !(sound.volume >= 0)) {
        return;
    }
    float group = sndState().groupVolumes[static_cast<size_t>(sound.Group())];
    voice->buffer->SetVolume(
        sndVolumeToAttenuation(sound.volume, voice->minVolume, voice->maxVolume, group));
}

// Steps a shared generator and scales 15 of its bits to an index below the voice count: with 3
// voices, a value of 20000 gives 60000 >> 15, which is 1. A count of 0 gives index 0, for which
// Current returns null.
void sndChooseVoice(EngineSound& sound)
{
    uint32_t& state = sndState().chooserState;
    state = state * 214013u + 2531011u;
    uint32_t index = ((state >> 16 & 0x7FFF) * static_cast<uint32_t>(sound.VoiceCount())) >> 15;
    sound.SetCurrentIndex(static_cast<int>(index));
}

void sndPlay(EngineSound* sound, int loop)
{
    if (!sound) {
        return;
    }
    SoundLock lock;
    if (loop >= 0) {
        sound->Set(kSndLoop, (loop & 1) != 0);
    }
    sndPlaySound(*sound);
}

void sndStop(EngineSound* sound)
{
    SoundLock lock;
    // The list is searched before the handle is used, so a null or already deleted sound is left
    // alone.
    if (SoundList::Instance().Contains(sound)) {
        sndStopSound(*sound);
    }
}

// Leaves the counters, the reader and the buffer position as they are, which is what lets sndPlay
// carry on from the same place.
void sndPause(EngineSound* sound)
{
    if (!sound) {
        return;
    }
    SoundLock lock;
    sound->Set(kSndPlaying | kSndStreaming, false);
    SoundVoice* voice = sound->Current();
    if (voice && voice->buffer) {
        voice->buffer->Stop();
    }
}

// Judged by the buffers rather than by the playing flag, which an effect
// that ended by itself still carries: such an effect must not come back.
void sndPauseAll(bool resume)
{
    SoundLock lock;
    SoundList& list = SoundList::Instance();
    for (int i = list.Count() - 1; i >= 0; --i) {
        EngineSound* sound = list.At(i);
        if (!sound) {
            continue;
        }
        // The mark is what resuming looks for. A second pause finds these buffers silent and
        // leaves their marks in place.
        if (!resume && BufferPlays(*sound)) {
            sound->Set(kSndPausedAll, true);
            sndPause(sound);
        } else if (resume && sound->Has(kSndPausedAll)) {
            sound->Set(kSndPausedAll, false);
            // The -1 keeps the sound's own loop flag.
            sndPlay(sound, -1);
        }
    }
}

bool sndIsPlaying(EngineSound* sound)
{
    SoundLock lock;
    return SoundList::Instance().Contains(sound) && BufferPlays(*sound);
}

bool sndIsSoundValid(const EngineSound* sound)
{
    SoundLock lock;
    return SoundList::Instance().Contains(sound);
}

float sndGetDuration(EngineSound* sound)
{
    if (!sound) {
        return 0.0f;
    }
    SoundLock lock;
    SoundVoice* voice = sound->Current();
    // A script voice has a duration of 0 until its file is opened, so asking for the length opens
    // it.
    if (voice && voice->unopened) {
        sndOpenAndCreate(*sound, *voice);
    }
    return voice ? static_cast<float>(voice->duration) : 0.0f;
}

void sndSetVolume(EngineSound* sound, float volume)
{
    if (!sound) {
        return;
    }
    SoundLock lock;
    // The volume is kept even when there is no buffer yet; sndPlaySound applies it later.
    sound->volume = std::clamp(volume, 0.0f, 1.0f);
    sndApplyVolume(*sound);
}

void sndSetPan(EngineSound* sound, float pan)
{
    if (!sound) {
        return;
    }
    SoundLock lock;
    sound->pan = std::clamp(pan, -1.0f, 1.0f);
    SoundVoice* voice = sound->Current();
    if (voice && voice->buffer) {
        // The voice's depth scales the pan: a pan of -1 with depth 0.5 plays at -0.5, and depth 0
        // keeps the voice centred.
        voice->buffer->SetPan(sndPanToBalance(voice->panDepth * sound->pan));
    }
}

void sndSetGroupVolume(float volume, int group)
{
    SoundLock lock;
    SoundSystemState& state = sndState();
    if (group < 0 || group >= static_cast<int>(state.groupVolumes.size())) {
        return;
    }
    state.groupVolumes[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
    SoundList& list = SoundList::Instance();
    for (int i = list.Count() - 1; i >= 0; --i) {
        EngineSound* sound = list.At(i);
        if (sound && sound->Group() == group) {
            // Setting each sound's unchanged volume again recomputes its attenuation with the new
            // group volume.
            sndSetVolume(sound, sound->volume);
        }
    }
}

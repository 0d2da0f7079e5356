// Making and deleting sounds.
#include "engine/sound/EngineSound.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundList.h"
#include "engine/sound/SoundNames.h"
#include "engine/sound/SoundSystem.h"

namespace {

// Makes a one-voice sound straight from a file. Only the ending is checked here: the sound is
// listed and returned even if its voice ends up without a buffer.
EngineSound* LoadFile(const char* name, int group)
{
    if (!sndPathHasEnding(name, "wav") && !sndPathHasEnding(name, "ogg")) {
        return nullptr;
    }
    auto* sound = new EngineSound(1);
    SoundList::Instance().Add(sound);
    sound->SetName(name);
    sound->SetGroup(group);
    SoundVoice& voice = sound->voices[0];
    voice.file = CStr(name);
    sndOpenAndCreate(*sound, voice);
    return sound;
}

// Copies settings only. Buffer, reader and counters stay with the source, because each copy opens
// the file for itself and plays independently.
void CopyVoiceSettings(const SoundVoice& from, SoundVoice& to)
{
    to.file = from.file;
    to.minVolume = from.minVolume;
    to.maxVolume = from.maxVolume;
    to.minFrequency = from.minFrequency;
    to.maxFrequency = from.maxFrequency;
    to.panDepth = from.panDepth;
    to.radius = from.radius;
}

} // namespace

// Takes no lock itself, so the caller must hold one. The new sound shares the source's name, and
// its voice is chosen last because the choice depends on the voice count.
EngineSound* sndCopySound(EngineSound& source, int group)
{
    int count = source.VoiceCount();
    auto* copy = new EngineSound(count == 1 ? 1 : EngineSound::kListSlots);
    SoundList::Instance().Add(copy);
    copy->Set(kSndLoop, source.Has(kSndLoop));
    copy->Set(kSndOnce, source.Has(kSndOnce));
    copy->SetVoiceCount(count);
    copy->SetGroup(group);
    copy->volume = source.volume;
    copy->pan = source.pan;
    copy->SetName(source.name.c_str());
    for (int i = 0; i < count && i < source.Slots() && i < copy->Slots(); ++i) {
        SoundVoice& voice = copy->voices[static_cast<size_t>(i)];
        CopyVoiceSettings(source.voices[static_cast<size_t>(i)], voice);
        sndOpenAndCreate(*copy, voice);
    }
    sndChooseVoice(*copy);
    return copy;
}

// Listed names win over files, so loading the same file name again copies the first sound. A
// once-sound is handed out itself, not as a copy, and gives null while it is playing.
EngineSound* sndLoad(const char* name, int group)
{
    if (!name || !*name) {
        return nullptr;
    }
    SoundLock lock;
    EngineSound* found = SoundList::Instance().FindByName(name);
    if (!found) {
        return LoadFile(name, group);
    }
    if (found->Has(kSndOnce)) {
        return sndIsPlaying(found) ? nullptr : found;
    }
    return sndCopySound(*found, group);
}

// Deletion is deferred: the sweep runs before this sound is marked, so the sound stays in the list
// until a later sndDeleteFinished. The functions called here lock again, so the sound mutex must
// allow the same thread to enter repeatedly.
void sndRelease(EngineSound* sound)
{
    if (!sound) {
        return;
    }
    SoundLock lock;
    sndDeleteFinished();
    // A handle released twice may have gone with the sweep.
    if (!SoundList::Instance().Contains(sound)) {
        return;
    }
    sndStop(sound);
    if (!sound->Has(kSndOnce)) {
        sound->Set(kSndAutoDelete, true);
    }
}

void sndDeleteFinished()
{
    SoundLock lock;
    SoundList& list = SoundList::Instance();
    // Deleting inside the loop is possible because removal only nulls an entry and shifts no
    // others.
    for (int i = list.Count() - 1; i >= 0; --i) {
        EngineSound* sound = list.At(i);
        if (sound && sound->Has(kSndAutoDelete) && !sndIsPlaying(sound)) {
            sndDeleteSound(sound);
        }
    }
}

// Only a sound of the list is deleted, so deleting twice does no harm.
void sndDeleteSound(EngineSound* sound)
{
    SoundLock lock;
    if (SoundList::Instance().Remove(sound)) {
        delete sound;
    }
}

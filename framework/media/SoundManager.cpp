/*
 * Starts and ends the sound engine and keeps a reference to each play, so a sound goes on after
 * its caller drops the instance. SoundSample adds what it starts, and PruneInstances removes it
 * once it is over. The stored volumes let MusicStream set the music group again on each Play.
 */
#include "framework/media/SoundManager.h"

#include "engine/sound/Sound.h"

SoundManager* SoundManager::Instance = nullptr;

SoundManager::SoundManager()
{
    sndInit(platform::WindowHandle::None);
    sndLoadScript(kScript);
    Instance = this;
}

SoundManager::~SoundManager()
{
    sndUnloadScript(kScript);
    // The instances release their sounds while the engine still knows them.
    m_instances.Clear();
    sndDone();
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SoundManager::Add(SoundInstance* instance)
{
    m_instances.Add(EngineRef<SoundInstance>(instance));
}

void SoundManager::StopAll()
{
    for (const EngineRef<SoundInstance>& entry : m_instances) {
        if (entry && entry->IsPlaying()) {
            sndStop(entry->sound);
        }
    }
}

void SoundManager::PruneInstances()
{
    for (int32_t i = 0; i < m_instances.Count();) {
        if (IsFinished(m_instances.At(i))) {
            m_instances.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

// A count below 2 leaves only the list's own reference. An instance held elsewhere stays listed
// even when silent; an empty entry counts as finished.
bool SoundManager::IsFinished(const EngineRef<SoundInstance>& entry)
{
    if (!entry) {
        return true;
    }
    return ResourceTable::ReferenceCount(entry->slot) < 2 && !entry->IsPlaying();
}

void SoundManager::SetEffectsVolume(float volume)
{
    m_effectsVolume = volume;
    sndSetGroupVolume(volume, kSndGroupEffects);
}

void SoundManager::SetMusicVolume(float volume)
{
    m_musicVolume = volume;
    sndSetGroupVolume(volume, kSndGroupMusic);
}

#pragma once

#include "framework/core/Array.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"

// Starts and ends the engine's sound system with its script, keeps every
// playing instance alive until it ends, and holds the player's volumes.
class SoundManager {
public:
    static constexpr const char* kScript = "data\\sound.ini";

    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The game's one manager, set while it exists.
    static SoundManager* Instance;

    void Add(SoundInstance* instance);
    // Stops every playing instance; they stay listed until pruned.
    void StopAll();
    // Drops the instances that nothing else holds and that no longer play.
    void PruneInstances();

    float EffectsVolume() const { return m_effectsVolume; }
    float MusicVolume() const { return m_musicVolume; }
    // Stored and passed on to the channel group.
    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);

    const Array<EngineRef<SoundInstance>>& Instances() const { return m_instances; }

private:
    static bool IsFinished(const EngineRef<SoundInstance>& entry);

    Array<EngineRef<SoundInstance>> m_instances;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
};

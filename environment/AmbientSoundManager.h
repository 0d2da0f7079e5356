#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/MusicStream.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "metadata/wrappers/LevelSoundSettings.h"
#include "objects/GameObject.h"

namespace Game {

// What the player hears behind a screen: the music, a level's ambience and
// animal calls, and the bookkeeping of other objects' sounds: the notices
// that must not talk over each other and the object loops that the pause
// menu and conversations hold. The controller owns the one manager.
class AmbientSoundManager : public GameObject {
public:
    // Music and ambience fade in over two seconds.
    static constexpr float kFadeRate = 0.5f;

    AmbientSoundManager();

    // A level's scene: its ambience and music, silent at first, and its
    // animal calls; both open flags clear.
    void StartLevel(const HandleOf<Metadata::LevelSoundSettings>& settings);
    // The menu music, once per menu scene: ignored while it is the scene.
    void StartMenuMusic();
    // Silences music, ambience, animal calls and held object sounds; the
    // notices, the level's settings and the menu flag stay.
    void StopAll();
    void Update(float dt) override;
    // The ambience (and the level's weather) hold or go on; the music never
    // pauses.
    void SetPaused(bool paused);
    // Catches the playing loops of the level's objects, then pauses them
    // (pause set) or stops them for good and forgets them; the plague's loop
    // of running rats is stopped either way.
    void PauseObjectSounds(bool pause);
    // Plays again, with their own loop setting, the held sounds that are not
    // playing, and empties the list.
    void ResumeObjectSounds();
    // No registered notice plays and the level is not completed.
    bool IsEffectChannelFree();

    ResourceRef<MusicStream> music;
    ResourceRef<SoundSample> ambientSample;
    ResourceRef<SoundInstance> ambientLoop;
    Array<ResourceRef<SoundInstance>> animalCalls;
    // One-shot notices and voice lines that objects register as they play them.
    Array<ResourceRef<SoundInstance>> noticeSounds;
    HandleOf<Metadata::LevelSoundSettings> soundSettings;
    bool menuMusic = false;
    // Seconds since the scene started.
    float elapsed = 0.0f;
    // 0 silent to 1 full.
    float fade = 0.0f;
    // While either is set, the level's objects start no sound loops.
    bool pauseMenuOpen = false;
    bool conversationOpen = false;
    Array<ResourceRef<SoundInstance>> heldObjectSounds;

private:
    void PlayAmbience();
    void PlayMusic();
    void ApplyFade() const;
    void PlayAnimalCalls(float dt);
    bool ShouldPlayAnimalSound(const HandleOf<Metadata::AnimalSound>& call, float dt) const;
    void HoldPlayingObjectSounds();
};

// A manager with no scene yet, in the object table.
Handle NewAmbientSoundManager();

} // namespace Game

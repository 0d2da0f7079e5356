// STAND-IN until the sound scene is built.
#include "environment/AmbientSoundManager.h"

#include "buildings/Factory.h"
#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "engine/sound/Sound.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundManager.h"
#include "npcs/DruidBear.h"

#include <algorithm>

namespace Game {

namespace {

// Fade level gained per second.
constexpr float kMusicFadeRate = 0.5f;

} // namespace

void AmbientSoundManager::StartMenuMusic()
{
    if (menuMusic) {
        return;
    }
    StopAll();
    fadeLevel = 0.0f;
    menuMusic = true;
    music = Resources::GetMusic(String("data\\music\\music1.ogg"));
    if (music) {
        music->Play();
    }
    ApplyFade();
}

void AmbientSoundManager::StopAll()
{
    if (music) {
        music->Stop();
    }
    music.Release();
    for (const ResourceRef<SoundInstance>& held : heldObjectSounds) {
        if (held) {
            sndStop(held->sound);
        }
    }
    heldObjectSounds.Clear();
}

void AmbientSoundManager::Update(float dt)
{
    if (!menuMusic) {
        return;
    }
    fadeLevel = std::min(fadeLevel + kMusicFadeRate * dt, 1.0f);
    ApplyFade();
}

void AmbientSoundManager::ApplyFade() const
{
    const float volume = SoundManager::Instance ? SoundManager::Instance->MusicVolume() : 1.0f;
    sndSetGroupVolume(volume * fadeLevel, kSndGroupMusic);
}

Handle NewAmbientSoundManager()
{
    return New<AmbientSoundManager>();
}

bool AmbientSoundManager::IsEffectChannelFree() const
{
    for (const ResourceRef<SoundInstance>& voice : voices) {
        if (voice && voice->IsPlaying()) {
            return false;
        }
    }
    return true;
}

void AmbientSoundManager::StartLevel(MetadataNative::LevelSoundSettings* settings)
{
    StopAll();
    menuMusic = false;
    levelSettings = settings;
    pauseMenuOpen = conversationOpen = loopsPaused = false;
}

void AmbientSoundManager::SetPaused(bool paused)
{
    loopsPaused = paused;
}

void AmbientSoundManager::ResumeObjectSounds()
{
    for (const ResourceRef<SoundInstance>& held : heldObjectSounds) {
        if (held && held->sound != nullptr && !sndIsPlaying(held->sound)) {
            sndPlay(held->sound, 1);
        }
    }
    heldObjectSounds.Clear();
}

void AmbientSoundManager::PauseObjectSounds(bool pause)
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    for (const Handle& object : level->objects) {
        if (auto* building = ObjectAs<MainBuilding>(object)) {
            heldObjectSounds.Add(building->runSoundInstance);
        } else if (auto* factory = ObjectAs<Factory>(object)) {
            heldObjectSounds.Add(factory->firstSoundInstance);
            heldObjectSounds.Add(factory->secondSoundInstance);
        } else if (auto* station = ObjectAs<ShuttleStation>(object)) {
            heldObjectSounds.Add(station->ferrySound);
        } else if (const auto* bear = ObjectAs<DruidBear>(object)) {
            bear->HoldPlayingSounds(heldObjectSounds);
        }
    }
    for (const ResourceRef<SoundInstance>& held : heldObjectSounds) {
        if (held && pause) {
            sndPause(held->sound);
        } else if (held) {
            sndStop(held->sound);
        }
    }
    if (!pause) {
        heldObjectSounds.Clear();
    }
}

} // namespace Game

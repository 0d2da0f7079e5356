/*
 * Runs the background sound of a scene, either a level or the menu. Starting a scene stops the
 * previous one, resets the fade and clock, starts the streams and mutes them; Update then raises
 * the fade, rolls for animal calls and clears out finished sounds. The settings handle decides
 * what a level plays, and it is empty in the menu, which also switches the animal calls off.
 * Separately, looping sounds owned by level objects are collected in a held list, which a pause
 * fills and a resume or stop empties.
 */
#include "environment/AmbientSoundManager.h"

#include "buildings/Factory.h"
#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "engine/sound/Sound.h"
#include "environment/WeatherEffectManager.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundManager.h"
#include "framework/render/Random.h"
#include "npcs/DruidBear.h"
#include "scenarios/LevelScenarioPlague.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {

namespace {

// By the level's Ambient value; None has no sample.
constexpr std::array<const char*, 15> kAmbienceSamples = {
    nullptr,        "amb_forest",         "amb_forest_river", "sea",        "amb_winter2",
    "amb_blizzard", "amb_waterfall",      "amb_lava",         "amb_geyser", "amb_cave",
    "forest_fire",  "forest_fire_people", "temple",           "canyon",     "jungle"};

// By the level's Music value; None has no file.
constexpr std::array<const char*, 9> kLevelMusicFiles = {nullptr,
                                                         "data\\music\\music1.ogg",
                                                         "data\\music\\music2.ogg",
                                                         "data\\music\\music3.ogg",
                                                         "data\\music\\music4.ogg",
                                                         "data\\music\\music5.ogg",
                                                         "data\\music\\music6.ogg",
                                                         "data\\music\\music7.ogg",
                                                         "data\\music\\music_newyear.ogg"};

constexpr const char* kMenuMusicFile = "data\\music\\music1.ogg";

// Elk, owl, sheep and bat, in the order they are tried.
struct AnimalCall {
    // The getter is stored as a member pointer, so one loop can serve all animals; PlayAnimalCalls
    // applies it to the level's record.
    HandleOf<Metadata::AnimalSound> (Metadata::AnimalSounds::*record)();
    const char* sample;
};
constexpr std::array<AnimalCall, 4> kAnimalCalls = {{
    {&Metadata::AnimalSounds::GetElkSound, "animal_elk"},
    {&Metadata::AnimalSounds::GetOwlSound, "animal_owl"},
    {&Metadata::AnimalSounds::GetSheepSound, "animal_sheep"},
    {&Metadata::AnimalSounds::GetBatSound, "animal_bat"},
}};

// A table entry for an enumeration value, or null outside the table.
template <size_t N> const char* EntryFor(const std::array<const char*, N>& table, int32_t value)
{
    // The sign is tested before the cast, because a negative value would turn into a huge index.
    return value >= 0 && static_cast<size_t>(value) < N ? table[static_cast<size_t>(value)]
                                                        : nullptr;
}

bool SoundPlays(const ResourceRef<SoundInstance>& instance)
{
    return instance && instance->IsPlaying();
}

// Drops every entry whose sound is missing or has ended.
void DropEndedSounds(Array<ResourceRef<SoundInstance>>& sounds)
{
    // Walking backwards keeps the indices still to be visited valid after a removal.
    for (int32_t i = sounds.Count() - 1; i >= 0; --i) {
        if (!SoundPlays(sounds.At(i))) {
            sounds.RemoveAt(i);
        }
    }
}

void StopAndClear(Array<ResourceRef<SoundInstance>>& sounds)
{
    for (const ResourceRef<SoundInstance>& instance : sounds) {
        if (instance) {
            sndStop(instance->sound);
        }
    }
    sounds.Clear();
}

} // namespace

AmbientSoundManager::AmbientSoundManager()
{
    runsWhilePaused = true;
}

Handle NewAmbientSoundManager()
{
    return New<AmbientSoundManager>();
}

void AmbientSoundManager::StartLevel(const HandleOf<Metadata::LevelSoundSettings>& settings)
{
    // The old sounds must be stopped before the references to them are overwritten by the new
    // scene.
    StopAll();
    fade = 0.0f;
    soundSettings = settings;
    elapsed = 0.0f;
    menuMusic = false;
    PlayAmbience();
    PlayMusic();
    // ApplyFade acts only on streams that exist, so it has to follow both Play calls; with fade at
    // 0 it makes them start silent.
    ApplyFade();
    pauseMenuOpen = conversationOpen = false;
}

void AmbientSoundManager::StartMenuMusic()
{
    // Repeated calls let the running music go on instead of starting it over; StartLevel clears
    // the flag again.
    if (menuMusic) {
        return;
    }
    StopAll();
    fade = 0.0f;
    // Without settings, Update skips the animal calls.
    soundSettings = HandleOf<Metadata::LevelSoundSettings>();
    elapsed = 0.0f;
    menuMusic = true;
    PlayMusic();
    ApplyFade();
    pauseMenuOpen = conversationOpen = false;
}

void AmbientSoundManager::PlayAmbience()
{
    if (!soundSettings) {
        return;
    }
    const char* name =
        EntryFor(kAmbienceSamples, static_cast<int32_t>(soundSettings->record->Ambient));
    if (name == nullptr) {
        return;
    }
    ambientSample = ResourceRef<SoundSample>(Resources::GetSound(String(name)));
    if (ambientSample) {
        ambientLoop = ambientSample->Play(true);
    }
}

void AmbientSoundManager::PlayMusic()
{
    const char* path = kMenuMusicFile;
    // The menu flag takes precedence over the settings. A level without settings, or with a Music
    // value that has no file, stays without music.
    if (!menuMusic) {
        path = soundSettings
                   ? EntryFor(kLevelMusicFiles, static_cast<int32_t>(soundSettings->record->Music))
                   : nullptr;
    }
    if (path == nullptr) {
        return;
    }
    music = Resources::GetMusic(String(path));
    if (music) {
        music->Play();
    }
}

void AmbientSoundManager::ApplyFade() const
{
    if (music) {
        const float volume = SoundManager::Instance ? SoundManager::Instance->MusicVolume() : 1.0f;
        // Music is faded through its group volume, combined with the player's setting: volume 0.8
        // at fade 0.5 gives 0.4. The ambience below gets the fade alone, on its own sound.
        sndSetGroupVolume(volume * fade, kSndGroupMusic);
    }
    if (ambientLoop) {
        sndSetVolume(ambientLoop->sound, fade);
    }
}

void AmbientSoundManager::StopAll()
{
    // The sound is stopped first, since releasing the reference gives up the way to reach it.
    if (music) {
        sndStop(music->sound);
    }
    music.Release();
    if (ambientLoop) {
        sndStop(ambientLoop->sound);
    }
    ambientLoop.Release();
    ambientSample.Release();
    StopAndClear(animalCalls);
    StopAndClear(heldObjectSounds);
}

void AmbientSoundManager::Update(float dt)
{
    elapsed += dt;
    if (fade < 1.0f) {
        // At rate 0.5, a step of 0.1 seconds adds 0.05, so full volume is reached after two
        // seconds. Once fade is 1, the volumes are no longer set from here.
        fade = std::clamp(fade + dt * kFadeRate, 0.0f, 1.0f);
        ApplyFade();
    }
    if (soundSettings) {
        PlayAnimalCalls(dt);
    }
    DropEndedSounds(animalCalls);
    // Notices end on their own; without this the list grows across levels.
    DropEndedSounds(noticeSounds);
}

void AmbientSoundManager::PlayAnimalCalls(float dt)
{
    HandleOf<Metadata::AnimalSounds> calls = soundSettings->GetAnimalSounds();
    for (const AnimalCall& animal : kAnimalCalls) {
        const HandleOf<Metadata::AnimalSound> call = (calls.Get()->*animal.record)();
        // Enabled is tested first, so a disabled animal draws no random number.
        if (!call->record->Enabled || !ShouldPlayAnimalSound(call, dt)) {
            continue;
        }
        const EngineRef<SoundSample> sample = Resources::GetSound(String(animal.sample));
        // Both draws happen even if the sample is missing, and y comes before x. Changing either
        // would shift the sequence of random numbers for whatever draws next.
        const auto y = static_cast<float>(Random::Int(0, 768));
        const auto x = static_cast<float>(Random::Int(0, 1024));
        if (sample) {
            animalCalls.Add(sample->PlayAt({x, y}, false));
        }
    }
}

bool AmbientSoundManager::ShouldPlayAnimalSound(const HandleOf<Metadata::AnimalSound>& call,
                                                float dt) const
{
    const MetadataNative::AnimalSound& record = *call->record;
    // A zero period would make fmod return NaN, so it is ruled out before the division.
    if (record.Period == 0.0f || record.Chance == 0.0f) {
        return false;
    }
    // Once per period: the step in which elapsed passes a multiple of it.
    const double sincePeriod =
        std::fmod(static_cast<double>(elapsed), static_cast<double>(record.Period));
    // Update has already added dt to elapsed, so a remainder of at most dt means a multiple was
    // just passed. With period 10 and dt 0.1, elapsed 20.05 leaves 0.05 and goes on to the draw;
    // the next step leaves 0.15 and is refused.
    if (dt < static_cast<float>(sincePeriod)) {
        return false;
    }
    // Chance works as a percentage: at 30, a draw of 30 still plays the call and 31 does not.
    return record.Chance >= static_cast<float>(Random::Int(0, 100));
}

void AmbientSoundManager::SetPaused(bool paused)
{
    if (ambientLoop) {
        // The state is compared first, so a repeated call with the same value neither pauses nor
        // starts the loop twice.
        const bool playing = ambientLoop->IsPlaying();
        if (paused && playing) {
            sndPause(ambientLoop->sound);
        } else if (!paused && !playing) {
            sndPlay(ambientLoop->sound, -1);
        }
    }
    const Level* level = Level::Current();
    if (auto* weather =
            level != nullptr ? ObjectAs<WeatherEffectManager>(level->weatherEffects) : nullptr) {
        weather->SetPaused(paused);
    }
}

void AmbientSoundManager::PauseObjectSounds(bool pause)
{
    if (Level::Current() == nullptr) {
        return;
    }
    // Never held: the plague starts its loop again once the level runs.
    if (auto* plague = ObjectAs<LevelScenarioPlague>(Level::Current()->scenario)) {
        plague->StopRunningLoop();
    }
    // This appends to the list without clearing it, so with pause unset the stop below also
    // reaches sounds held by an earlier pause.
    HoldPlayingObjectSounds();
    if (pause) {
        for (const ResourceRef<SoundInstance>& held : heldObjectSounds) {
            // Entries left from an earlier pause may no longer be playing and are passed over.
            if (SoundPlays(held)) {
                sndPause(held->sound);
            }
        }
    } else {
        // Stopped for good: a later resume must not bring them back.
        StopAndClear(heldObjectSounds);
    }
}

void AmbientSoundManager::HoldPlayingObjectSounds()
{
    const auto hold = [this](const ResourceRef<SoundInstance>& instance) {
        if (SoundPlays(instance)) {
            heldObjectSounds.Add(instance);
        }
    };
    // An object is matched against one class at most, and only the sounds named here are caught. A
    // new kind of object with a loop needs its own branch, or it will sound on through the pause
    // menu.
    for (const Handle& object : Level::Current()->objects) {
        if (const auto* building = ObjectAs<MainBuilding>(object)) {
            hold(building->runSoundInstance);
        } else if (const auto* factory = ObjectAs<Factory>(object)) {
            hold(factory->firstSoundInstance);
            hold(factory->secondSoundInstance);
        } else if (const auto* station = ObjectAs<ShuttleStation>(object)) {
            hold(station->ferrySound);
        } else if (const auto* bear = ObjectAs<DruidBear>(object)) {
            hold(bear->playingRun);
            hold(bear->playingDigging);
        }
    }
}

void AmbientSoundManager::ResumeObjectSounds()
{
    if (Level::Current() == nullptr) {
        return;
    }
    while (heldObjectSounds.Count() > 0) {
        // A copy is taken because the entry is removed at the end of the pass; it keeps the
        // instance usable until then. Taking from the front resumes sounds in the order they were
        // held.
        const ResourceRef<SoundInstance> held = heldObjectSounds.At(0);
        if (held && !held->IsPlaying()) {
            sndPlay(held->sound, -1);
        }
        heldObjectSounds.RemoveAt(0);
    }
}

bool AmbientSoundManager::IsEffectChannelFree()
{
    // A completed level blocks notices even when none is playing; with no level at all, only the
    // list decides.
    if (const Level* level = Level::Current(); level != nullptr && level->completed) {
        return false;
    }
    // Ended notices stay listed until they are dropped, so without this call one that finished
    // since the last Update would still block the next.
    DropEndedSounds(noticeSounds);
    return noticeSounds.Count() == 0;
}

} // namespace Game

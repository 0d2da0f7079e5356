/*
 * Lays out a level's weather, water and sound settings as plain structs with defaults for a fresh
 * record. Fields hands every member to a visitor as a name and a non-const reference, in
 * declaration order, so one visitor can walk the whole set and also write values in. Weather,
 * Water and LevelSoundSettings are the outer records; the others are nested in them, directly or
 * as list items. A member the visitor leaves alone keeps its default.
 */
#pragma once

#include "metadata/native/VisualRecords.h"

// A level's weather, water and sounds.
namespace MetadataNative {

// A timed rain or snow.
struct WeatherEffectDescFields {
    // An entry whose Type is never written counts as rain, with Power and both times at 0.
    WeatherEffectType Type = WeatherEffectType::Rain;
    float Power = 0.0f;
    float BeginTime = 0.0f;
    float EndTime = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("Power", Power);
        v("BeginTime", BeginTime);
        v("EndTime", EndTime);
    }
};
using WeatherEffectDesc = Record<WeatherEffectDescFields>;

struct LightningFields {
    int32_t Time = 0;

    template <class V> void Fields(V& v) { v("Time", Time); }
};
using Lightning = Record<LightningFields>;

struct WeatherEffectFields {
    bool Enabled = false;
    float Power = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Enabled", Enabled);
        v("Power", Power);
    }
};
using WeatherEffect = Record<WeatherEffectFields>;

struct FogControlerFields {
    Animation Template;
    int32_t Range = 0;

    template <class V> void Fields(V& v)
    {
        v("Template", Template);
        v("Range", Range);
    }
};
using FogControler = Record<FogControlerFields>;

struct LeavesShadowFields {
    bool Enable = false;
    // Given to the level's leaf shadow when Enable is set.
    String Path;

    template <class V> void Fields(V& v)
    {
        v("Enable", Enable);
        v("Path", Path);
    }
};
using LeavesShadow = Record<LeavesShadowFields>;

struct ForestFireFields {
    // Spelled Enable here and in LeavesShadow, but Enabled in WeatherEffect and AnimalSound. The
    // visitor gets the name as a string, so the two spellings can't be swapped.
    bool Enable = false;
    float FireTransition = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Enable", Enable);
        v("FireTransition", FireTransition);
    }
};
using ForestFire = Record<ForestFireFields>;

struct WeatherFields {
    bool Night = false;
    bool Blizzard = false;
    MetaList<WeatherEffectDesc> WeatherEffectManager;
    MetaList<Lightning> Lightnings;
    // One embedded record rather than a list, so it exists in a level without fog too; its Enabled
    // flag tells the two cases apart.
    WeatherEffect Fog;
    MetaList<FogControler> FogControlers;
    bool Sea = false;
    // The type is qualified because the member has the same name; unqualified, the name would
    // change its meaning inside the struct, which C++ doesn't allow.
    MetadataNative::LeavesShadow LeavesShadow;
    MetadataNative::ForestFire ForestFire;

    template <class V> void Fields(V& v)
    {
        v("Night", Night);
        v("Blizzard", Blizzard);
        // Lists and nested records go to the visitor whole. Fields doesn't descend into them, so V
        // must accept each member type used here.
        v("WeatherEffectManager", WeatherEffectManager);
        v("Lightnings", Lightnings);
        v("Fog", Fog);
        v("FogControlers", FogControlers);
        v("Sea", Sea);
        v("LeavesShadow", LeavesShadow);
        v("ForestFire", ForestFire);
    }
};
using Weather = Record<WeatherFields>;

struct WaveSourceFields {
    FloatPoint Position;

    template <class V> void Fields(V& v) { v("Position", Position); }
};
using WaveSource = Record<WaveSourceFields>;

struct WaterFields {
    MetaList<WaveSource> WaveSources;
    // The level's water is lava.
    bool LavaMode = false;

    template <class V> void Fields(V& v)
    {
        v("WaveSources", WaveSources);
        v("LavaMode", LavaMode);
    }
};
using Water = Record<WaterFields>;

// Played in tries every Period seconds, each with Chance percent.
struct AnimalSoundFields {
    bool Enabled = false;
    // With Period 20 and Chance 25 there is a try every 20 seconds and one in four sounds, so
    // about one sound in 80 seconds.
    float Period = 0.0f;
    float Chance = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Enabled", Enabled);
        v("Period", Period);
        v("Chance", Chance);
    }
};
using AnimalSound = Record<AnimalSoundFields>;

struct AnimalSoundsFields {
    AnimalSound ElkSound;
    AnimalSound OwlSound;
    AnimalSound SheepSound;
    AnimalSound BatSound;

    template <class V> void Fields(V& v)
    {
        v("ElkSound", ElkSound);
        v("OwlSound", OwlSound);
        v("SheepSound", SheepSound);
        v("BatSound", BatSound);
    }
};
using AnimalSounds = Record<AnimalSoundsFields>;

struct LevelSoundSettingsFields {
    MetadataNative::AnimalSounds AnimalSounds;
    AmbientKind Ambient = AmbientKind::None;
    MusicTrack Music = MusicTrack::None;

    template <class V> void Fields(V& v)
    {
        v("AnimalSounds", AnimalSounds);
        v("Ambient", Ambient);
        v("Music", Music);
    }
};
using LevelSoundSettings = Record<LevelSoundSettingsFields>;

} // namespace MetadataNative

// The sound script: an ini file whose sections define named sounds.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/AppMessages.h"
#include "engine/config/Ini.h"
#include "engine/sound/EngineSound.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundList.h"
#include "engine/sound/SoundNames.h"
#include "engine/sound/SoundSystem.h"

namespace {

constexpr const char* kMain = "main";

// A key of the section, else of [main], else the default.
int ReadInt(const char* script, const char* section, const char* key, int fallback)
{
    return IniGetInt(script, section, key, IniGetInt(script, kMain, key, fallback));
}

float ReadFloat(const char* script, const char* section, const char* key, float fallback)
{
    return IniGetFloat(script, section, key, IniGetFloat(script, kMain, key, fallback));
}

// "music" over "sound" over "name"; [main] gives no file.
std::string ReadFile(const char* script, const char* section)
{
    std::string name = IniGetString(script, section, "name", "");
    std::string sound = IniGetString(script, section, "sound", name.c_str());
    return IniGetString(script, section, "music", sound.c_str());
}

// Values above 1 are cut to 1, with a warning each time.
float ReadAtMostOne(const char* script, const char* section, const char* key, float fallback,
                    const char* warning)
{
    float value = ReadFloat(script, section, key, fallback);
    if (value > 1.0f) {
        appWarning(warning, "Warning", 0);
        value = 1.0f;
    }
    return value;
}

void sndReadPlayMode(const char* script, const char* section, EngineSound& sound)
{
    sound.SetName(section);
    int mode = ReadInt(script, section, "mode", 0);
    int loop = ReadInt(script, section, "loop", 0);
    int once = ReadInt(script, section, "once", 0);
    sound.SetGroup(mode & 3);
    sound.Set(kSndLoop, (loop & 1) != 0);
    sound.Set(kSndOnce, (once & 1) != 0);
}

void sndReadVoiceSettings(const char* script, const char* section, EngineSound& sound)
{
    SoundVoice* voice = sound.Current();
    if (!voice) {
        return;
    }
    voice->file = CStr(ReadFile(script, section).c_str());
    voice->panDepth = ReadAtMostOne(script, section, "pan", 0.0f, "Sounds script: pan>1");
    voice->maxVolume =
        ReadAtMostOne(script, section, "maxvolume", 1.0f, "Sounds script: maxVolume>1");
    voice->minVolume = ReadFloat(script, section, "minvolume", 0.0f);
    voice->maxFrequency = ReadFloat(script, section, "maxfrq", 0.0f);
    voice->minFrequency = ReadFloat(script, section, "minfrq", 0.0f);
    if (voice->maxFrequency == 0.0f) {
        voice->maxFrequency = 1.0f;
        voice->minFrequency = 1.0f;
    }
    auto r = static_cast<uint32_t>(ReadInt(script, section, "r", 0));
    voice->radius = static_cast<int>(r * r);
    // The game plays copies of the script's sounds, which open their own
    // files: a script's voice opens its file, and an effect's is decoded,
    // only when that voice itself is first played or timed.
    voice->buffer.reset();
    voice->reader.reset();
    voice->duration = 0.0;
    voice->unopened = true;
}

// A sound already made from the section or from its file is copied, so a
// script loaded twice adds a second sound of each name.
void LoadSingle(const char* script, const char* section, const std::string& file)
{
    SoundList& list = SoundList::Instance();
    EngineSound* found = nullptr;
    for (int i = 0; i < list.Count() && !found; ++i) {
        EngineSound* sound = list.At(i);
        if (sound && (sndSameName(sound->name.c_str(), section) ||
                      sndSameName(sound->voices[0].file.c_str(), file.c_str()))) {
            found = sound;
        }
    }
    EngineSound* sound = found ? sndCopySound(*found, found->Group()) : new EngineSound(1);
    if (!found) {
        list.Add(sound);
        sound->SetName(section);
    }
    sndReadPlayMode(script, section, *sound);
    sndReadVoiceSettings(script, section, *sound);
}

// Voice i comes from the section that "event<i>" (else "name<i>") names; the
// list ends at the first empty entry.
void LoadList(const char* script, const char* section)
{
    auto* sound = new EngineSound(EngineSound::kListSlots);
    SoundList::Instance().Add(sound);
    sound->SetName(section);
    sndReadPlayMode(script, section, *sound);
    for (int i = 0; i < EngineSound::kListSlots; ++i) {
        std::string nameKey = "name" + std::to_string(i);
        std::string eventKey = "event" + std::to_string(i);
        std::string name = IniGetString(script, section, nameKey.c_str(), "");
        std::string entry = IniGetString(script, section, eventKey.c_str(), name.c_str());
        if (entry.empty()) {
            break;
        }
        sound->SetVoiceCount(i + 1);
        sound->SetCurrentIndex(i);
        sndReadVoiceSettings(script, entry.c_str(), *sound);
    }
    sndChooseVoice(*sound);
}

void sndLoadScriptSection(const char* script, const char* section)
{
    SoundLock lock;
    std::string file = ReadFile(script, section);
    if (file.empty()) {
        LoadList(script, section);
    } else {
        LoadSingle(script, section, file);
    }
}

// Section names in file order, up to the first empty one.
std::vector<std::string> SectionNames(const char* script)
{
    std::vector<std::string> names = IniGetSectionNames(script);
    names.erase(std::find(names.begin(), names.end(), std::string()), names.end());
    return names;
}

} // namespace

void sndLoadScript(const char* script)
{
    if (!script || !*script) {
        return;
    }
    for (const std::string& section : SectionNames(script)) {
        if (!sndSameName(section.c_str(), kMain)) {
            sndLoadScriptSection(script, section.c_str());
        }
    }
}

void sndUnloadScript(const char* script)
{
    if (!script || !*script) {
        return;
    }
    for (const std::string& section : SectionNames(script)) {
        SoundLock lock;
        sndDeleteSound(SoundList::Instance().FindByName(section.c_str()));
    }
}

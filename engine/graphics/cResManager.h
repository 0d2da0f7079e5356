#pragma once

#include <string>
#include <vector>

#include "engine/text/Singleton.h"

// Resource descriptions: what data/resources.xml says about a sprite, font,
// sound, music or event name. Records belong to the registry.

struct sSpriteInfo {
    std::string path;
    int quality = 0;
    bool localized = false;
    bool anim = false;
    int frames = 0;
    int time = 0;
};

struct sFontInfo {
    std::string path;
    int quality = 0;
    bool localized = false;
};

struct sSoundInfo {
    std::string path;
    float minVol = 0;
    float maxVol = 0;
    float minFrq = 0;
    float maxFrq = 0;
    float pan = 0;
    bool once = false;
};

struct sMusicInfo {
    std::string path;
    float minVol = 0;
    float maxVol = 0;
};

// A named group of events: the names of its members in document order.
struct sEventInfo {
    std::string text; // always empty
    std::vector<std::string> names;
};

// Filled only by Load; until then every lookup gives null. A key is looked up
// among the paths first, then among the names, as exact byte texts.
class cResManager : public cSingleton<cResManager> {
public:
    static cResManager* Instance();

    // Reads data/resources.xml through the file manager; nothing happens
    // when it cannot be read.
    virtual void Load() = 0;
    virtual const sSpriteInfo* GetSpriteInfo(const char* key) const = 0;
    virtual const sFontInfo* GetFontInfo(const char* key) const = 0;
    virtual const sSoundInfo* GetSoundInfo(const char* key) const = 0;
    virtual const sMusicInfo* GetMusicInfo(const char* key) const = 0;
    virtual const sEventInfo* GetEventInfo(const char* key) const = 0;
};

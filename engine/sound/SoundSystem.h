#pragma once

// The sound system's own state and steps, shared by its sources (and read by
// its tests). Every step below expects the sound mutex to be held.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/text/gSynchMutex.h"
#include "platform/sound/SoundDevice.h"

class EngineSound;
struct SoundVoice;

struct SoundSystemState {
    SoundSystemState();
    // Stops the thread if sndDone never ran.
    ~SoundSystemState();
    SoundSystemState(const SoundSystemState&) = delete;
    SoundSystemState& operator=(const SoundSystemState&) = delete;

    std::unique_ptr<platform::SoundDevice> device;
    // Shared by both callers of sndUpdate.
    uint32_t lastUpdate = 0;
    // Indexed by the two bits of a sound's group, so every value has one.
    std::array<float, 4> groupVolumes{1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t chooserState = 125423;
    // The files found damaged, each reported once.
    std::set<std::string> unreadable;

    std::thread thread;
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopRequested = false;
};

SoundSystemState& sndState();
gSynchMutex& sndMutex();

// Holds the sound mutex for a scope. It is recursive, so steps that lock may
// call each other.
class SoundLock {
public:
    SoundLock() { sndMutex().Lock(-1); }
    ~SoundLock() { sndMutex().Unlock(); }
    SoundLock(const SoundLock&) = delete;
    SoundLock& operator=(const SoundLock&) = delete;
};

// Voice buffers and streaming.
void sndOpenAndCreate(EngineSound& sound, SoundVoice& voice);
void sndCreateBuffer(EngineSound& sound, SoundVoice& voice, bool keepCounters);
bool sndFill(SoundVoice& voice, uint32_t offset, uint32_t length, bool wrap);
void sndRefill(EngineSound& sound);
void sndCheckEndOfData(EngineSound& sound, SoundVoice& voice);
void sndCheckLostBuffer(EngineSound& sound, SoundVoice& voice);
void sndReleaseBuffers();

// Playback of the current voice.
void sndPlaySound(EngineSound& sound);
void sndStopSound(EngineSound& sound);
void sndApplyVolume(EngineSound& sound);
void sndChooseVoice(EngineSound& sound);

// A new sound copied from another, added to the list first.
EngineSound* sndCopySound(EngineSound& source, int group);

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound/CFileSND.h"
#include "engine/text/CStr.h"
#include "platform/sound/SoundBuffer.h"

// One voice of a sound: one file with its own buffer.
struct SoundVoice {
    int radius = 0;
    CStr file;
    float minVolume = 0.0f;
    float maxVolume = 1.0f;
    float minFrequency = 0.0f;
    float maxFrequency = 1.0f;
    float panDepth = 0.0f;
    std::unique_ptr<platform::SoundBuffer> buffer;
    // Kept only while the voice streams; a static voice drops it once filled.
    std::unique_ptr<CFileSND> reader;
    // Counters since the last rewind. They wrap like the 32-bit words they
    // are, which keeps them right modulo the ring size.
    uint32_t readBytes = 0;
    uint32_t playedBytes = 0;
    double duration = 0.0;
    uint32_t bufferBytes = 0;
    // A voice of the sound script whose file has not been opened yet.
    bool unopened = false;
};

// Bits of EngineSound::flags.
enum : uint32_t {
    kSndPlaying = 1u << 0,
    kSndLoop = 1u << 1,
    kSndStreaming = 1u << 4,
    kSndAutoDelete = 1u << 5,
    kSndPausedAll = 1u << 20,
    kSndOnce = 1u << 21,
};

// The record behind every sound handle: one voice, or up to eight for a
// sound made from a list.
class EngineSound {
public:
    static constexpr int kListSlots = 8;
    static constexpr int kGroupEffects = 0;
    static constexpr int kGroupMusic = 1;

    explicit EngineSound(int slots);

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
    void Set(uint32_t flag, bool on);

    int Group() const { return static_cast<int>(flags >> 2 & 3); }
    void SetGroup(int group);
    int CurrentIndex() const { return static_cast<int>(flags >> 12 & 15); }
    void SetCurrentIndex(int index);
    int VoiceCount() const { return static_cast<int>(flags >> 16 & 15); }
    void SetVoiceCount(int count);
    int Slots() const { return static_cast<int>(voices.size()); }

    // The current voice; null when the index is not below the voice count.
    SoundVoice* Current();
    void SetName(const char* text);

    uint32_t flags = 0;
    float volume = 1.0f;
    float pan = 0.0f;
    CStr name;
    std::vector<SoundVoice> voices;
};

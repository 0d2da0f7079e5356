#pragma once

#include "framework/core/ResourceTable.h"

class EngineSound;

// One play of a sample: it owns the engine sound of that play.
class SoundInstance : public ResourceRecord {
public:
    explicit SoundInstance(EngineSound* sound) : sound(sound) {}
    // Stops the sound at once; the engine deletes it at its next sweep.
    ~SoundInstance();

    bool IsPlaying() const;

    EngineSound* sound; // null when nothing could be loaded
};

#pragma once

#include "framework/core/ResourceRef.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"
#include "framework/media/SoundInstance.h"
#include "framework/render/FloatPoint.h"

#include <optional>

class EngineSound;

// A named sound (a script sound or a .wav/.ogg file) that plays as often as
// asked, each play a SoundInstance of its own.
class SoundSample : public ResourceRecord {
public:
    explicit SoundSample(const String& name);
    ~SoundSample();

    bool IsPlaying() const;

    // loop false keeps the loop setting of the sound's script section.
    ResourceRef<SoundInstance> Play(bool loop);
    // Panned by the point's x: full left at 0, centred at 512, full right at 1024.
    ResourceRef<SoundInstance> PlayAt(const FloatPoint& point, bool loop);

    static float PanAt(float x);

    // Only tells whether the name is playable: every play loads its own copy.
    EngineSound* sound;
    String name;

private:
    ResourceRef<SoundInstance> Start(bool loop, std::optional<float> pan);
};

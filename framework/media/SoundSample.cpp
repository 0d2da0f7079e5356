/*
 * Turns a sound name into separate plays. Play and PlayAt both go through Start, which loads a new
 * copy, wraps it in a SoundInstance and lists that with the SoundManager, which must exist.
 */
#include "framework/media/SoundSample.h"

#include "engine/sound/Sound.h"
#include "framework/media/SoundManager.h"

#include <algorithm>

SoundSample::SoundSample(const String& name)
    : sound(sndLoad(name.Chars(), kSndGroupEffects)), name(name)
{
}

SoundSample::~SoundSample()
{
    sndRelease(sound);
}

bool SoundSample::IsPlaying() const
{
    return sndIsPlaying(sound);
}

ResourceRef<SoundInstance> SoundSample::Play(bool loop)
{
    return Start(loop, std::nullopt);
}

ResourceRef<SoundInstance> SoundSample::PlayAt(const FloatPoint& point, bool loop)
{
    return Start(loop, PanAt(point.x));
}

// x 256 gives -0.5; x 1536 would give 2 and is held to 1.
float SoundSample::PanAt(float x)
{
    return std::clamp((x - 512.0f) * (1.0f / 512.0f), -1.0f, 1.0f);
}

// Without a sound the caller still gets an instance, a silent one that is not listed. No pan
// leaves the copy's pan untouched.
ResourceRef<SoundInstance> SoundSample::Start(bool loop, std::optional<float> pan)
{
    if (sound == nullptr) {
        return ResourceRef<SoundInstance>(new SoundInstance(nullptr));
    }
    // A fresh copy for every play; a once-sound is itself, or null while it plays.
    EngineSound* copy = sndLoad(name.Chars(), kSndGroupEffects);
    ResourceRef<SoundInstance> instance(new SoundInstance(copy));
    sndSetVolume(copy, 1.0f);
    if (pan) {
        sndSetPan(copy, *pan);
    }
    sndPlay(copy, loop ? 1 : -1);
    SoundManager::Instance->Add(instance.Get());
    return instance;
}

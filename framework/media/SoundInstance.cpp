/*
 * Ties the engine sound's release to the instance's lifetime.
 */
#include "framework/media/SoundInstance.h"

#include "engine/sound/Sound.h"

SoundInstance::~SoundInstance()
{
    sndRelease(sound);
}

bool SoundInstance::IsPlaying() const
{
    return sndIsPlaying(sound);
}

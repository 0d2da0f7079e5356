/*
 * Passes a music or effects volume on to both places that keep one: the engine's channel group
 * and, when it exists, the SoundManager instance.
 */
#include "gamedata/SoundVolumes.h"

#include "engine/sound/Sound.h"
#include "framework/media/SoundManager.h"

namespace Game {

void ApplyMusicVolume(float volume)
{
    sndSetGroupVolume(volume, kSndGroupMusic);
    if (SoundManager* sounds = SoundManager::Instance) {
        sounds->SetMusicVolume(volume);
    }
}

void ApplyEffectsVolume(float volume)
{
    sndSetGroupVolume(volume, kSndGroupEffects);
    if (SoundManager* sounds = SoundManager::Instance) {
        sounds->SetEffectsVolume(volume);
    }
}

} // namespace Game

/*
 * Wraps the animal sounds sub-record once, then reuses the kept wrapper.
 */
#include "metadata/wrappers/LevelSoundSettings.h"

namespace Game::Metadata {

HandleOf<AnimalSounds> LevelSoundSettings::GetAnimalSounds()
{
    return CachedChild<AnimalSounds>(m_animalSounds, &record->AnimalSounds);
}

} // namespace Game::Metadata

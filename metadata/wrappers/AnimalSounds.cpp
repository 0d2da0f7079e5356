/*
 * Wraps the four animal sound records on demand. Each getter pairs one handle with the address of
 * the matching record member, so the wrapper refers to the parent's own data.
 */
#include "metadata/wrappers/AnimalSounds.h"

namespace Game::Metadata {

HandleOf<AnimalSound> AnimalSounds::GetElkSound()
{
    return CachedChild<AnimalSound>(m_elkSound, &record->ElkSound);
}

HandleOf<AnimalSound> AnimalSounds::GetOwlSound()
{
    return CachedChild<AnimalSound>(m_owlSound, &record->OwlSound);
}

HandleOf<AnimalSound> AnimalSounds::GetSheepSound()
{
    return CachedChild<AnimalSound>(m_sheepSound, &record->SheepSound);
}

HandleOf<AnimalSound> AnimalSounds::GetBatSound()
{
    return CachedChild<AnimalSound>(m_batSound, &record->BatSound);
}

} // namespace Game::Metadata

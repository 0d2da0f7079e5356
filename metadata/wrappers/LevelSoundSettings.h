/*
 * Gives access to a level's sound record and keeps one wrapper for its animal sounds.
 */
#pragma once

#include "metadata/wrappers/AnimalSounds.h"

namespace Game::Metadata {

class LevelSoundSettings : public Wrapper<MetadataNative::LevelSoundSettings> {
public:
    using Wrapper::Wrapper;

    HandleOf<AnimalSounds> GetAnimalSounds();

private:
    Handle m_animalSounds;
};

} // namespace Game::Metadata

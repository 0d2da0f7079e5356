/*
 * Gives access to a level's animal sounds, one wrapper per animal. The handles keep what the
 * getters have made, which is why the getters aren't const.
 */
#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

class AnimalSounds : public Wrapper<MetadataNative::AnimalSounds> {
public:
    using Wrapper::Wrapper;

    HandleOf<AnimalSound> GetElkSound();
    HandleOf<AnimalSound> GetOwlSound();
    HandleOf<AnimalSound> GetSheepSound();
    HandleOf<AnimalSound> GetBatSound();

private:
    Handle m_elkSound;
    Handle m_owlSound;
    Handle m_sheepSound;
    Handle m_batSound;
};

} // namespace Game::Metadata

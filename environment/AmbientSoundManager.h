// STAND-IN until the sound scene is built: the menu music, and the calls the
// controller and the screen switch make.
#pragma once

#include "framework/core/ResourceRef.h"
#include "framework/media/MusicStream.h"
#include "objects/GameObject.h"

namespace Game {

// The background sound of the screens.
class AmbientSoundManager : public GameObject {
public:
    // Once per menu scene: the menu music, looped.
    void StartMenuMusic();
    // Stops the music; the menu scene stays on.
    void StopAll();

    ResourceRef<MusicStream> music;
    bool menuMusic = false;
};

} // namespace Game

// STAND-IN until the sound scene is built: the menu music fading in, and the
// calls the controller and the screen switch make.
#pragma once

#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/MusicStream.h"
#include "objects/GameObject.h"

namespace Game {

// The background sound of the screens.
class AmbientSoundManager : public GameObject {
public:
    // Once per menu scene: the menu music, looped, starting silent.
    void StartMenuMusic();
    // Stops the music; the menu scene stays on.
    void StopAll();
    // Fades the menu music in over two seconds, up to the player's music volume.
    void Update(float dt) override;

    ResourceRef<MusicStream> music;
    bool menuMusic = false;
    // 0 silent to 1 at the music volume.
    float fadeLevel = 0.0f;

private:
    void ApplyFade() const;
};

// A manager with no level, not in menu mode, in the object table.
Handle NewAmbientSoundManager();

} // namespace Game

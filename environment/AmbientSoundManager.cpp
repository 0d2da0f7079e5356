// STAND-IN until the sound scene is built.
#include "environment/AmbientSoundManager.h"

#include "framework/media/Resources.h"

namespace Game {

void AmbientSoundManager::StartMenuMusic()
{
    if (menuMusic) {
        return;
    }
    StopAll();
    menuMusic = true;
    music = Resources::GetMusic(String("data\\music\\music1.ogg"));
    if (music) {
        music->Play();
    }
}

void AmbientSoundManager::StopAll()
{
    if (music) {
        music->Stop();
    }
    music.Release();
}

} // namespace Game

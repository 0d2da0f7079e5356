// STAND-IN until the sound scene is built: the menu music fading in, and the
// calls the controller, the screen switch and the level's end make.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/MusicStream.h"
#include "framework/media/SoundInstance.h"
#include "metadata/native/WeatherSettings.h"
#include "objects/GameObject.h"

namespace Game {

// The background sound of the screens.
class AmbientSoundManager : public GameObject {
public:
    // Once per menu scene: the menu music, looped, starting silent.
    void StartMenuMusic();
    // Stops the music and the held object sounds; the menu scene stays on.
    void StopAll();
    // Fades the menu music in over two seconds, up to the player's music volume.
    void Update(float dt) override;
    // A level's sound scene: the menu's music stops and every pause flag
    // clears, also those that a restart from the pause menu leaves set; the
    // level's own music and ambience wait for the sound scene.
    void StartLevel(MetadataNative::LevelSoundSettings* settings);
    // Gathers the level objects' looping sounds into the held list; pauses
    // them (pause set) or stops them for good.
    void PauseObjectSounds(bool pause);
    // The pause menu's hold on the ambient loop and the weather's sound; both
    // come with the sound scene, so until then only the flag is kept.
    void SetPaused(bool paused);
    // Restarts, looped, every held object sound that is not playing, and
    // empties the held list.
    void ResumeObjectSounds();
    // No voice line is still playing.
    bool IsEffectChannelFree() const;

    ResourceRef<MusicStream> music;
    bool menuMusic = false;
    // 0 silent to 1 at the music volume.
    float fadeLevel = 0.0f;
    // The voice lines the level and its objects play.
    Array<ResourceRef<SoundInstance>> voices;
    MetadataNative::LevelSoundSettings* levelSettings = nullptr;
    // The ambient loop and the weather's sound are held.
    bool loopsPaused = false;
    // While either is set, the level's objects start no sound loops.
    bool pauseMenuOpen = false;
    bool conversationOpen = false;
    // Object sounds held with the pause menu and conversations.
    Array<ResourceRef<SoundInstance>> heldObjectSounds;

private:
    void ApplyFade() const;
};

// A manager with no level, not in menu mode, in the object table.
Handle NewAmbientSoundManager();

} // namespace Game

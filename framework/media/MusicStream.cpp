/*
 * Wraps one engine sound of the music group, loaded on construction and released on destruction.
 */
#include "framework/media/MusicStream.h"

#include "engine/config/Log.h"
#include "engine/sound/Sound.h"
#include "framework/media/SoundManager.h"

MusicStream::MusicStream(const String& path) : sound(sndLoad(path.Chars(), kSndGroupMusic))
{
    // Music is never essential: the game goes on without it.
    if (sndGetDuration(sound) <= 0.0f) {
        LogPrintf("MusicStream: no sound in \"%s\"", path.Chars());
    }
}

MusicStream::~MusicStream()
{
    sndRelease(sound);
}

void MusicStream::Play()
{
    sndPlay(sound, 1);
    // Needs a living SoundManager, which holds the volume the player chose.
    sndSetGroupVolume(SoundManager::Instance->MusicVolume(), kSndGroupMusic);
}

void MusicStream::Stop()
{
    sndStop(sound);
}

// Acts only on a change of state. Since only sndIsPlaying is asked, SetPaused(false) also starts a
// stopped stream.
void MusicStream::SetPaused(bool paused)
{
    const bool playing = sndIsPlaying(sound);
    if (playing && paused) {
        sndPause(sound);
    } else if (!playing && !paused) {
        sndPlay(sound, -1);
    }
}

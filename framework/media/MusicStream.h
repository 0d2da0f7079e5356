#pragma once

#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"

class EngineSound;

// A music file streaming in the music channel group.
class MusicStream : public ResourceRecord {
public:
    // A path that gives no sound makes a silent stream, noted in the log.
    explicit MusicStream(const String& path);
    ~MusicStream();

    // Plays looped and brings the music group to the player's music volume.
    void Play();
    void Stop();
    // Pausing keeps the position; resuming goes on from there.
    void SetPaused(bool paused);

    EngineSound* sound;
};

#pragma once

// The engine's sound system. Sounds are opaque handles; every function takes
// a null handle and then does nothing (results false or 0). Game code never
// frees a handle: it calls sndRelease.

#include "platform/window/Messages.h"

class EngineSound;

// Channel groups of sndLoad and sndSetGroupVolume.
constexpr int kSndGroupEffects = 0;
constexpr int kSndGroupMusic = 1;

// Starts the device and the sound thread. The mix does not follow a window's
// focus, so the window (None: the main window) only names the caller's.
void sndInit(platform::WindowHandle window);
// Ends the thread, writes the sound list to the log when [main] snddbg is
// set, deletes every sound and releases the device.
void sndDone();
bool sndHasDevice();
bool sndIsInited();
// Makes a device when there is none (also on every device-change notification).
void sndCreateDevice();
// Refills the streams, at most every 50 ms (100 ms from the sound thread).
void sndUpdate(bool fromThread);

// The sound for a name: a script sound (a copy of it, or a once-sound itself
// unless it plays) or a .wav/.ogg file. Null for anything else.
EngineSound* sndLoad(const char* name, int group);
// loop >= 0 sets the loop flag from its lowest bit; a negative value keeps it.
void sndPlay(EngineSound* sound, int loop);
void sndStop(EngineSound* sound);
// Stops without rewinding; sndPlay continues.
void sndPause(EngineSound* sound);
// false pauses every playing sound; true plays again exactly those.
void sndPauseAll(bool resume);
bool sndIsPlaying(EngineSound* sound);
bool sndIsSoundValid(const EngineSound* sound);
// Seconds of the current voice.
float sndGetDuration(EngineSound* sound);
void sndSetVolume(EngineSound* sound, float volume);
void sndSetPan(EngineSound* sound, float pan);
void sndSetGroupVolume(float volume, int group);
// Stops the sound; it is deleted once it no longer plays, unless it is a once-sound.
void sndRelease(EngineSound* sound);
void sndDeleteFinished();
void sndDeleteSound(EngineSound* sound);
// Writes the sound list to the log.
void sndDBGOut();

// The sound script: every section but "main" becomes a named sound.
void sndLoadScript(const char* script);
void sndUnloadScript(const char* script);

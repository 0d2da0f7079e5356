#pragma once

// STAND-IN until the sound system exists: the calls the application frame
// makes of it. Nothing plays; the pause state is kept so that callers can be
// checked.

void sndUpdate(bool fromThread);
// False pauses every playing sound, true resumes the paused ones.
void sndPauseAll(bool resume);
bool sndIsInited();
void sndCreateDevice();
void sndDBGOut();

bool sndStandInPaused();
void sndStandInReset();

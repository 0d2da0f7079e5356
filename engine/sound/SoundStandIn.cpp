// STAND-IN until the sound system exists.
#include "engine/sound/SoundStandIn.h"

namespace {

bool g_paused = false;

} // namespace

void sndUpdate(bool) {}

void sndPauseAll(bool resume)
{
    // The argument is inverted: false records a pause, true clears it, and sndStandInPaused hands
    // back the result.
    g_paused = !resume;
}

bool sndIsInited()
{
    return false;
}

void sndCreateDevice() {}

void sndDBGOut() {}

bool sndStandInPaused()
{
    return g_paused;
}

void sndStandInReset()
{
    g_paused = false;
}

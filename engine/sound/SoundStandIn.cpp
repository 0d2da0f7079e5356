// STAND-IN until the sound system exists.
#include "engine/sound/SoundStandIn.h"

namespace {

bool g_paused = false;
int g_updates = 0;

} // namespace

void sndUpdate(bool)
{
    ++g_updates;
}

void sndPauseAll(bool resume)
{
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

int sndStandInUpdateCount()
{
    return g_updates;
}

void sndStandInReset()
{
    g_paused = false;
    g_updates = 0;
}

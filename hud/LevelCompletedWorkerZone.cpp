/*
 * Sets up a 20 by 20 zone without touch or hover highlight.
 */
#include "hud/LevelCompletedWorkerZone.h"

namespace Game {

LevelCompletedWorkerZone::LevelCompletedWorkerZone()
{
    x = y = 0.0f;
    w = h = 20.0f;
    state = 0;
    acceptsTouch = false;
    hoverHighlight = false;
}

} // namespace Game

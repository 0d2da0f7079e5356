// STAND-IN until render targets and sprites exist: there are none, and the
// back buffer is always the current target.
#include "engine/graphics/DeviceObjects.h"

void grUnloadBackBuffer() {}

void grDeleteBackBuffer() {}

void grUnloadSprites() {}

void grDeleteSprites() {}

void grDBGOutSprites() {}

void grRestoreBackBuffer() {}

void grEnsureSpritesLoaded() {}

bool grGetCurrentTargetSize(int&, int&)
{
    return false;
}

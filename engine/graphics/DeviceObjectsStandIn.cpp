// STAND-IN until textures, render targets and sprites exist: there are none,
// and the back buffer is always the current target.
#include "engine/graphics/DeviceObjects.h"

void grUnloadDeviceObjects() {}

void grDeleteDeviceObjects() {}

void grRestoreBackBuffer() {}

void grEnsureSpritesLoaded() {}

void grDBGOutDeviceObjects() {}

bool grGetCurrentTargetSize(int&, int&)
{
    return false;
}

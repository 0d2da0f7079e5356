/*
 * Releases and rebuilds whatever is bound to the device, around a reset or a restart; the render
 * context's buffers are the last to go and the last to return.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/DeviceObjects.h"
#include "engine/graphics/gResman.h"
#include "engine/graphics/grRenderContext.h"

void grUnloadAll()
{
    gRenderContext.Reset();
    grUnloadResources();
    grUnloadDeviceObjects();
    gRenderContext.ReleaseBuffers();
}

void grReloadAll(bool reloadSprites)
{
    grRestoreBackBuffer();
    grRestoreResources();
    if (reloadSprites) {
        grEnsureSpritesLoaded();
    }
    gRenderContext.CreateBuffers();
}

void grReloadAllSprites()
{
    grReloadAll(true);
}

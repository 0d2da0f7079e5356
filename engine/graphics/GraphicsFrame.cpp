/*
 * Takes one frame from opening the scene to presenting it. grRestoreDevice opens the scene, first
 * resetting a device that reports NotReset, and grPresent closes it through grEndScene and shows
 * the back buffer. gGraphics.sceneCount ties the steps together: it is 1 between the two calls and
 * 0 otherwise.
 */
#include "engine/graphics/Graphics.h"

#include "engine/app/AppFps.h"
#include "engine/app/AppInput.h"
#include "engine/app/AppState.h"
#include "engine/graphics/DefaultStates.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SideBars.h"
#include "engine/graphics/grRenderContext.h"

using namespace platform;

namespace {

// Everything device-bound goes, the device is reset with the kept
// parameters, everything comes back and the game hears of it.
bool ResetDevice()
{
    // Device-bound objects go before Reset. When Reset fails they stay unloaded, and the next
    // grRestoreDevice call tries again if the device still reports NotReset.
    grUnloadAll();
    if (!gGraphics.device->Reset(gGraphics.presentParameters)) {
        return false;
    }
    grReloadAllSprites();
    appNotifyGame(kAppNotifyDeviceRestored, 0);
    return true;
}

void ClearBackBuffer(GraphicsDevice& device)
{
    // Clear reaches only the viewport, so the viewport is first widened to the whole back buffer;
    // the letterbox bars are then blackened too.
    device.SetViewport(Viewport{0, 0, uint32_t(gGraphics.BackBufferWidth()),
                                uint32_t(gGraphics.BackBufferHeight()), 0.0f, 1.0f});
    device.Clear(nullptr, ClearFlags::Target | ClearFlags::ZBuffer, 0xFF000000, 1.0f, 0);
}

// The engine's window, while active, keeps the back buffer's size.
void KeepWindowSize()
{
    const WindowHandle window = gGraphics.deviceWindow;
    Rect client;
    if (window != gAppState.window || gAppState.active == 0 || !GetClientRect(window, client)) {
        return;
    }
    if (client.right != gGraphics.BackBufferWidth() ||
        client.bottom != gGraphics.BackBufferHeight()) {
        grPlaceWindow(gGraphics.BackBufferWidth(), gGraphics.BackBufferHeight());
    }
}

} // namespace

bool grRestoreDevice()
{
    // Scenes do not nest: a second call before grEndScene succeeds without touching the device.
    if (gGraphics.sceneCount > 0) {
        return true;
    }
    GraphicsDevice* device = gGraphics.device.get();
    if (device == nullptr) {
        return false;
    }
    switch (device->TestCooperativeLevel()) {
    case DeviceState::Lost:
        return false;
    case DeviceState::NotReset:
        if (!ResetDevice()) {
            return false;
        }
        break;
    case DeviceState::Ok:
        break;
    }
    device->BeginScene();
    gGraphics.sceneCount = 1;
    gRenderContext.InvalidateCache();
    grApplyDefaultStates();
    gRenderContext.Reset();
    ClearBackBuffer(*device);
    int left = 0, top = 0, right = 0, bottom = 0;
    grGetViewport(left, top, right, bottom);
    grSetClipRect(left, top, right, bottom);
    return true;
}

void grEndScene()
{
    if (gGraphics.sceneCount < 1) {
        return;
    }
    // Vertices still waiting in the batch must reach the device before its scene ends.
    grFlushBatch();
    gGraphics.device->EndScene();
    gGraphics.sceneCount = 0;
}

void grPresent(CBaseSprite* leftBar, CBaseSprite* rightBar)
{
    GraphicsDevice* device = gGraphics.device.get();
    if (gGraphics.deviceWindow == WindowHandle::None || device == nullptr) {
        return;
    }
    appShowFps();
    const bool usable = device->TestCooperativeLevel() == DeviceState::Ok;
    // offsetX is non-zero only with bars at the left and right. They are drawn here because the
    // scene must still be open.
    if (gGraphics.offsetX != 0 && usable) {
        grDrawSideBars(leftBar, rightBar);
    }
    // Runs even when the device is lost, so that sceneCount returns to 0 and the next
    // grRestoreDevice tests the device again.
    grEndScene();
    if (usable) {
        KeepWindowSize();
        device->Present();
        gGraphics.frameParity ^= 1;
    }
    gGraphics.statistics.fill(0);
}

/*
 * Keeps track of which render target drawing goes to, and owns the back buffer object that stands
 * in when a caller passes null. A switch runs through Activate, which flushes, loads and binds,
 * and then sets the clip rectangle for the new target. grRestoreBackBuffer has to run before a
 * null target can select anything.
 */
#include "engine/graphics/RenderTargets.h"

#include "engine/graphics/CBackBuffer.h"
#include "engine/graphics/CSurfaceTexture.h"
#include "engine/graphics/DeviceObjects.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/gResman.h"
#include "engine/graphics/grRenderContext.h"
#include "platform/graphics/Surface.h"

namespace {

CRenderTarget* g_current = nullptr;
CBackBuffer* g_backBuffer = nullptr;

// The flush comes first because triangles already batched belong to the target still bound.
// Without a device or a colour surface nothing is bound, yet the target still becomes current.
void Activate(CRenderTarget& target)
{
    grFlushBatch();
    target.EnsureLoaded();
    platform::GraphicsDevice* device = gGraphics.device.get();
    if (device != nullptr && target.ColourSurface() != nullptr) {
        device->SetRenderTarget(0, target.ColourSurface()->GetD3DSurface());
        // A target without depth binds null, so the previous target's depth surface does not stay
        // attached.
        device->SetDepthStencilSurface(
            target.DepthSurface() ? target.DepthSurface()->GetD3DSurface() : nullptr);
    }
    g_current = &target;
}

} // namespace

CRenderTarget* grCreateRenderTarget(int width, int height)
{
    auto* target = new CRenderTarget(width, height);
    target->EnsureLoaded();
    gResman::Add(target);
    return target;
}

void grReleaseRenderTarget(CRenderTarget* target)
{
    if (target != nullptr) {
        gResman::Release(target);
    }
}

CBaseTexture* grGetRenderTargetTexture(CRenderTarget* target)
{
    return target != nullptr ? target->GetTexture() : nullptr;
}

CRenderTarget* grSetRenderTarget(CRenderTarget* target)
{
    CRenderTarget* previous = g_current;
    CRenderTarget* next = target != nullptr ? target : g_backBuffer;
    // Before the back buffer exists, a null request changes nothing.
    if (next == nullptr) {
        return previous;
    }
    Activate(*next);
    if (next == g_backBuffer) {
        grSetClipRect(0, 0, gGraphics.virtualWidth, gGraphics.virtualHeight);
    } else {
        grSetClipRect(0, 0, next->width, next->height);
    }
    gRenderContext.CreateBuffers();
    return previous;
}

CRenderTarget* grGetRenderTarget()
{
    return g_current;
}

void grForgetRenderTarget(const CRenderTarget* target)
{
    // Only addresses are compared. The next switch then returns null as the previous target, and
    // passing that back selects the back buffer.
    if (g_current == target) {
        g_current = nullptr;
    }
}

void grRestoreBackBuffer()
{
    if (g_backBuffer == nullptr) {
        g_backBuffer = new CBackBuffer();
    }
    g_backBuffer->EnsureLoaded();
    grSetRenderTarget(g_backBuffer);
}

void grUnloadBackBuffer()
{
    if (g_backBuffer != nullptr) {
        g_backBuffer->UnloadIfLoaded();
    }
}

void grDeleteBackBuffer()
{
    delete g_backBuffer;
    g_backBuffer = nullptr;
}

bool grGetCurrentTargetSize(int& width, int& height)
{
    // On false, width and height are left as the caller had them.
    if (g_current == nullptr || g_current == g_backBuffer) {
        return false;
    }
    width = g_current->width;
    height = g_current->height;
    return true;
}

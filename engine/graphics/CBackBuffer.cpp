/*
 * Wraps the device's current render target and depth surface in two surface textures. The size is
 * read afresh on each load, and unloading deletes both wrappers.
 */
#include "engine/graphics/CBackBuffer.h"

#include "engine/graphics/CSurfaceTexture.h"
#include "engine/graphics/GraphicsGlobals.h"

CBackBuffer::CBackBuffer()
    : CRenderTarget(gGraphics.BackBufferWidth(), gGraphics.BackBufferHeight())
{
}

CBackBuffer::~CBackBuffer()
{
    // Done here because after this destructor a virtual call no longer reaches this class's
    // Unload.
    UnloadIfLoaded();
}

bool CBackBuffer::Load()
{
    platform::GraphicsDevice* device = gGraphics.device.get();
    if (device == nullptr) {
        return false;
    }
    width = gGraphics.BackBufferWidth();
    height = gGraphics.BackBufferHeight();
    colour_ = new CSurfaceTexture(uint16_t(width), uint16_t(height));
    colour_->SetD3DSurface(device->GetRenderTarget(0));
    depth_ = new CSurfaceTexture(uint16_t(width), uint16_t(height));
    depth_->SetD3DSurface(device->GetDepthStencilSurface());
    return true;
}

void CBackBuffer::Unload()
{
    delete colour_;
    delete depth_;
    colour_ = depth_ = nullptr;
}

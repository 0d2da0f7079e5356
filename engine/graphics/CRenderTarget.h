#pragma once

#include "engine/graphics/gManagedResource.h"

class CBitmapTexture;
class CSurfaceTexture;

// An off-screen A8R8G8B8 texture with its own depth surface, drawn into and
// then drawn like a sprite. Its device objects go before a device reset and
// come back empty after it.
class CRenderTarget : public gManagedResource {
public:
    CRenderTarget(int width, int height);
    ~CRenderTarget() override;

    bool Load() override;
    void Unload() override;
    // Loads the target when needed; null when that fails.
    CBaseTexture* GetTexture() override;

    CSurfaceTexture* ColourSurface() const { return colour_; }
    CSurfaceTexture* DepthSurface() const { return depth_; }

protected:
    void Destroy() override;

    CBitmapTexture* texture_ = nullptr;
    CSurfaceTexture* colour_ = nullptr;
    CSurfaceTexture* depth_ = nullptr;
};

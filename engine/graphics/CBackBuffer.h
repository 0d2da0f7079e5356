#pragma once

#include "engine/graphics/CRenderTarget.h"

// The device's back buffer and depth surface as a render target, so that
// switching back to the screen is like switching to any target. Its surface
// objects are not in the texture map.
class CBackBuffer : public CRenderTarget {
public:
    CBackBuffer();
    ~CBackBuffer() override;

    bool Load() override;
    void Unload() override;
    CBaseTexture* GetTexture() override { return nullptr; }

protected:
    void Destroy() override { UnloadIfLoaded(); }
};

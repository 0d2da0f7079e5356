#pragma once

#include "engine/graphics/CBaseTexture.h"

// A texture object around a device surface: a render target's colour or
// depth surface, or the back buffer's.
class CSurfaceTexture : public CBaseTexture {
public:
    CSurfaceTexture(uint16_t width, uint16_t height) : CBaseTexture(nullptr, width, height, nullptr)
    {
    }

    bool IsSurface() const override { return true; }
    platform::Surface* GetD3DSurface() const { return surface_.get(); }
    void SetD3DSurface(std::shared_ptr<platform::Surface> surface)
    {
        surface_ = std::move(surface);
    }

private:
    std::shared_ptr<platform::Surface> surface_;
};

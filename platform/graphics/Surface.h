#pragma once

#include "platform/graphics/DeviceResource.h"

#include <memory>

namespace platform {

class Texture;

// A colour or depth surface: a level of a texture, the device's back buffer,
// or a depth-stencil surface. Colour surfaces that can be rendered to get
// their framebuffer on first use as a target; a depth surface is only its
// size and format.
class Surface final : public DeviceResource, public std::enable_shared_from_this<Surface> {
public:
    enum class Kind { TextureLevel, BackBuffer, DepthStencil };

    Surface(ResourceKey, GraphicsDevice& device, std::shared_ptr<Texture> texture);
    Surface(ResourceKey, GraphicsDevice& device, Kind kind, uint32_t width, uint32_t height,
            Format format);
    ~Surface() override;

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    Format GetFormat() const { return format_; }

    // Only levels of managed textures can be locked; render targets and
    // depth surfaces refuse.
    bool LockRect(LockedRect& locked, const Rect* rect, uint32_t flags);
    bool UnlockRect();

private:
    friend class GraphicsDevice;

    bool IsRenderTarget() const;
    bool IsDepth() const { return kind_ == Kind::DepthStencil; }
    // Binds the framebuffer that draws into this surface; no depth is
    // attached, as no draw tests it.
    void BindAsTarget(GlStateCache& gl);
    // Binds the framebuffer that reads this surface.
    void BindForReading(GlStateCache& gl);
    void MakeFramebuffer(GlStateCache& gl);
    void ReleaseGl(GlStateCache& gl) override;

    Kind kind_;
    uint32_t width_;
    uint32_t height_;
    Format format_;
    std::shared_ptr<Texture> texture_;
    uint32_t renderbuffer_ = 0;
    uint32_t framebuffer_ = 0;
};

} // namespace platform

#pragma once

#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/PixelFormats.h"
#include "platform/graphics/PixelPages.h"

#include <memory>

namespace platform {

class Surface;

// A two-dimensional texture of one level. Its pixels are kept in memory in its
// own format while locks write them: the changed rectangles reach GL before
// the next draw that uses it, and from then on GL alone holds them until a
// lock reads them back. A render-target texture lives in GL only and cannot
// be locked.
class Texture final : public DeviceResource, public std::enable_shared_from_this<Texture> {
public:
    Texture(ResourceKey, GraphicsDevice& device, uint32_t width, uint32_t height, uint32_t usage,
            const PixelFormat& format, Pool pool);
    ~Texture() override;

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    Format GetFormat() const { return format_.format; }
    uint32_t GetUsage() const { return usage_; }

    // Rect null locks the whole level; only level 0 exists.
    bool LockRect(uint32_t level, LockedRect& locked, const Rect* rect, uint32_t flags);
    bool UnlockRect(uint32_t level);
    // The same surface for as long as anyone holds it.
    std::shared_ptr<Surface> GetSurfaceLevel(uint32_t level);

private:
    friend class GraphicsDevice;
    friend class Surface;

    bool IsRenderTarget() const { return (usage_ & Usage::RenderTarget) != 0; }
    uint32_t Pitch() const { return width_ * format_.bytesPerPixel; }
    // Sends the rectangles written since the last draw; the copy in memory
    // then goes unless it is locked.
    void UploadPending(GlStateCache& gl);
    // The copy in memory again, read back from GL.
    bool ReadBack();
    void ReleaseGl(GlStateCache& gl) override;
    // The GL texture's storage, filled from `pixels` (empty when null).
    void AllocateStorage(const uint8_t* pixels);

    uint32_t width_;
    uint32_t height_;
    uint32_t usage_;
    const PixelFormat& format_;
    uint32_t name_ = 0;
    PixelPages pixels_;
    bool locked_ = false;
    bool allocated_ = false;
    Rect lockRect_;
    uint32_t lockFlags_ = 0;
    Rect dirty_;
    std::weak_ptr<Surface> surface_;
};

} // namespace platform

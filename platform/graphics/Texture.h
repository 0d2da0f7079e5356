#pragma once

#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/PixelFormats.h"

#include <cstdlib>
#include <memory>

namespace platform {

class Surface;

// A two-dimensional texture of one level. A texture in the managed pool keeps
// its pixels in memory in its own format: locks read and write them there and
// the changed rectangles reach GL before the next draw that uses it. A
// render-target texture lives in GL only and cannot be locked.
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
    // Sends the rectangles written since the last draw.
    void UploadPending(GlStateCache& gl);
    void ReleaseGl(GlStateCache& gl) override;
    // The GL texture's storage, filled from `pixels` (empty when null).
    void AllocateStorage(const uint8_t* pixels);

    uint32_t width_;
    uint32_t height_;
    uint32_t usage_;
    const PixelFormat& format_;
    uint32_t name_ = 0;
    // From calloc: a large store comes as fresh zero pages that are only
    // touched where pictures are written, not cleared byte by byte.
    struct FreeBytes {
        void operator()(uint8_t* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<uint8_t[], FreeBytes> pixels_;
    bool locked_ = false;
    bool allocated_ = false;
    Rect lockRect_;
    uint32_t lockFlags_ = 0;
    Rect dirty_;
    std::weak_ptr<Surface> surface_;
};

} // namespace platform

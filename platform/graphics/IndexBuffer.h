#pragma once

#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/GlBuffer.h"

namespace platform {

// A buffer of 16-bit indices; locks behave as GlBuffer describes.
class IndexBuffer final : public DeviceResource {
public:
    IndexBuffer(ResourceKey, GraphicsDevice& device, uint32_t length, uint32_t usage, Pool pool);
    ~IndexBuffer() override;

    // Size 0 locks from the offset to the end; null when out of range or locked.
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags)
    {
        return buffer_.Lock(offset, size, flags);
    }
    bool Unlock() { return buffer_.Unlock(); }

    uint32_t Length() const { return buffer_.Size(); }
    uint32_t GetUsage() const { return usage_; }
    Format GetFormat() const { return Format::Index16; }

private:
    friend class GraphicsDevice;

    void ReleaseGl(GlStateCache& gl) override { buffer_.Release(gl); }

    GlBuffer buffer_;
    uint32_t usage_;
};

} // namespace platform

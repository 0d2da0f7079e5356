#pragma once

#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/GlBuffer.h"

namespace platform {

// A buffer of vertices; locks behave as GlBuffer describes.
class VertexBuffer final : public DeviceResource {
public:
    VertexBuffer(ResourceKey, GraphicsDevice& device, uint32_t length, uint32_t usage, uint32_t fvf,
                 Pool pool);
    ~VertexBuffer() override;

    // Size 0 locks from the offset to the end; null when out of range or locked.
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags)
    {
        return buffer_.Lock(offset, size, flags);
    }
    bool Unlock() { return buffer_.Unlock(); }

    uint32_t Length() const { return buffer_.Size(); }
    uint32_t GetUsage() const { return usage_; }
    uint32_t GetFvf() const { return fvf_; }

private:
    friend class GraphicsDevice;

    void ReleaseGl(GlStateCache& gl) override { buffer_.Release(gl); }

    GlBuffer buffer_;
    uint32_t usage_;
    uint32_t fvf_;
};

} // namespace platform

#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>

namespace platform {

class GraphicsDevice;
class GlStateCache;

// Only the device makes its resources.
class ResourceKey {
    ResourceKey() = default;
    friend class GraphicsDevice;
    friend class Texture;
};

// Base of everything a device creates. The device lists its resources: one
// destroyed is unbound from the device, and when the device goes first its
// resources let go of their GL objects and live on without them. Default-pool
// resources must be released before the device can be reset.
class DeviceResource {
public:
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    Pool GetPool() const { return pool_; }

protected:
    DeviceResource(GraphicsDevice& device, Pool pool);
    virtual ~DeviceResource();

    // Both null once the device is gone.
    GraphicsDevice* Device() const { return device_; }
    GlStateCache* Gl() const;
    // Unique for the life of the program, unlike GL names.
    uint64_t Serial() const { return serial_; }
    // Every subclass's destructor calls it, while its GL objects still exist.
    void Detach();

private:
    friend class GraphicsDevice;
    virtual void ReleaseGl(GlStateCache& gl) = 0;

    GraphicsDevice* device_;
    Pool pool_;
    uint64_t serial_;
};

} // namespace platform

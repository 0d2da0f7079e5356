/*
 * Enters each resource in its device's list with a fresh serial number, and takes it out again
 * once.
 */
#include "platform/graphics/DeviceResource.h"

#include "platform/graphics/GraphicsDevice.h"

namespace platform {
namespace {

uint64_t g_nextSerial = 1;

} // namespace

DeviceResource::DeviceResource(GraphicsDevice& device, Pool pool)
    : device_(&device), pool_(pool), serial_(g_nextSerial++)
{
    device.Register(this);
}

DeviceResource::~DeviceResource()
{
    // By now the subclass part is gone, so the virtual ReleaseGl cannot be reached; only the list
    // entry is left to remove.
    if (device_ != nullptr) {
        device_->Unregister(this);
    }
}

GlStateCache* DeviceResource::Gl() const
{
    return device_ != nullptr ? &device_->gl_ : nullptr;
}

void DeviceResource::Detach()
{
    // Clearing device_ at the end makes a second call, and the destructor after it, do nothing.
    if (device_ != nullptr) {
        ReleaseGl(device_->gl_);
        device_->Unregister(this);
        device_ = nullptr;
    }
}

} // namespace platform

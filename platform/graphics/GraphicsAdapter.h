#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <memory>

namespace platform {

// What the display system offers before any device exists: the capabilities
// of a device, the desktop's display mode and the formats a device takes.
// Holds the SDL video subsystem while it lives.
class GraphicsAdapter {
public:
    // Null when there is no video system or it cannot give a GL 3.3 core context.
    static std::unique_ptr<GraphicsAdapter> Create();
    ~GraphicsAdapter();
    GraphicsAdapter(const GraphicsAdapter&) = delete;
    GraphicsAdapter& operator=(const GraphicsAdapter&) = delete;

    const DeviceCaps& GetDeviceCaps() const { return caps_; }
    // The desktop mode now; 32-bit desktops report X8R8G8B8.
    DisplayMode GetAdapterDisplayMode() const;
    // Whether a device can create a resource of `type` in `format` with
    // `usage` (0, Usage::RenderTarget or Usage::DepthStencil).
    bool CheckDeviceFormat(Format adapterFormat, uint32_t usage, ResourceType type,
                           Format format) const;

private:
    explicit GraphicsAdapter(const DeviceCaps& caps) : caps_(caps) {}

    DeviceCaps caps_;
};

} // namespace platform

#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <array>
#include <cstdint>

namespace platform {
class GraphicsDevice;
}

// The last value sent to the device for every render, texture-stage and
// sampler state: a set equal to it is not sent again.
class DeviceStateCache {
public:
    DeviceStateCache() { Invalidate(); }

    // Every value becomes one no state takes, so the next set of each state
    // reaches the device.
    void Invalidate();

    void SetRenderState(platform::GraphicsDevice& device, platform::RenderState state,
                        uint32_t value);
    void SetTextureStageState(platform::GraphicsDevice& device, uint32_t stage,
                              platform::TextureStageState state, uint32_t value);
    void SetSamplerState(platform::GraphicsDevice& device, uint32_t sampler,
                         platform::SamplerState state, uint32_t value);

private:
    static constexpr uint32_t kUnknown = 0xEFEFEFEF;
    using StageValues = std::array<uint32_t, platform::kTextureStageStateCount>;
    using SamplerValues = std::array<uint32_t, platform::kSamplerStateCount>;

    std::array<uint32_t, platform::kRenderStateCount> render_{};
    std::array<StageValues, platform::kStageCount> stages_{};
    std::array<SamplerValues, platform::kStageCount> samplers_{};
};

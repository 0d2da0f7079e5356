/*
 * Filters out device state calls that would change nothing. Each setter checks its indices,
 * compares the value with the last one stored, and calls the device only when they differ: setting
 * the same blend factor twice sends it once.
 */
#include "engine/graphics/DeviceStateCache.h"

#include "platform/graphics/GraphicsDevice.h"

namespace {

// True when the cached value changed (and so must be sent).
bool Store(uint32_t& cached, uint32_t value)
{
    if (cached == value) {
        return false;
    }
    cached = value;
    return true;
}

} // namespace

// Needed whenever the device's states may have changed behind the cache, as a device reset does;
// otherwise a set equal to the stale value would be skipped.
void DeviceStateCache::Invalidate()
{
    render_.fill(kUnknown);
    for (auto& stage : stages_) {
        stage.fill(kUnknown);
    }
    for (auto& sampler : samplers_) {
        sampler.fill(kUnknown);
    }
}

void DeviceStateCache::SetRenderState(platform::GraphicsDevice& device, platform::RenderState state,
                                      uint32_t value)
{
    auto index = static_cast<uint32_t>(state);
    // The range test must come first, since Store takes a reference into the array. A state beyond
    // it is neither cached nor sent.
    if (index < render_.size() && Store(render_[index], value)) {
        device.SetRenderState(state, value);
    }
}

void DeviceStateCache::SetTextureStageState(platform::GraphicsDevice& device, uint32_t stage,
                                            platform::TextureStageState state, uint32_t value)
{
    auto index = static_cast<uint32_t>(state);
    if (stage < stages_.size() && index < stages_[stage].size() &&
        Store(stages_[stage][index], value)) {
        device.SetTextureStageState(stage, state, value);
    }
}

void DeviceStateCache::SetSamplerState(platform::GraphicsDevice& device, uint32_t sampler,
                                       platform::SamplerState state, uint32_t value)
{
    auto index = static_cast<uint32_t>(state);
    if (sampler < samplers_.size() && index < samplers_[sampler].size() &&
        Store(samplers_[sampler][index], value)) {
        device.SetSamplerState(sampler, state, value);
    }
}

#pragma once

#include "platform/graphics/FixedFunctionProgram.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/VertexColours.h"

#include <array>

namespace platform {

class GlStateCache;

// The render, texture-stage and sampler states and the transforms as the
// device was told them, and their translation into GL state at draw time.
// States with an effect: blending on or off and its factors, the colour
// write mask, the specular sum, the stage operations and arguments,
// addressing and filters of both samplers, and the world, view and projection
// transforms. The others are kept but change nothing here (no depth test, no
// alpha test, no fog, no lighting, no culling). A value outside what the
// device does is refused and the state keeps its value.
class DeviceStates {
public:
    DeviceStates() { SetDefaults(); }

    // The values a new or reset device starts with.
    void SetDefaults();

    bool SetRenderState(RenderState state, uint32_t value);
    bool SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value);
    bool SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value);
    bool SetTransform(TransformState state, const Matrix& matrix);

    // For a draw of vertices with `colours`.
    void Apply(GlStateCache& gl, FixedFunctionProgram& program, const VertexColours& colours);

private:
    uint32_t Render(RenderState state) const { return render_[static_cast<uint32_t>(state)]; }
    uint32_t Stage(uint32_t stage, TextureStageState state) const
    {
        return stages_[stage][static_cast<uint32_t>(state)];
    }
    uint32_t Sampler(uint32_t sampler, SamplerState state) const
    {
        return samplers_[sampler][static_cast<uint32_t>(state)];
    }
    void ApplyBlend(GlStateCache& gl) const;
    StageSetup Stages() const;

    std::array<uint32_t, kRenderStateCount> render_{};
    std::array<std::array<uint32_t, kTextureStageStateCount>, kStageCount> stages_{};
    std::array<std::array<uint32_t, kSamplerStateCount>, kStageCount> samplers_{};
    Matrix world_;
    Matrix view_;
    Matrix projection_;
    Matrix combined_;
    bool transformChanged_ = true;
};

} // namespace platform

/*
 * Puts the device into a fixed set of texture, stage, sampler and render states. Small constexpr
 * helpers pack each state into a Setting, the settings form one table, and grApplyDefaultStates
 * walks it in order and sends each entry by its kind. The result suits flat 2D drawing: stage 0
 * multiplies the texture by the diffuse colour with clamped, linear sampling, stage 1 is disabled,
 * and depth testing, lighting, fog and culling are off. The factors for ordinary alpha blending
 * are set, but blending itself stays off until other code enables it.
 */
#include "engine/graphics/DefaultStates.h"

#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/grRenderContext.h"

using namespace platform;

namespace {

// Selects the device or context call for an entry. A new kind also needs a case in
// grApplyDefaultStates, whose switch has no default.
enum class Kind { Texture, Stage, Sampler, Render };

// One table row. The state is kept as a plain integer so that three different enums can share the
// field, and kind tells which enum to cast it back to.
struct Setting {
    Kind kind;
    // The stage or sampler number; render states have none, so theirs is 0 and is not read.
    uint32_t unit;
    uint32_t state;
    uint32_t value;
};

// The typed state parameter stops a sampler or render state from being packed as a stage state by
// mistake, which the plain integer in Setting could not catch.
constexpr Setting Stage(uint32_t stage, TextureStageState state, uint32_t value)
{
    return {Kind::Stage, stage, uint32_t(state), value};
}

constexpr Setting Sampler(uint32_t sampler, SamplerState state, uint32_t value)
{
    return {Kind::Sampler, sampler, uint32_t(state), value};
}

constexpr Setting Render(RenderState state, uint32_t value)
{
    return {Kind::Render, 0, uint32_t(state), value};
}

// Only the stage matters here: the zero state and value are fillers that the Texture case does not
// read.
constexpr Setting NoTexture(uint32_t stage)
{
    return {Kind::Texture, stage, 0, 0};
}

// In the order they are set.
constexpr Setting kDefaults[] = {
    NoTexture(0),
    Sampler(0, SamplerState::AddressU, TextureAddress::Clamp),
    Sampler(0, SamplerState::AddressV, TextureAddress::Clamp),
    Stage(0, TextureStageState::ColorOp, TextureOp::Modulate),
    Stage(0, TextureStageState::ColorArg1, TextureArg::Texture),
    Stage(0, TextureStageState::ColorArg2, TextureArg::Diffuse),
    Stage(0, TextureStageState::AlphaOp, TextureOp::Modulate),
    Stage(0, TextureStageState::AlphaArg1, TextureArg::Texture),
    Stage(0, TextureStageState::AlphaArg2, TextureArg::Diffuse),
    Sampler(0, SamplerState::MinFilter, TextureFilter::Linear),
    Sampler(0, SamplerState::MagFilter, TextureFilter::Linear),
    Sampler(0, SamplerState::MipFilter, TextureFilter::None),
    NoTexture(1),
    Sampler(1, SamplerState::AddressU, TextureAddress::Wrap),
    Sampler(1, SamplerState::AddressV, TextureAddress::Wrap),
    Stage(1, TextureStageState::ColorOp, TextureOp::Disable),
    Stage(1, TextureStageState::ColorArg1, TextureArg::Current),
    Stage(1, TextureStageState::ColorArg2, TextureArg::Texture),
    Stage(1, TextureStageState::AlphaOp, TextureOp::Disable),
    Stage(1, TextureStageState::AlphaArg1, TextureArg::Current),
    Stage(1, TextureStageState::AlphaArg2, TextureArg::Texture),
    Sampler(1, SamplerState::MinFilter, TextureFilter::Linear),
    Sampler(1, SamplerState::MagFilter, TextureFilter::Linear),
    Sampler(1, SamplerState::MipFilter, TextureFilter::None),
    Render(RenderState::ZEnable, 0),
    Render(RenderState::ShadeMode, Shade::Gouraud),
    Render(RenderState::ZWriteEnable, 0),
    Render(RenderState::AlphaTestEnable, 0),
    Render(RenderState::LastPixel, 1),
    Render(RenderState::SrcBlend, Blend::SrcAlpha),
    Render(RenderState::DestBlend, Blend::InvSrcAlpha),
    Render(RenderState::CullMode, Cull::None),
    Render(RenderState::ZFunc, Compare::Always),
    Render(RenderState::AlphaRef, 1),
    Render(RenderState::AlphaFunc, Compare::Greater),
    Render(RenderState::DitherEnable, 1),
    Render(RenderState::AlphaBlendEnable, 0),
    Render(RenderState::SpecularEnable, 1),
    Render(RenderState::TextureFactor, 0xFFFFFFFF),
    Render(RenderState::Clipping, 1),
    Render(RenderState::Lighting, 0),
    Render(RenderState::Ambient, 0xFFFFFFFF),
    Render(RenderState::ColorVertex, 0),
    Render(RenderState::LocalViewer, 0),
    Render(RenderState::DiffuseMaterialSource, MaterialSource::Color1),
    Render(RenderState::SpecularMaterialSource, MaterialSource::Color2),
    Render(RenderState::AmbientMaterialSource, MaterialSource::Material),
    Render(RenderState::EmissiveMaterialSource, MaterialSource::Material),
    Render(RenderState::VertexBlend, 0),
    Render(RenderState::ClipPlaneEnable, 0),
    Render(RenderState::FogEnable, 0),
    Render(RenderState::RangeFogEnable, 0),
    Render(RenderState::FogDensity, 0),
    Render(RenderState::FogStart, 0),
    Render(RenderState::FogEnd, 0),
    Render(RenderState::FogTableMode, 0),
    Render(RenderState::FogVertexMode, 0),
};

} // namespace

void grApplyDefaultStates()
{
    // The device must exist by now, because the pointer is dereferenced without a test.
    GraphicsDevice& device = *gGraphics.device;
    for (const Setting& s : kDefaults) {
        switch (s.kind) {
        case Kind::Texture:
            // Texture bindings go straight to the device, unlike the other three kinds, which go
            // through gRenderContext.
            device.SetTexture(s.unit, nullptr);
            break;
        case Kind::Stage:
            gRenderContext.SetTextureStageState(s.unit, TextureStageState(s.state), s.value);
            break;
        case Kind::Sampler:
            gRenderContext.SetSamplerState(s.unit, SamplerState(s.state), s.value);
            break;
        case Kind::Render:
            gRenderContext.SetRenderState(RenderState(s.state), s.value);
            break;
        }
    }
}

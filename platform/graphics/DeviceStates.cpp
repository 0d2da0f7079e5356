/*
 * Keeps render, texture-stage, sampler and transform state as plain numbers and translates it to
 * GL when Apply is called. The setters check and store without touching GL, returning false and
 * leaving the old value in place when they refuse one. Apply relies on those checks: blend codes
 * index the factor tables directly. SetDefaults has to run before the first Apply, since it puts
 * valid codes in place and marks the combined matrix as out of date.
 */
#include "platform/graphics/DeviceStates.h"

#include "platform/graphics/GlStateCache.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

// GL factors by blend code; kNoFactor where the code cannot be that factor.
// BothSrcAlpha and BothInvSrcAlpha set both factors and are source codes only;
// the blend-factor colour is white, as the device never changes it.
constexpr GLenum kNoFactor = 0xFFFF;
constexpr GLenum kSourceFactors[16] = {kNoFactor,
                                       GL_ZERO,
                                       GL_ONE,
                                       GL_SRC_COLOR,
                                       GL_ONE_MINUS_SRC_COLOR,
                                       GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA,
                                       GL_DST_ALPHA,
                                       GL_ONE_MINUS_DST_ALPHA,
                                       GL_DST_COLOR,
                                       GL_ONE_MINUS_DST_COLOR,
                                       GL_SRC_ALPHA_SATURATE,
                                       GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA,
                                       GL_CONSTANT_COLOR,
                                       GL_ONE_MINUS_CONSTANT_COLOR};
constexpr GLenum kDestinationFactors[16] = {kNoFactor,
                                            GL_ZERO,
                                            GL_ONE,
                                            GL_SRC_COLOR,
                                            GL_ONE_MINUS_SRC_COLOR,
                                            GL_SRC_ALPHA,
                                            GL_ONE_MINUS_SRC_ALPHA,
                                            GL_DST_ALPHA,
                                            GL_ONE_MINUS_DST_ALPHA,
                                            GL_DST_COLOR,
                                            GL_ONE_MINUS_DST_COLOR,
                                            kNoFactor,
                                            kNoFactor,
                                            kNoFactor,
                                            GL_CONSTANT_COLOR,
                                            GL_ONE_MINUS_CONSTANT_COLOR};

// The default case covers Wrap itself as well as codes without a counterpart here.
GLenum Wrap(uint32_t address)
{
    switch (address) {
    case TextureAddress::Mirror:
        return GL_MIRRORED_REPEAT;
    case TextureAddress::Clamp:
        return GL_CLAMP_TO_EDGE;
    default:
        return GL_REPEAT;
    }
}

// Anything but Linear becomes nearest. Neither result reads mip levels, so a texture without a mip
// chain still samples properly.
GLenum Filter(uint32_t filter)
{
    return filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
}

// The range test must come first, as it guards the table lookup. Code 0 is refused in both tables;
// 11, 12 and 13 are accepted as sources but refused as destinations.
bool IsBlendCode(const GLenum (&factors)[16], uint32_t value)
{
    return value < 16 && factors[value] != kNoFactor;
}

// Accepts the unbroken run of codes from Disable to Modulate, and Add on its own; the codes
// between Modulate and Add are refused.
bool IsOperation(uint32_t value)
{
    return (value >= TextureOp::Disable && value <= TextureOp::Modulate) || value == TextureOp::Add;
}

// The value is unsigned, so the upper bound alone is enough.
bool IsArgument(uint32_t value)
{
    return value <= TextureArg::Texture;
}

} // namespace

void DeviceStates::SetDefaults()
{
    // Zero turns off switches such as AlphaBlendEnable, but it is not a valid blend code, so the
    // two factors must be set after the fill. One and Zero together replace the destination with
    // the source.
    render_.fill(0);
    render_[uint32_t(RenderState::SrcBlend)] = Blend::One;
    render_[uint32_t(RenderState::DestBlend)] = Blend::Zero;
    render_[uint32_t(RenderState::ColorWriteEnable)] = ColorWrite::All;
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        auto& states = stages_[stage];
        states.fill(0);
        // Stage 0 multiplies its texture with the current colour but takes alpha from the texture
        // alone; later stages start disabled.
        states[uint32_t(TextureStageState::ColorOp)] =
            stage == 0 ? TextureOp::Modulate : TextureOp::Disable;
        states[uint32_t(TextureStageState::AlphaOp)] =
            stage == 0 ? TextureOp::SelectArg1 : TextureOp::Disable;
        states[uint32_t(TextureStageState::ColorArg1)] = TextureArg::Texture;
        states[uint32_t(TextureStageState::ColorArg2)] = TextureArg::Current;
        states[uint32_t(TextureStageState::AlphaArg1)] = TextureArg::Texture;
        states[uint32_t(TextureStageState::AlphaArg2)] = TextureArg::Current;
        // Each stage starts with the coordinate set of its own number.
        states[uint32_t(TextureStageState::TexCoordIndex)] = stage;
        auto& sampler = samplers_[stage];
        sampler.fill(0);
        sampler[uint32_t(SamplerState::AddressU)] = TextureAddress::Wrap;
        sampler[uint32_t(SamplerState::AddressV)] = TextureAddress::Wrap;
        sampler[uint32_t(SamplerState::AddressW)] = TextureAddress::Wrap;
        sampler[uint32_t(SamplerState::MagFilter)] = TextureFilter::Point;
        sampler[uint32_t(SamplerState::MinFilter)] = TextureFilter::Point;
    }
    world_ = view_ = projection_ = Matrix{};
    // combined_ still holds the product of the old matrices, so the next Apply has to rebuild it.
    transformChanged_ = true;
}

bool DeviceStates::SetRenderState(RenderState state, uint32_t value)
{
    uint32_t index = static_cast<uint32_t>(state);
    // The index test comes first and guards the array. Only the two blend states have their values
    // checked, because ApplyBlend uses them as table indices; other states accept any value.
    if (index >= kRenderStateCount ||
        (state == RenderState::SrcBlend && !IsBlendCode(kSourceFactors, value)) ||
        (state == RenderState::DestBlend && !IsBlendCode(kDestinationFactors, value))) {
        return false;
    }
    render_[index] = value;
    return true;
}

bool DeviceStates::SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value)
{
    uint32_t index = static_cast<uint32_t>(state);
    if (stage >= kStageCount || index >= kTextureStageStateCount) {
        return false;
    }
    switch (state) {
    case TextureStageState::ColorOp:
    case TextureStageState::AlphaOp:
        if (!IsOperation(value)) {
            return false;
        }
        break;
    case TextureStageState::ColorArg1:
    case TextureStageState::ColorArg2:
    case TextureStageState::AlphaArg1:
    case TextureStageState::AlphaArg2:
        if (!IsArgument(value)) {
            return false;
        }
        break;
    // Other stage states are stored unchecked; Stages does not pass them on.
    default:
        break;
    }
    stages_[stage][index] = value;
    return true;
}

bool DeviceStates::SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value)
{
    uint32_t index = static_cast<uint32_t>(state);
    // Only the U and V modes are checked. AddressW is stored but not passed to GL by Apply, and
    // Filter copes with any filter value.
    bool address = state == SamplerState::AddressU || state == SamplerState::AddressV;
    if (sampler >= kStageCount || index >= kSamplerStateCount ||
        (address && (value < TextureAddress::Wrap || value > TextureAddress::Clamp))) {
        return false;
    }
    samplers_[sampler][index] = value;
    return true;
}

bool DeviceStates::SetTransform(TransformState state, const Matrix& matrix)
{
    switch (state) {
    case TransformState::World:
        world_ = matrix;
        break;
    case TransformState::View:
        view_ = matrix;
        break;
    case TransformState::Projection:
        projection_ = matrix;
        break;
    default:
        return false;
    }
    // Reached only for the three known matrices. Setting several before a draw costs one
    // recombination, in the next Apply.
    transformChanged_ = true;
    return true;
}

// Blend factors are sent only while blending is on. Nothing is lost by skipping them, since they
// are read afresh from the stored states on each call.
void DeviceStates::ApplyBlend(GlStateCache& gl) const
{
    bool enabled = Render(RenderState::AlphaBlendEnable) != 0;
    gl.Blend(enabled);
    if (!enabled) {
        return;
    }
    uint32_t source = Render(RenderState::SrcBlend);
    GLenum destination = kDestinationFactors[Render(RenderState::DestBlend)];
    // These two source codes override the stored destination: BothInvSrcAlpha with DestBlend One
    // still gives one-minus-source-alpha and source-alpha. The stored DestBlend is left alone and
    // counts again once the source code changes.
    if (source == Blend::BothSrcAlpha) {
        destination = GL_ONE_MINUS_SRC_ALPHA;
    } else if (source == Blend::BothInvSrcAlpha) {
        destination = GL_SRC_ALPHA;
    }
    gl.BlendFunc(kSourceFactors[source], destination);
}

// Gathers each stage's colour and alpha operation with its two arguments, converted to signed
// integers, in the form the program takes.
StageSetup DeviceStates::Stages() const
{
    StageSetup setup;
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        auto part = [&](TextureStageState op, TextureStageState arg1, TextureStageState arg2) {
            return StageOperation{int32_t(Stage(stage, op)), int32_t(Stage(stage, arg1)),
                                  int32_t(Stage(stage, arg2))};
        };
        setup.color[stage] = part(TextureStageState::ColorOp, TextureStageState::ColorArg1,
                                  TextureStageState::ColorArg2);
        setup.alpha[stage] = part(TextureStageState::AlphaOp, TextureStageState::AlphaArg1,
                                  TextureStageState::AlphaArg2);
    }
    return setup;
}

// Brings GL into line with the stored states, then hands the program its stages, inputs and
// matrix. It is not const because it refreshes combined_.
void DeviceStates::Apply(GlStateCache& gl, FixedFunctionProgram& program,
                         const VertexColours& colours)
{
    ApplyBlend(gl);
    gl.ColorMask(Render(RenderState::ColorWriteEnable));
    for (uint32_t sampler = 0; sampler < kStageCount; ++sampler) {
        gl.SamplerParameters(sampler, Wrap(Sampler(sampler, SamplerState::AddressU)),
                             Wrap(Sampler(sampler, SamplerState::AddressV)),
                             Filter(Sampler(sampler, SamplerState::MinFilter)),
                             Filter(Sampler(sampler, SamplerState::MagFilter)));
    }
    // The two matrix products are worked out only after a transform has changed. The order of the
    // factors matters, as matrix multiplication does not commute.
    if (transformChanged_) {
        combined_ = world_ * view_ * projection_;
        transformChanged_ = false;
    }
    // Specular needs both the render state and the caller's word that the vertices use it; either
    // one alone leaves it off.
    const ProgramInputs inputs{Render(RenderState::SpecularEnable) != 0 && colours.specularUsed,
                               colours.diffuse};
    program.Apply(gl, Stages(), inputs, combined_);
}

} // namespace platform

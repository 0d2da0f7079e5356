/*
 * Builds render states and converts their operations and blend byte to and from one 32-bit word.
 * Addressing, filters and colour mask are not part of the word.
 */
#include "engine/graphics/BlendState.h"

namespace {

constexpr uint8_t kBlendSrcAlphaOne = 0x25;
constexpr uint8_t kBlendOneOne = 0x22;
// Operations up to this one leave the texture's alpha unused.
constexpr uint8_t kOpDisable = 1;

} // namespace

// Read from the low byte up: both stage 0 operations 4, colorOp1 1, blend 0x25.
const BlendState BlendState::Additive(0x25010404);
const BlendState BlendState::InverseAlpha(0x56010404);
const BlendState BlendState::Replace(0x12010202);

BlendState::BlendState(uint8_t colorOp0, uint8_t alphaOp0, uint8_t colorOp1, uint8_t blend)
    : alphaOp0(alphaOp0), colorOp0(colorOp0), colorOp1(colorOp1), blend(blend)
{
    // With alphaOp0 1, a blend of 0x25 becomes 0x22; with alphaOp0 4 it stays. SetPacked makes no
    // such change.
    if (blend == kBlendSrcAlphaOne && alphaOp0 <= kOpDisable) {
        this->blend = kBlendOneOne;
    }
}

// States that differ only in addressing, filters or mask give the same word, so it cannot replace
// Equals.
uint32_t BlendState::Packed() const
{
    return uint32_t{alphaOp0} | uint32_t{colorOp0} << 8 | uint32_t{colorOp1} << 16 |
           uint32_t{blend} << 24;
}

void BlendState::SetPacked(uint32_t packed)
{
    alphaOp0 = static_cast<uint8_t>(packed);
    colorOp0 = static_cast<uint8_t>(packed >> 8);
    colorOp1 = static_cast<uint8_t>(packed >> 16);
    blend = static_cast<uint8_t>(packed >> 24);
}

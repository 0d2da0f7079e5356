#include "engine/graphics/BlendState.h"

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

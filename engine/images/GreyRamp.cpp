/*
 * Builds the grey palette at compile time and hands out a pointer to that constant table, which
 * callers must not free.
 */
#include "engine/images/GreyRamp.h"

#include <array>

namespace {

constexpr std::array<uint8_t, 256 * 3> MakeGreyRamp()
{
    std::array<uint8_t, 256 * 3> ramp{};
    for (int i = 0; i < 256; ++i) {
        ramp[i * 3] = ramp[i * 3 + 1] = ramp[i * 3 + 2] = static_cast<uint8_t>(i);
    }
    return ramp;
}

constexpr std::array<uint8_t, 256 * 3> kGreyRamp = MakeGreyRamp();

} // namespace

const uint8_t* GreyRamp()
{
    return kGreyRamp.data();
}

/*
 * Blends packed 32-bit colours one byte at a time in integer arithmetic, either between four
 * corners or between two colours.
 */
#include "engine/graphics/CornerColors.h"

#include "engine/graphics/Rounding.h"

#include <algorithm>

namespace {

uint32_t Channel(uint32_t colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

// A fraction in 1/256 steps; float error at the edges stays inside.
uint32_t Steps(float fraction)
{
    return static_cast<uint32_t>(std::clamp(grRound(fraction * 256.0f), 0, 256));
}

} // namespace

uint32_t InterpolateCornerColors(const grCornerColors& c, float fx, float fy)
{
    const uint32_t x = Steps(fx);
    const uint32_t y = Steps(fy);
    // The weights add up to 65536, which the shift by 16 divides out; 255 × 65536 still fits 32
    // bits. Halfway along the top edge the top corners weigh 32768 each, so 0 and 255 give 127.
    const uint32_t weights[4] = {(256 - x) * (256 - y), x * (256 - y), x * y, (256 - x) * y};
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 0;
        for (int corner = 0; corner < 4; ++corner) {
            sum += Channel(c[corner], shift) * weights[corner];
        }
        result |= (sum >> 16) << shift;
    }
    return result;
}

uint32_t LerpColor(uint32_t a, uint32_t b, float t)
{
    const int step = grRound(t * 256.0f);
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int from = static_cast<int>(Channel(a, shift));
        const int to = static_cast<int>(Channel(b, shift));
        // The shift rounds down for falling channels too: from 10 to 5 at t = 0.5 is 10 + (-640 >>
        // 8) = 7.
        const int channel = from + ((step * (to - from)) >> 8);
        result |= static_cast<uint32_t>(channel & 0xFF) << shift;
    }
    return result;
}

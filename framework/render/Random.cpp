/*
 * Draws numbers by advancing the shared state in the object table, so the order and number of
 * calls decide every later result.
 */
#include "framework/render/Random.h"

#include "framework/core/ObjectTable.h"

#include <utility>

uint32_t Random::Step()
{
    uint32_t& state = ObjectTable::Instance->randomState;
    state = state * 214013u + 2531011u;
    return state;
}

int32_t Random::Int(int32_t a, int32_t b)
{
    if (a == b) {
        return a;
    }
    const int32_t lo = a < b ? a : b;
    const int32_t hi = a < b ? b : a;
    const uint32_t s = Step();
    // Counted in 64 bits: the full int range has 2^32 values, which would
    // wrap a 32-bit modulus to 0.
    const uint64_t span = uint64_t{static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo)} + 1;
    // The low bits of such a generator repeat quickly, so higher bits are folded in before the
    // modulus.
    const uint32_t offset = static_cast<uint32_t>((s ^ (s >> 15)) % span);
    return static_cast<int32_t>(static_cast<uint32_t>(lo) + offset);
}

float Random::Float(float a, float b)
{
    if (a > b) {
        std::swap(a, b);
    }
    // Takes the top 16 bits; equal bounds still use up a step, unlike in Int.
    const float fraction = static_cast<float>(Step() >> 16) * (1.0f / 65535.0f);
    return a + (b - a) * fraction;
}

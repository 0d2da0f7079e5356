#pragma once

#include <cstdint>

namespace PyroParticles {

// The kit's own generator (splitmix64), one per effect instance, so effects
// never disturb each other or the host's random numbers.
class KitRandom {
public:
    explicit KitRandom(uint64_t seed) : m_state(seed) {}

    uint64_t Next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [centre - variance, centre + variance).
    float Around(float centre, float variance)
    {
        return centre + variance * (2.0f * Unit() - 1.0f);
    }

private:
    uint64_t m_state;
};

} // namespace PyroParticles

#pragma once

#include <cstdint>

// The game's one random source: a linear congruential generator whose state
// lives in the object table, so a seeded run repeats exactly.
class Random {
public:
    // Advances the state (s * 214013 + 2531011, wrapping) and returns it, for
    // callers that reduce the raw state themselves.
    static uint32_t Step();
    // An integer in [min(a, b), max(a, b)]; equal bounds leave the state alone.
    static int32_t Int(int32_t a, int32_t b);
    // A float in [min(a, b), max(a, b)], both ends reachable.
    static float Float(float a, float b);
};

#pragma once

#include "framework/core/Array.h"
#include "framework/render/TweenKey.h"

#include <cstdint>

// The two keys around a time, how far between them it lies and the easing
// mode of that stretch.
struct TweenSegment {
    TweenKey keyA;
    TweenKey keyB;
    float fraction = 0.0f;
    int32_t mode = 0;
};

// A float function of time given by keys kept sorted by time. Before the first
// key it holds the first value, after the last key the last value.
class TweenCurve {
public:
    // Appends the key and sorts all keys by time again.
    void AddKey(const TweenKey& key);
    void Clear();

    // Throw ProgramError on a curve without keys.
    TweenSegment FindSegment(float t) const;
    float Evaluate(float t) const;

    const Array<TweenKey>& Keys() const { return m_keys; }
    int32_t defaultMode = 2;

private:
    void SortKeys(int32_t lo, int32_t hi);

    Array<TweenKey> m_keys;
};

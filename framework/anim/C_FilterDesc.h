#pragma once

#include <cstdint>

// How a key is reached from the key before it: 0 linear, 1 hold, any other
// value eased along a cubic Hermite curve with these tangents.
class C_FilterDesc {
public:
    virtual ~C_FilterDesc() = default;

    // The eased value from `from` to `to` at position s (0..1) of the span.
    float Ease(float from, float to, float s) const;

    int32_t mode = 0;
    float endTimeTangent = 1.0f;
    float endValueTangent = 0.0f;
    float startTimeTangent = 1.0f;
    float startValueTangent = 0.0f;
};

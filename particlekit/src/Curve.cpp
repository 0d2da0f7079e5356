/*
 * Keeps a sorted list of keys and interpolates between the two that surround a given time. The
 * list starts with one key and never becomes empty, which Evaluate relies on.
 */
#include "Curve.h"

#include <algorithm>

namespace PyroParticles {

Curve::Curve(float r, float g, float b) : m_keys{{0.0f, {r, g, b}}} {}

void Curve::SetKeys(std::vector<Key> keys)
{
    // A track without keys keeps the constant given to the constructor.
    if (keys.empty()) {
        return;
    }
    // Stable, so keys with equal t stay in the order given, and at that t the last of them counts.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.t < b.t; });
    m_keys = std::move(keys);
}

void Curve::Evaluate(float t, float out[3]) const
{
    // Finds the first key later than t. Hence b.t > t >= a.t below and the division is never by
    // zero. With keys 10 at 0 and 20 at 0.5, t = 0.25 gives f = 0.5 and the value 15.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                       [](float value, const Key& key) { return value < key.t; });
    if (next == m_keys.begin() || next == m_keys.end()) {
        const Key& held = next == m_keys.begin() ? m_keys.front() : m_keys.back();
        std::copy(held.value, held.value + 3, out);
        return;
    }
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float f = (t - a.t) / (b.t - a.t);
    for (int i = 0; i < 3; ++i) {
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    }
}

float Curve::Evaluate(float t) const
{
    float out[3];
    Evaluate(t, out);
    return out[0];
}

} // namespace PyroParticles

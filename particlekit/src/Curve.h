#pragma once

#include <vector>

namespace PyroParticles {

// A value over a particle's life: keys at fractions 0..1 of the life,
// linear between them and held before the first and after the last.
class Curve {
public:
    struct Key {
        float t;
        float value[3];
    };

    explicit Curve(float r, float g = 0.0f, float b = 0.0f);

    // Keys may come in any order; they are kept sorted by t.
    void SetKeys(std::vector<Key> keys);
    void Evaluate(float t, float out[3]) const;
    float Evaluate(float t) const;

private:
    std::vector<Key> m_keys;
};

} // namespace PyroParticles

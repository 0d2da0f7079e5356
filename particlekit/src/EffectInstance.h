/*
 * Declares the running state of one effect: a particle run for each emitter, one random generator
 * they share, and the transform and colour applied when drawing.
 */
#pragma once

#include "EmitterRun.h"
#include "KitRandom.h"
#include "PyroParticles.h"

#include <cstdint>
#include <vector>

namespace PyroParticles {

class EffectFile;

class EffectInstance final : public IEffectInstance {
public:
    EffectInstance(const EffectFile& file, uint64_t seed);

    void Advance(float time, float step) override;
    void Emit(float time, float step, float x, float y, float z, bool emitting) override;
    void SetTransform(const float matrix[12]) override;
    void SetColor(float red, float green, float blue, float alpha) override;
    int GetParticleCount() const override;
    void Render() override;

private:
    // Held by reference and used in Render, so the file must outlive the instance.
    const EffectFile& m_file;
    KitRandom m_random;
    // Render pairs runs and emitters by index, so the order must match.
    std::vector<EmitterRun> m_runs; // one per emitter of the file, in its order
    float m_transform[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    float m_colour[4] = {1, 1, 1, 1};
    std::vector<PyroGraphics::Vertex> m_vertices; // reused by every Render
};

} // namespace PyroParticles

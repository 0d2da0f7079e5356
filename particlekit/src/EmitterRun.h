#pragma once

#include "EmitterParams.h"
#include "KitRandom.h"
#include "PyroGraphics.h"

#include <vector>

namespace PyroParticles {

// The live particles of one emitter within an effect instance. Particles
// live in the host's coordinates; the instance transform applies only when
// they are drawn.
class EmitterRun {
public:
    explicit EmitterRun(const EmitterParams& params) : m_params(&params) {}

    void Advance(float step);
    // (x, y) is the instance's position at the end of the step; particles born
    // during it start between the previous position and this one.
    void Emit(float step, float x, float y, bool emitting, KitRandom& random);
    int Count() const { return static_cast<int>(m_particles.size()); }
    // One quad per live particle, oldest first.
    void AppendQuads(const float transform[12], const float colour[4],
                     std::vector<PyroGraphics::Vertex>& out) const;

private:
    struct Particle {
        float x, y;
        float vx, vy;
        float age, life;
        float angle, spin;
    };

    void Spawn(float age, float x, float y, KitRandom& random);
    void Move(Particle& particle, float dt) const;

    const EmitterParams* m_params;
    std::vector<Particle> m_particles;
    float m_owed = 0.0f; // the part of a particle the rate has built up
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
    bool m_placed = false;
    bool m_burstDone = false;
};

} // namespace PyroParticles

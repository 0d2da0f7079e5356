/*
 * Simulates one emitter's particles and turns the live ones into quads. Advance ages and moves the
 * particles already present and drops the expired ones; Emit then adds those born during the step,
 * each spawned at the age it has reached by the step's end. Advance therefore comes before Emit
 * for the same step: the other way round, the new particles would live through that step twice.
 * Both move particles through Move, so old and new follow the same path.
 */
#include "EmitterRun.h"

#include <algorithm>
#include <cmath>

namespace PyroParticles {

namespace {

// Rounds to nearest: 0.5 gives 127.5 + 0.5, so 128. The clamp keeps the result within eight bits,
// so it cannot spill into the next channel when packed.
uint32_t Channel(float value)
{
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

void EmitterRun::Advance(float step)
{
    // Written as a negated test so that NaN is turned away as well as zero and negative steps.
    if (!(step > 0.0f)) {
        return;
    }
    for (Particle& particle : m_particles) {
        particle.age += step;
        Move(particle, step);
    }
    // The survivors keep their order, which AppendQuads needs to draw oldest first.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
}

void EmitterRun::Emit(float step, float x, float y, bool emitting, KitRandom& random)
{
    const EmitterParams& p = *m_params;
    x += p.offsetX;
    y += p.offsetY;
    // The first call has no previous position; without this, its particles would be strung out
    // from the origin.
    if (!m_placed) {
        m_lastX = x;
        m_lastY = y;
        m_placed = true;
    }
    if (emitting) {
        // The burst belongs to the step's start, like the time it was due.
        if (!m_burstDone) {
            m_burstDone = true;
            for (int i = 0; i < p.burst; ++i) {
                Spawn(std::max(step, 0.0f), m_lastX, m_lastY, random);
            }
        }
        // With rate 50 and step 0.05, 2.5 particles are owed: two are spawned, aged 0.03 and 0.01,
        // at 0.4 and 0.8 of the way along, and 0.5 carries over. When Spawn refuses because the
        // emitter is full, the debt is still paid, so no backlog bursts out later.
        m_owed += step > 0.0f ? p.rate * step : 0.0f;
        while (m_owed >= 1.0f) {
            m_owed -= 1.0f;
            // The particle was due m_owed / rate seconds before the step's end.
            const float age = m_owed / p.rate;
            const float along = step > 0.0f ? std::max(0.0f, 1.0f - age / step) : 1.0f;
            Spawn(age, m_lastX + (x - m_lastX) * along, m_lastY + (y - m_lastY) * along, random);
        }
    }
    // Updated even while not emitting, so that resumed emission does not trail back to where it
    // stopped.
    m_lastX = x;
    m_lastY = y;
}

void EmitterRun::Spawn(float age, float x, float y, KitRandom& random)
{
    const EmitterParams& p = *m_params;
    if (Count() >= p.maxParticles) {
        return;
    }
    // The floor keeps life above zero, as AppendQuads divides by it.
    const float life = std::max(random.Around(p.life, p.lifeVariance), 0.001f);
    const float direction = p.direction + p.spread * (random.Unit() - 0.5f);
    const float speed = random.Around(p.speed, p.speedVariance);
    Particle particle{x,
                      y,
                      std::cos(direction) * speed,
                      std::sin(direction) * speed,
                      age,
                      life,
                      random.Around(p.angle, p.angleVariance),
                      random.Around(p.spin, p.spinVariance)};
    // A particle whose life ended within the step it was born in is never stored.
    if (age >= life) {
        return;
    }
    Move(particle, age);
    m_particles.push_back(particle);
}

// Exact for constant gravity, so the path does not depend on how time is cut
// into steps.
void EmitterRun::Move(Particle& particle, float dt) const
{
    const float gx = m_params->gravityX;
    const float gy = m_params->gravityY;
    // Position goes first, because the formula needs the velocity from the start of dt.
    particle.x += particle.vx * dt + 0.5f * gx * dt * dt;
    particle.y += particle.vy * dt + 0.5f * gy * dt * dt;
    particle.vx += gx * dt;
    particle.vy += gy * dt;
    particle.angle += particle.spin * dt;
}

void EmitterRun::AppendQuads(const float m[12], const float colour[4],
                             std::vector<PyroGraphics::Vertex>& out) const
{
    static constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float half = 0.5f * m_params->size.Evaluate(t);
        float rgb[3];
        m_params->colour.Evaluate(t, rgb);
        const uint32_t argb = Channel(m_params->alpha.Evaluate(t) * colour[3]) << 24 |
                              Channel(rgb[0] * colour[0]) << 16 | Channel(rgb[1] * colour[1]) << 8 |
                              Channel(rgb[2] * colour[2]);
        const float c = std::cos(particle.angle) * half;
        const float s = std::sin(particle.angle) * half;
        for (const auto& corner : kCorners) {
            const float x = particle.x + corner[0] * c - corner[1] * s;
            const float y = particle.y + corner[0] * s + corner[1] * c;
            // The transform is read as rows of four with the translation last; z is 0 throughout,
            // so the third column and row are not used.
            out.push_back({m[0] * x + m[1] * y + m[3], m[4] * x + m[5] * y + m[7], 0, argb,
                           corner[0] > 0 ? 1.0f : 0.0f, corner[1] > 0 ? 1.0f : 0.0f});
        }
    }
}

} // namespace PyroParticles
